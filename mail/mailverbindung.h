#pragma once
// What the SMTP and POP3 connections share: the account as the settings page gives it, the TLS
// mode, and a libcurl handle set up the safe way (certificate chain and host name verified, no
// verbose output, the password only handed to libcurl for the transfer).

#include <QString>

#include <atomic>
#include <memory>
#include <optional>

// The encryption item of the settings page.
enum MailVerschluesselung {
    OhneTLS = 0,
    ImplizitTLS = 1,      // TLS from the first byte
    ExplizitTLS = 2,      // STARTTLS / STLS when the server offers it
    ErforderlichTLS = 3,  // STARTTLS / STLS, failing when the server does not offer it
};

// An account as the settings page holds it; the password only in its stored form.
struct MailKonto {
    QString server;
    QString port;  // the text of the port field
    QString benutzer;
    QString passwortGespeichert;  // stored form (model/passwort.h)
    bool anmelden = true;         // log in with user name and password
    int verschluesselung = OhneTLS;
};

// The checked account: a host name or address that can stand in a URL as it is, a port from 1
// to 65535, an encryption mode from 0 to 3.
struct MailServer {
    QString host;
    int port = 0;
    int verschluesselung = OhneTLS;
    QString benutzer;
    QString passwortGespeichert;
    bool anmelden = true;
};

// nullopt with the reason in fehler when the port is not a decimal number in range, the host is
// empty or holds characters that no host name has, or the mode is unknown.
std::optional<MailServer> checkMailAccount(const MailKonto& konto, QString& fehler);

// A file of PEM certificates trusted in place of the system's store (tests); empty: the system's.
void setMailTrustFile(const QString& pfad);
QString mailTrustFile();

// Time limits of one connection in seconds: for connecting, and for a transfer that makes no
// progress (tests shorten them).
struct MailZeitlimits {
    long verbinden = 30;
    long stillstand = 60;
    // The whole of one send, from connecting to the server's answer.
    long versand() const { return verbinden + stillstand; }
};
void setMailTimeLimits(MailZeitlimits grenzen);
MailZeitlimits mailTimeLimits();

// One libcurl easy handle for a server; keeps its connection between transfers.
class CurlSitzung {
public:
    // scheme: "smtp" or "pop3"; the TLS form of the scheme is used for implicit TLS.
    CurlSitzung(const MailServer& server, const char* scheme, const std::atomic<bool>* abbruch = nullptr);
    ~CurlSitzung();
    CurlSitzung(const CurlSitzung&) = delete;
    CurlSitzung& operator=(const CurlSitzung&) = delete;

    void* handle() const;  // the CURL*
    // The URL of the server with a path ("/", "/3").
    QByteArray url(const QByteArray& pfad) const;
    // Runs a transfer with the options set on the handle; the password is decrypted for it and
    // wiped afterwards. False with the reason in fehler (never holding the password).
    bool ausfuehren(QString& fehler);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
