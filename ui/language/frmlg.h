#pragma once
// The language window: the person chooses the language and enters a player name. Created first
// at start, it is the application's start window: it gives way to the main window once a
// language is configured.

#include <QPointer>
#include <QWidget>

#include "model/texte.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TFormMain;

class TFrmLg : public QWidget, public TFrmLgTexte {
    Q_OBJECT
public:
    explicit TFrmLg(QWidget* eltern = nullptr);
    ~TFrmLg() override;

    // The main window that the language window shows and relabels.
    void setHauptfenster(TFormMain* hauptfenster);

    // Loads the table of the configured language and relabels the main window. When the
    // language's section is missing the error box was shown and the program ends: false.
    bool LadeTexte();

    // The name field takes the configured name and the focus; the window is shown.
    void FormShow();

    void BitBtn_EnglishClick();
    void BitBtn_GermanClick();
    void BitBtn_FrenchClick();
    void Timer1Timer();

    QLabel* Lbl_TVR;
    QLabel* Image1;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLineEdit* EditName;
    QPushButton* BitBtn_English;
    QPushButton* BitBtn_German;
    QPushButton* BitBtn_French;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QTimer* Timer1;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void hauptfensterAktivieren();
    void SpracheWaehlen(const QString& sprache);

    QPointer<TFormMain> m_hauptfenster;
};

// The language window of the running program (none before it is created).
extern TFrmLg* FrmLg;
