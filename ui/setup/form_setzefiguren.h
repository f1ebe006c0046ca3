#pragma once
// The position set-up dialog: the person builds a position on the board window (pieces set,
// moved and removed by buttons, clicks and keys), turns the board, chooses the side to move and
// the open castlings, and exchanges the position as FEN text through the clipboard. It edits
// the game position in place and restores it when it is left without Fertig.

#include <QColor>
#include <QDialog>
#include <QPointer>

#include <array>

#include "model/spieltypen.h"
#include "ui/setup/setzregeln.h"

class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class EingabeSperre;
class TFormHilfe;

class TForm_SetzeFiguren : public QDialog {
    Q_OBJECT
public:
    explicit TForm_SetzeFiguren(QWidget* eltern = nullptr);
    ~TForm_SetzeFiguren() override;

    // Prepares the dialog, saves the state, puts the board into set-up mode and shows it.
    void FormShow();
    // Board, selection mark, castling boxes and flags, FEN text, piece counts.
    void Aktualisiere();
    // Counts the pieces and enables the twelve piece buttons within the limits.
    void PruefeFigurenzahl();
    // The board's click on the square it has stored in SetzeFigurFeld.
    void FeldGeklickt();
    // Puts the piece (white's code positive) on the selected square.
    void SetzeFigur(int code);
    void ZeigeHinweise();
    // A key of the dialog or of the board window; behandelt: the key was taken.
    void Taste(QKeyEvent* taste, bool& behandelt);
    // Reads the FEN text into the position; the memo shows the outcome for pause milliseconds,
    // during which the program takes no input.
    void FEN_Import(const QString& fen, int pause);

    void BB_FreifeldClick();
    void BB_Brett_leerenClick();
    void CheckB_MenschHatWeissClick();
    void CheckB_MenschAmZugClick();
    void RochadeBoxClick();
    void Btn_HinweiseClick();
    void BitBtn_HilfeClick();
    void BitBtn_FEN_impClick();
    void BitBtn_FEN_expClick();
    void BitBtn_FertigClick();
    void BitBtn_AbbruchClick();

    // A pause of the memo is running; PauseBeenden ends it at once.
    bool PauseLaeuft() const;
    void PauseBeenden();

    // The en-passant square of an imported position (the pawn that has just made a double
    // step), 0 none; any change of the position or of the side to move clears it.
    int EPFeld = 0;

    // The buttons of the twelve pieces: white pawn .. king, then black.
    std::array<QToolButton*, 6> BB_WS{};
    std::array<QToolButton*, 6> BB_SW{};
    QToolButton* BB_Freifeld;
    QToolButton* BB_Brett_leeren;
    QLineEdit* Edit_Klickfelder;
    QCheckBox* CheckB_MenschHatWeiss;
    QCheckBox* CheckB_MenschAmZug;
    QLabel* Lbl_OffeneRochaden;
    QCheckBox* CheckB_RochWSgross;
    QCheckBox* CheckB_RochWSklein;
    QCheckBox* CheckB_RochSWgross;
    QCheckBox* CheckB_RochSWklein;
    QPushButton* Btn_Hinweise;
    QLabel* Lbl_Hinweise;
    QLabel* Label1;
    QPlainTextEdit* Memo_FEN;
    QPushButton* BitBtn_FEN_exp;
    QPushButton* BitBtn_FEN_imp;
    QPushButton* BitBtn_Hilfe;
    QPushButton* BitBtn_Abbruch;
    QPushButton* BitBtn_Fertig;

    int MarkFeld = 0;
    QColor MarkFarbe;
    int AufgenommenesFeld = 0;
    Stellung StellungVorher{};
    bool MenschHatWeissVorher = true;
    // In the order gv_rochade_posG_offen, posK, negG, negK.
    std::array<bool, 4> RochadenVorher{};
    int TastenFarbe = 1;
    bool FeldAufGrundreihe = false;
    int Klickzaehler = 0;
    Setzen::Figurenzahl Anzahl;
    QPointer<TFormHilfe> HilfeFenster;

protected:
    void reject() override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    // Stores the window position, restores a cancelled state, ends set-up mode and shows the
    // main window.
    void FormClose();
    void Schliessen();
    void Geaendert();
    void TexteSetzen();
    void Boxen(const Setzen::Rochaden& boxen);
    Setzen::Rochaden Boxen() const;
    bool Testbetrieb() const;
    int Ergebnis() const;
    void setErgebnis(int ergebnis);
    // The memo shows the text on the colour; after pause ms the FEN comes back.
    void MemoMeldung(const QString& text, const QColor& farbe, int pause);

    QTimer* m_pause;
    EingabeSperre* m_sperre;
    QColor m_memoFarbe;
    int m_ergebnis = 0;  // without a main window
};

// The set-up dialog of the running program (none before it is created).
extern TForm_SetzeFiguren* Form_SetzeFiguren;
