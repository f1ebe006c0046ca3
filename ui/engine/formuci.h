#pragma once
// The UCI dialog: chooses the external engine, names it and lets the own engine play against
// it, one engine move at a time or continuously.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>

#include "uci/uci_sitzung.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFormHilfe;

class TFormUCI : public QDialog {
    Q_OBJECT
public:
    explicit TFormUCI(QWidget* eltern = nullptr);
    ~TFormUCI() override;

    // FormShow, then shown modally; the dialog's result.
    int Ausfuehren();
    void FormShow();

    void BitBtn_AuswahlSchachProgrClick();
    void BitBtn_EinZugClick();
    void BitBtn_EndlosClick();
    void BitBtn_PauseClick();
    void BitBtn_HilfeClick();
    void BitBtn_AbbruchClick();
    // False when no game began (the engine could not start, or the person kept the unsaved
    // game): the dialog and the main window are then as before.
    bool StarteProgramm();
    // The game in the main window has ended (mate, stalemate, a draw, an illegal engine move):
    // the engine is stopped and a play button starts the next game. Nothing when done already.
    void PartieZuEnde();
    // Acts on the engine's complete lines, as the session has classified them.
    void cmdNewLine(const Uci::Zeile& zeile);
    // Asks the engine for the person's move (the engine plays the person's side).
    void SendeZug();

    // The file chooser of the program button; tests put their own here. Empty: cancelled.
    std::function<QString()> DateiWaehlen;

    QLabel* Lbl_DateiNameUCI_Programm;
    QLineEdit* Edit_NameSchachPrgm;
    QPushButton* BitBtn_AuswahlSchachProgr;
    QLabel* Lbl_NameUCI_Programm;
    QLineEdit* EditNameUCI;
    QPlainTextEdit* Memo1;
    QCheckBox* CheckB_Ausfuehrlich;
    QCheckBox* CheckBox_TVR_hat_sw;
    QPushButton* BitBtn_Pause;
    QPushButton* BitBtn_EinZug;
    QPushButton* BitBtn_Endlos;
    QPushButton* BitBtn_Hilfe;
    QPushButton* BitBtn_Abbruch;

    bool Endlos = false;
    QPointer<TFormHilfe> Hilfefenster;
    QString NameMenschVorher;
    // The dialog's own engine-process component: the UCI session around the process. Its
    // Bereit(): the engine has answered "uciok" or "readyok".
    TUciSitzung* vDosCommand = nullptr;
    bool GegnerHatGezogen = false;

    // The memo keeps this many lines at most.
    static constexpr int MemoZeilen = 2000;

protected:
    // FormClose: every way of closing the dialog ends here.
    void done(int ergebnis) override;

private:
    void FormCreate();
    void FormClose();
    void memo(const QString& zeile);
    void memoBlock(const QString& zeile);
    void nameSpeichern();
    void EngineBeendet(const QString& grund);
    // No play running: the buttons that choose an engine and start a game are enabled.
    void BereitFuerNeuesSpiel();
    // The game against the engine cannot go on: the reason in the memo and the main window's
    // message line, the game ended and the engine stopped.
    void SpielOhneEngine(const QString& grund);
    void LernspielOhneEngine();
    // The engine's answer to the request: made as the person's move.
    void GegnerZug(const Uci::Zeile& zeile);
    // The lines of a request in the memo, below a separator.
    void anfrageZeigen(const QStringList& zeilen);

    bool m_geschlossen = false;
    bool m_partieZuEnde = false;        // PartieZuEnde has run for this game
    bool m_engineBeendetSpiel = false;  // the engine's failure, not the rules, ended the game
};

// The UCI dialog while it exists.
extern TFormUCI* FormUCI;
