#pragma once
// Sending one composed mail over SMTP.

#include <QString>

#include "mail/mailnachricht.h"
#include "mail/mailverbindung.h"

#include <atomic>

// Connects, logs in when the account says so, sends the mail to every envelope recipient and
// disconnects, all within mailTimeLimits().versand() seconds. True only when the server
// accepted the mail; otherwise the reason in fehler. abbruch: set from another thread, it ends
// the transfer soon.
bool sendMail(const MailServer& server, const KomponierteMail& mail, QString& fehler,
              const std::atomic<bool>* abbruch = nullptr);
