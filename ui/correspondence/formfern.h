#pragma once
// The correspondence window: the mail accounts, the opponent and the invitation, the messages,
// the polling of the mailbox and the hand-off of the opponent's moves to the main window.
// Its members are spread over the formfern*.cpp files by concern.

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <array>

#include "mail/fernpost.h"
#include "mail/mailformat.h"
#include "model/partiekopf.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTimer;
class TFormMain;

class TFormFern : public QWidget, public TFormFernPost {
    Q_OBJECT
public:
    explicit TFormFern(TFormMain* hauptfenster);
    ~TFormFern() override;

    // --- window, pages and settings (formfern.cpp)
    void FormCreate();
    void FormShow();
    void FormClose();
    // The program's exit closes the window next: the mails then get only what is left of
    // AusstiegsFrist and no box appears.
    void BeimProgrammende() { m_programmEnde = true; }
    static constexpr int AusstiegsFrist = 2000;
    void SpracheSetzen();
    void BitBtn_FertigClick();
    void BitBtn_KontaktFertigClick();
    void BitBtn_SendeClick();
    void PageControl1Change();
    void Tab_MitteilungShow();
    void Edit_MailGegnerKeyPress();
    void BitBtn_HilfeMClick();
    void BitBtn_HilfeEClick() { BitBtn_HilfeMClick(); }
    void BitBtn_HilfeKClick() { BitBtn_HilfeMClick(); }
    void BitBtn_MitteilungEndeClick();
    void BitBtn_EinstellungAbbruchClick();
    void BitBtn_KontaktAbbruchClick();
    // einzeilig: one line "h:nn:ss first second"; otherwise "h:nn:ss first", then second.
    void MitteilungAnfuegen(bool einzeilig, const QString& erster, const QString& zweiter) override;
    void SetzeMeldezeile(bool warnung, const QString& text) override;
    void show_error(const QString& text) override;

    // --- the received mail and the game hand-off (formfern_empfang.cpp)
    // The completion of the poll with that identifier.
    void ThreadDone(quint64 kennung) override;
    void StarteSpiel(const QString& ersterText);
    void SchreibeSpielkopf();

    // --- the window's side of the mail routines (formfern_post.cpp)
    // A game waits for the local player's move or proposal: the main window hands them over
    // (SendeZug, SendeVorschlag) only then.
    bool ZugErwartet() const { return SpielGestartet && SpielLaeuft() && IchBinAmZug; }
    bool VorschlagErwartet() const { return SpielGestartet && SpielLaeuft(); }

    // Components.
    QTabWidget* PageControl1;
    QWidget* Tab_Mitteilung;
    QWidget* Tab_Einstellung;
    QWidget* Tab_Kontakt;
    // Messages page.
    QLabel* Lbl_Kommunikation;
    QPlainTextEdit* Memo2;
    QLabel* Lbl_NachrichtAnGegner;
    QPlainTextEdit* Memo1;
    QLabel* LabelCountdownM;
    QRadioButton* RadioB_EmpfangeM;
    QPushButton* BitBtn_HilfeM;
    QPushButton* BitBtn_MitteilungEnde;
    QPushButton* BitBtn_Sende;
    // Settings page.
    QLabel* Lbl_DeinName;
    QLineEdit* EditName;
    QLabel* Lbl_DeineMailAdr;
    QLineEdit* EditDeineMailAdr;
    QGroupBox* GroupBox_SMTP;
    QLabel* Lbl_SServer;
    QLineEdit* EditSMTP_Server;
    QLabel* Lbl_SPort;
    QLineEdit* EditSMTP_Port;
    QLabel* Lbl_SVerschluesselung;
    QComboBox* CB_SSL_SMTP;
    QCheckBox* CheckBox_Authentif;
    QLabel* Lbl_SBenutzer;
    QLineEdit* EditSMTP_Benutzer;
    QLabel* Lbl_SPasswort;
    QLineEdit* EditSMTP_Pass;
    QGroupBox* GroupBox_POP;
    QLabel* Lbl_PServer;
    QLineEdit* EditPOP_Server;
    QLabel* Lbl_PPort;
    QLineEdit* EditPOP_Port;
    QLabel* Lbl_PVerschluesselung;
    QComboBox* CB_SSL_POP;
    QLabel* Lbl_PBenutzer;
    QLineEdit* EditPOP_Benutzer;
    QLabel* Lbl_PPasswort;
    QLineEdit* EditPOP_Pass;
    QLabel* Lbl_Interval;
    QLineEdit* Edit_Interval;
    QCheckBox* CheckBox_Int_Var;
    QPushButton* BitBtn_HilfeE;
    QPushButton* BitBtn_EinstellungAbbruch;
    QPushButton* BitBtn_Fertig;
    // Contact page.
    QLabel* Lbl_MailGegner;
    QLineEdit* Edit_MailGegner;
    QLabel* Lbl_NameGegnerStatisch;
    QLabel* Lbl_NameGegner;
    QCheckBox* CheckBox_Weiss;
    QLabel* Lbl_Verteiler1;
    QPlainTextEdit* Memo_CC;
    QLineEdit* EditMeldungK;
    QLabel* LabelCountdownK;
    QRadioButton* RadioB_EmpfangeK;
    QPushButton* BitBtn_HilfeK;
    QPushButton* BitBtn_KontaktAbbruch;
    QPushButton* BitBtn_KontaktFertig;
    QTimer* Timer_CheckEingang;
    QTimer* Timer_Countdown;

    // Fields, in their declared order; the game and mail fields are TFormFernPost's.
    int SpielmodusVorher = 0;
    QDateTime Spielbeginn;
    std::array<bool, 4> UCIMenuVorher{};
    QPointer<QWidget> Hilfefenster;

    // Our own bookkeeping of the conversation: the game has begun on the board (acceptance
    // given or taken in), and whether this side sent the invitation.
    bool SpielGestartet = false;
    bool IchHabeEingeladen = false;

protected:
    FernEinstellungen Einstellungen() const override;
    void showSettingsPage() override;
    void setPollTimerInterval(int ms) override;
    void setPollIndicatorCaptions(const QString& text) override;
    QObject* pollContext() override { return this; }
    void setPollIndicatorsChecked(bool an) override;
    void setCountdownText(const QString& text) override;
    void closeEvent(QCloseEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void KomponentenErzeugen();
    // A name field refused a typed character: the main window's message line names it.
    void ZeichenAbgelehnt(QChar zeichen);
    void SpielZuruecksetzen();
    // The state before a poll's findings were taken over.
    struct VorDerUebernahme {
        int SpielGUID = 0;
        int AnzahlEmpfangen = 0;
        QString AdresseGegner;
        QString NameGegner;
        bool IchHabeWeiss = false;
    };
    // Keeps of the findings taken over only what fits the conversation; back: the Back count;
    // fehlerhaft: the body held a NUL byte.
    void UebernahmePruefen(const VorDerUebernahme& vorher, int back, bool fehlerhaft);
    // Both timers are off: a running poll is asked to stop and abandoned when it does not end.
    void AbrufBeenden();
    // After a send: a failure has ended the game on this side.
    void NachVersand(bool ok) override;
    // A received mail refused for good: the person is told why (memo line, error box), and so
    // is the opponent, by a message.
    void MailAblehnen(const QString& meldung);
    enum class ZugUrteil {
        Angewandt,  // replayed; the mail is counted
        Abgelehnt,  // refused: not counted, deleted by the next poll, the opponent told
        Spaeter,    // refused for now (an analysis runs): not counted, the next poll brings it
    };
    // Replays the opponent's move mail onto the main window's game when it continues it.
    ZugUrteil ZugUebernehmen();
    // The opponent of the running game invites to a new one (its identity; 0: none): the
    // person is told once, in the memo and the message lines.
    void NeuesSpielMelden(int neuesSpiel);
    bool SpielLaeuft() const { return SpielGUID != 0; }

    TFormMain* m_haupt;
    bool m_geschlossen = false;
    bool m_programmEnde = false;
    int m_neuesSpielGemeldet = 0;
    // The move mail taken over: its Back count and whether it gives this side white.
    int m_zugBack = 0;
    bool m_zugEmpfaengerWeiss = false;
    bool m_zugFehlerhaft = false;
};

// The correspondence window of the main window, when one is open.
TFormFern* OffenesFernfenster();
