#pragma once
// The send thread: one composed mail sent over SMTP, so that the window stays responsive for the
// whole SMTP dialogue. It touches no window; at its end it reports its identifier and the outcome
// by a queued signal. It deletes itself once it has finished.

#include <QThread>

#include <atomic>

#include "mail/mailnachricht.h"
#include "mail/mailverbindung.h"

class TThrSendeMail final : public QThread {
    Q_OBJECT
public:
    // The send starts with starten(), once its completion signal is connected (a send that
    // fails at once would report before).
    TThrSendeMail(const MailServer& server, const KomponierteMail& mail);
    void starten();
    ~TThrSendeMail() override;

    // Its identifier in the completion signal; never reused within a run of the program.
    quint64 kennung() const { return kennung_; }
    // The window gives the send up: the transfer ends soon and the thread ends by itself. Any
    // thread.
    void aufgeben() { aufgegeben_.store(true); }

signals:
    // ok: the server accepted the mail; otherwise the reason in fehler.
    void versandBeendet(quint64 kennung, bool ok, const QString& fehler);

protected:
    void run() override;

private:
    const MailServer server_;
    const KomponierteMail mail_;
    const quint64 kennung_;
    std::atomic<bool> aufgegeben_{false};
};
