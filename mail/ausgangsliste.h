#pragma once
// The outgoing queue of the correspondence window: mails (subject key and body) waiting to leave
// one per completed poll. It lives in memory, as the game does: a new window starts without a
// game. It holds any number of mails, so a third one queued while two wait loses neither.

#include <QString>

#include <deque>

struct WarteMail {
    QString betreff;  // subject key
    QString text;     // body
};

class Ausgangsliste {
public:
    // The two slots of the window's view of the queue (empty when free).
    QString WarteBetreff1() const;
    QString WarteText1() const;
    QString WarteBetreff2() const;
    QString WarteText2() const;
    bool leer() const { return wartend_.empty(); }
    int anzahl() const { return int(wartend_.size()); }

    // Appends the mail behind the waiting ones.
    void einreihen(const QString& betreff, const QString& text);
    // Takes the first waiting mail out (both empty when none waits).
    WarteMail naechste();
    // Empties the queue (an invitation taken in).
    void leeren();

private:
    std::deque<WarteMail> wartend_;
};
