#include "mail/smtpversand.h"

#include <curl/curl.h>

#include <cstring>

namespace {

struct Lesequelle {
    const QByteArray* daten;
    qsizetype gelesen = 0;
};

size_t lesen(char* puffer, size_t groesse, size_t anzahl, void* quelle) {
    auto* q = static_cast<Lesequelle*>(quelle);
    const size_t rest = size_t(q->daten->size() - q->gelesen);
    const size_t n = std::min(rest, groesse * anzahl);
    std::memcpy(puffer, q->daten->constData() + q->gelesen, n);
    q->gelesen += qsizetype(n);
    return n;
}

}  // namespace

bool sendMail(const MailServer& server, const KomponierteMail& mail, QString& fehler,
              const std::atomic<bool>* abbruch) {
    if (mail.empfaengerAdressen.isEmpty()) {
        fehler = QStringLiteral("No recipient");
        return false;
    }
    CurlSitzung sitzung(server, "smtp", abbruch);
    CURL* c = static_cast<CURL*>(sitzung.handle());
    curl_easy_setopt(c, CURLOPT_TIMEOUT, mailTimeLimits().versand());
    const QByteArray url = sitzung.url("/");
    const QByteArray von = '<' + mail.absender.toUtf8() + '>';
    curl_slist* empfaenger = nullptr;
    for (const QString& a : mail.empfaengerAdressen) {
        empfaenger = curl_slist_append(empfaenger, ('<' + a.toUtf8() + '>').constData());
    }
    Lesequelle quelle{&mail.daten};
    curl_easy_setopt(c, CURLOPT_URL, url.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, von.constData());
    curl_easy_setopt(c, CURLOPT_MAIL_RCPT, empfaenger);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, lesen);
    curl_easy_setopt(c, CURLOPT_READDATA, &quelle);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, curl_off_t(mail.daten.size()));
    const bool ok = sitzung.ausfuehren(fehler);
    curl_slist_free_all(empfaenger);
    return ok;
}
