#pragma once
// The outgoing queue of the correspondence window: mails (subject key and body) waiting to leave
// one per completed poll. It holds any number of mails, so a third one queued while two wait
// loses neither.
//
// With a file, every change replaces the file atomically before the call returns, so a crash
// loses no queued mail. A mail taken out for sending stays in the file, marked as in flight,
// until versandBeendet(): after a crash during a send it comes back as unterbrochen() and is
// not queued again by itself, as it may have left already.

#include <QString>

#include <deque>
#include <optional>

struct WarteMail {
    QString betreff;  // subject key
    QString text;     // body
};

class Ausgangsliste {
public:
    // Without a path the queue lives in memory only; with one it starts from that file.
    explicit Ausgangsliste(const QString& pfad = QString());

    // The two slots of the window's view of the queue (empty when free).
    QString WarteBetreff1() const;
    QString WarteText1() const;
    QString WarteBetreff2() const;
    QString WarteText2() const;
    bool leer() const { return wartend_.empty(); }
    int anzahl() const { return int(wartend_.size()); }

    // Appends the mail behind the waiting ones. False when the file cannot be written (the mail
    // is queued in memory all the same; the reason in fehler()).
    bool einreihen(const QString& betreff, const QString& text);
    // Takes the first waiting mail out (both empty when none waits); it is in flight until
    // versandBeendet().
    WarteMail naechste();
    // The mail taken out last has been sent or has failed for good.
    void versandBeendet();
    // Empties the queue (an invitation taken in).
    void leeren();

    // A mail that was in flight when the program last stopped.
    std::optional<WarteMail> unterbrochen() const { return unterbrochen_; }
    void unterbrochenVergessen();

    QString fehler() const { return fehler_; }

private:
    bool speichern();

    QString pfad_;
    std::deque<WarteMail> wartend_;
    std::optional<WarteMail> imVersand_;
    std::optional<WarteMail> unterbrochen_;
    QString fehler_;
};

// The queue file in the data folder.
QString outgoingQueuePath();
