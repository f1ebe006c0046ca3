#pragma once
// The mail half of the correspondence window: its game and mail fields, the outgoing queue, the
// sending of mails and the poll interval. The window class in ui/ derives from it (so
// TFormFern::ErstelleMail keeps its name) and implements the few window effects below; tests
// derive from it without a window.

#include <QPointer>
#include <QString>

#include "mail/ausgangsliste.h"
#include "mail/mailverbindung.h"
#include "mail/pop3abruf.h"
#include "model/partiekopf.h"

// The settings page as the mail routines read it.
struct FernEinstellungen {
    QString EditName;          // own display name
    QString EditDeineMailAdr;  // own address
    QString Memo_CC;           // copy list of the closing mail
    // EditSMTP_Server, EditSMTP_Port, EditSMTP_Benutzer, the stored form of EditSMTP_Pass,
    // CheckBox_Authentif, CB_SSL_SMTP
    MailKonto smtp;
    // EditPOP_Server, EditPOP_Port, EditPOP_Benutzer, the stored form of EditPOP_Pass, CB_SSL_POP
    MailKonto pop;
};

class QObject;
class TThrEmpfangeMail;
class TThrSendeMail;

class TFormFernPost {
public:
    TFormFernPost() = default;
    virtual ~TFormFernPost() = default;
    TFormFernPost(const TFormFernPost&) = delete;
    TFormFernPost& operator=(const TFormFernPost&) = delete;

    // Queues a mail; the poll timer gets 100 ms, so the mail leaves after the next poll.
    void MailEinreihen(const QString& betreff, const QString& text);
    // The first waiting mail (both empty when none waits); it is gone from the queue.
    void NaechsteMail(QString& betreff, QString& text);
    // Builds one mail of the game with the current identity and Seq and starts its send on a
    // worker thread; true when it was started. The outcome comes later (VersandBeendet): the
    // Seq counter grows only on success, and a failure, like an error pending before (then
    // nothing is started), leaves Fehlertext set, shows the settings page and ends the game on
    // this side (SpielGUID 0). One mail at a time: false while a send runs.
    bool ErstelleMail(const QString& betreff, const QString& text);
    // Whether a send runs; a bounded wait for it (window messages but user input are
    // processed meanwhile), true when none runs any more; giving it up (its outcome is
    // ignored, the thread ends by itself).
    bool versandLaeuft() const { return versand_.kennung != 0; }
    bool VersandAbwarten(int millisekunden);
    void VersandAufgeben();
    // How long a send may take at most: its time limit and a margin, in milliseconds.
    static int versandFrist();
    // Checks and takes the SMTP settings; false with Fehlertext (text 4560) set.
    bool Verbindungsaufbau();
    // The local player's move, just made and recorded: memo lines, the move mail queued.
    bool SendeZug(const Partiekopf& kopf, bool keineAntwort, bool patt);
    // The main window's proposal for the local player: memo line, proposal queued.
    void SendeVorschlag(const QString& text);
    // Sets the poll interval (the configured one when the variable interval is off).
    void SetzeIntervall(int n);

    // After a completed poll: takes the next waiting mail and sends it (an invitation gets its
    // game identity now; a mail without an opponent is dropped). True when a mail was taken.
    bool NaechsteMailSenden();

    // The poll timer's tick: watches a running poll (stop request, then abandonment) or starts
    // the next one.
    void Timer_CheckEingangTimer();
    // The countdown timer's tick.
    void Timer_CountdownTimer();
    // The first step of the window's ThreadDone: when kennung is that of the running poll, its
    // result goes into the fields; true then. Other completions change nothing. A move mail is
    // not counted here: AnzahlEmpfangen grows once the move has been applied, and until then
    // the mail stays on the server; a refused mail is never counted (MailAbgelehnt).
    bool AbrufUebernehmen(quint64 kennung);
    // The mail taken over last was refused: it is not counted, the next poll deletes it, and
    // the next mail with the same Seq is judged on its own.
    void MailAbgelehnt();
    // AbrufThread := none (the poll is forgotten; a late completion then matches no poll).
    void AbrufVergessen();
    // Whether a poll runs.
    bool abrufLaeuft() const { return AbrufKennung != 0; }

    // The memo line of a Back count: name, ": ", text 4700, a blank and the count.
    static QString backLine(const QString& name, int back);

    // The window's fields of the game and the mail.
    QString MeinName;
    QString AdresseGegner;
    QString NameGegner;
    int Ergebnisart = 0;
    QString EmpfangenerText;
    QString LetztesPGN;
    int SpielGUID = 0;
    int AnzahlEmpfangen = 0;
    int AnzahlGesendet = 0;
    bool IchHabeWeiss = false;
    bool ErsterAbruf = true;
    QString Fehlertext;
    int IntervallZaehler = 0;
    int Intervall = 5000;
    int Restzeit = 0;
    bool IchBinAmZug = false;
    int HalbzuegeEmpfang = 0;
    bool MailOkStatus = false;
    Ausgangsliste Warteschlange;
    // The mails of this game that were refused: each poll deletes them and never takes them in.
    QStringList AbgelehnteMails;
    QPointer<TThrEmpfangeMail> AbrufThread;  // the running poll; none when none runs
    quint64 AbrufKennung = 0;                // its identifier; 0 when none runs
    bool AbrufStopVerlangt = false;          // its stop was requested on an earlier tick

protected:
    // What the window supplies: the settings page, memo lines, the error box, the settings page
    // selected, the poll timer's interval, the captions of both poll indicators, the status line.
    virtual FernEinstellungen Einstellungen() const = 0;
    virtual void MitteilungAnfuegen(bool einzeilig, const QString& erster, const QString& zweiter) = 0;
    virtual void show_error(const QString& text) = 0;
    virtual void showSettingsPage() = 0;
    virtual void setPollTimerInterval(int ms) = 0;
    virtual void setPollIndicatorCaptions(const QString& text) = 0;
    virtual void SetzeMeldezeile(bool warnung, const QString& text) = 0;
    // Polls: the window object (GUI thread) that receives the completion, the window's handler
    // of a finished poll (which calls AbrufUebernehmen first), both poll indicators checked or
    // cleared, both countdown labels.
    virtual QObject* pollContext() = 0;
    virtual void ThreadDone(quint64 kennung) = 0;
    virtual void setPollIndicatorsChecked(bool an) = 0;
    virtual void setCountdownText(const QString& text) = 0;
    // The result of the poll taken over last.
    const AbrufErgebnis& uebernommenesErgebnis() const { return letztesErgebnis_; }
    // After the outcome of a send has been taken over.
    virtual void NachVersand(bool /*ok*/) {}

private:
    struct LaufenderVersand {
        QPointer<TThrSendeMail> thread;
        quint64 kennung = 0;
        int spiel = 0;           // SpielGUID when it started
        bool einladung = false;  // the invitation leaves
    };
    void VersandBeendet(quint64 kennung, bool ok, const QString& grund);
    void VersandFehler(const QString& grund);
    LaufenderVersand versand_;

    std::optional<MailServer> smtpServer_;
    quint64 letzteKennung_ = 0;
    AbrufErgebnis letztesErgebnis_;
};
