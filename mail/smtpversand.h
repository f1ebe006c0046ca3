#pragma once
// Sending one composed mail over SMTP.

#include <QString>

#include "mail/mailnachricht.h"
#include "mail/mailverbindung.h"

// Connects, logs in when the account says so, sends the mail to every envelope recipient and
// disconnects. True only when the server accepted the mail; otherwise the reason in fehler.
bool sendMail(const MailServer& server, const KomponierteMail& mail, QString& fehler);
