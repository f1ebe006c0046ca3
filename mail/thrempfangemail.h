#pragma once
// The poll thread: one poll of the mailbox with a copy of the settings and the game state taken
// when it starts. It touches no window; at its end it reports its identifier and its result by
// a queued signal. The GUI thread owns it; it deletes itself once it has finished.

#include <QMetaType>
#include <QThread>

#include <atomic>

#include "mail/pop3abruf.h"

class TThrEmpfangeMail final : public QThread {
    Q_OBJECT
public:
    // The poll starts with starten(), once its completion signal is connected (a poll that
    // fails at once would report before).
    explicit TThrEmpfangeMail(const AbrufAuftrag& auftrag);
    void starten();
    ~TThrEmpfangeMail() override;

    // Its identifier in the completion signal; never reused within a run of the program.
    quint64 kennung() const { return kennung_; }
    // Does nothing.
    void SetzeErgebnis() {}
    // The result; complete once the completion signal has come.
    const AbrufErgebnis& ergebnis() const { return ergebnis_; }

    // The stop request (the thread's interruption flag): the poll ends before its next mail
    // and still logs out. Any thread.
    void anhalten();
    // The window gives the poll up: the blocking mail call ends soon, nothing this poll deleted
    // is committed, and the thread ends by itself. Any thread.
    void aufgeben() { aufgegeben_.store(true); }

    // Mail threads still running, polls and sends (abandoned ones included), and a bounded
    // wait for them at exit.
    static int laufende();
    static bool alleBeendet(int millisekunden);
    // Every mail thread counts itself in and out.
    static void threadBeginnt();
    static void threadEndet();

signals:
    void abrufBeendet(quint64 kennung, const AbrufErgebnis& ergebnis);

protected:
    void run() override;

private:
    const AbrufAuftrag auftrag_;
    AbrufErgebnis ergebnis_;
    const quint64 kennung_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> aufgegeben_{false};
};

Q_DECLARE_METATYPE(AbrufErgebnis)
