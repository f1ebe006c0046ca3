#pragma once
// Composing a correspondence mail as Internet mail and reading a received one back. A mail is a
// single text/plain part in ISO-8859-15 (UTF-8 for a text that ISO-8859-15 cannot write),
// base64-encoded.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

struct AusgehendeMail {
    QString absenderName;     // display name of From
    QString absenderAdresse;  // address of From
    QString empfaenger;       // To, read as an address list
    QString kopie;            // Cc, read as an address list; empty: none
    QString betreff;          // complete subject
    QString text;             // body
};

struct KomponierteMail {
    QByteArray daten;                // the whole message, CR LF line ends
    QString absender;                // envelope sender
    QStringList empfaengerAdressen;  // envelope recipients: every address of To and Cc
};

// The message; nullopt with the reason in fehler when a field holds a line break or another
// control character (it would start a header of its own), an address list holds no address or
// an invalid one.
std::optional<KomponierteMail> composeMail(const AusgehendeMail& mail, QString& fehler);

struct EmpfangeneMail {
    QString betreff;          // decoded subject
    QString absender;         // the whole text of the first sender: display name and address
    QString absenderAdresse;  // the address part of the first sender
    QString absenderName;     // the decoded display name of the first sender
    QString text;             // the text of the body part (empty when there is none)
    bool nulImText = false;   // the decoded body holds a NUL byte; text ends before it
};

// Reads a received message (a header alone is enough for subject and sender). Never fails:
// what cannot be read stays empty; control characters of the subject and the sender become
// blanks.
EmpfangeneMail parseMail(const QByteArray& daten);

// The address part of an address text ("Name <a@b>" gives "a@b"); the trimmed text when it
// cannot be parsed as an address.
QString addressPart(const QString& adresse);
// Whether two address texts name the same mailbox (address parts equal without regard to case).
bool sameMailbox(const QString& a, const QString& b);

// Whether a text can stand in a header field of ours: no line break, control or format character.
bool isMailHeaderText(const QString& text);

// Whether a text can go into a mail of ours as it is: ISO-8859-15 only.
bool isMailText(const QString& text);
