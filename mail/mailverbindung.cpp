#include "mail/mailverbindung.h"

#include <curl/curl.h>

#include <QRegularExpression>

#include <cstring>
#include <mutex>

#include "model/meldung.h"
#include "model/passwort.h"
#include "model/texte.h"

namespace {

std::mutex g_einstellungen;
QString g_vertrauen;
MailZeitlimits g_grenzen;

void curlStart() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool hostName(const QString& host) {
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9._-]{0,252})$"));
    static const QRegularExpression ipv6(QStringLiteral("^\\[[0-9A-Fa-f:.]{2,45}\\]$"));
    return name.match(host).hasMatch() || ipv6.match(host).hasMatch();
}

int fortschritt(void* abbruch, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(abbruch);
    return flag && flag->load() ? 1 : 0;
}

void wipe(QByteArray& geheim) {
    if (!geheim.isEmpty()) {
        volatile char* p = geheim.data();
        for (qsizetype i = 0; i < geheim.size(); ++i) {
            p[i] = 0;
        }
    }
    geheim.clear();
}

}  // namespace

std::optional<MailServer> checkMailAccount(const MailKonto& konto, QString& fehler) {
    MailServer s;
    s.host = konto.server.trimmed();
    if (!hostName(s.host)) {
        fehler = QStringLiteral("Invalid server name: \"%1\"").arg(s.host);
        return std::nullopt;
    }
    const QString port = konto.port.trimmed();
    bool zahl = !port.isEmpty() && port.size() <= 5;
    for (QChar ch : port) {
        zahl = zahl && ch >= u'0' && ch <= u'9';
    }
    s.port = zahl ? port.toInt() : 0;
    if (s.port < 1 || s.port > 65535) {
        fehler = QStringLiteral("\"%1\" is not a valid port number").arg(konto.port);
        return std::nullopt;
    }
    if (konto.verschluesselung < OhneTLS || konto.verschluesselung > ErforderlichTLS) {
        fehler = QStringLiteral("Unknown encryption %1").arg(konto.verschluesselung);
        return std::nullopt;
    }
    s.verschluesselung = konto.verschluesselung;
    s.benutzer = konto.benutzer;
    s.passwortGespeichert = konto.passwortGespeichert;
    s.anmelden = konto.anmelden;
    return s;
}

void setMailTrustFile(const QString& pfad) {
    std::lock_guard<std::mutex> sperre(g_einstellungen);
    g_vertrauen = pfad;
}

QString mailTrustFile() {
    std::lock_guard<std::mutex> sperre(g_einstellungen);
    return g_vertrauen;
}

void setMailTimeLimits(MailZeitlimits grenzen) {
    std::lock_guard<std::mutex> sperre(g_einstellungen);
    g_grenzen = grenzen;
}

MailZeitlimits mailTimeLimits() {
    std::lock_guard<std::mutex> sperre(g_einstellungen);
    return g_grenzen;
}

struct CurlSitzung::Impl {
    MailServer server;
    QByteArray basis;
    QByteArray vertrauen;
    CURL* curl = nullptr;
    char fehlerpuffer[CURL_ERROR_SIZE] = {};
};

CurlSitzung::CurlSitzung(const MailServer& server, const char* scheme, const std::atomic<bool>* abbruch)
    : d(std::make_unique<Impl>()) {
    curlStart();
    d->server = server;
    const QByteArray s = QByteArray(scheme) + (server.verschluesselung == ImplizitTLS ? "s" : "");
    d->basis = s + "://" + server.host.toLatin1() + ':' + QByteArray::number(server.port);
    d->vertrauen = mailTrustFile().toLocal8Bit();
    d->curl = curl_easy_init();
    CURL* c = d->curl;
    const MailZeitlimits grenzen = mailTimeLimits();
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, s.constData());
    curl_easy_setopt(c, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, d->fehlerpuffer);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, grenzen.verbinden);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, grenzen.stillstand);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    if (!d->vertrauen.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_CAINFO, d->vertrauen.constData());
    }
    switch (server.verschluesselung) {
        case ExplizitTLS:
            curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
            break;
        case ErforderlichTLS:
            curl_easy_setopt(c, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
            break;
        default:
            break;
    }
    if (abbruch) {
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, fortschritt);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, const_cast<std::atomic<bool>*>(abbruch));
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    }
}

CurlSitzung::~CurlSitzung() {
    curl_easy_cleanup(d->curl);  // a POP3 connection still open is logged out (QUIT)
}

void* CurlSitzung::handle() const {
    return d->curl;
}

QByteArray CurlSitzung::url(const QByteArray& pfad) const {
    return d->basis + pfad;
}

bool CurlSitzung::ausfuehren(QString& fehler) {
    CURL* c = d->curl;
    QByteArray benutzer;
    QByteArray passwort;
    if (d->server.anmelden) {
        QString grund;
        const std::optional<QString> klar = revealPassword(d->server.passwortGespeichert, &grund);
        if (!klar) {
            fehler = QStringLiteral("The password cannot be read: %1").arg(grund);
            return false;
        }
        benutzer = d->server.benutzer.toUtf8();
        passwort = klar->toUtf8();
        curl_easy_setopt(c, CURLOPT_USERNAME, benutzer.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, passwort.constData());
    }
    d->fehlerpuffer[0] = 0;
    const CURLcode ergebnis = curl_easy_perform(c);
    if (d->server.anmelden) {
        // libcurl keeps its own copy for reusing the connection; ours goes at once.
        wipe(passwort);
    }
    if (ergebnis != CURLE_OK) {
        fehler = QString::fromUtf8(d->fehlerpuffer[0] ? d->fehlerpuffer : curl_easy_strerror(ergebnis));
        if (fehler.endsWith(u'\n')) {
            fehler.chop(1);
        }
        if (ergebnis == CURLE_RECV_ERROR || ergebnis == CURLE_GOT_NOTHING) {
            // libcurl's words ("response reading failed (errno: 115)") tell a person nothing;
            // they stay in the trace.
            const QString ort = d->server.host + u':' + QString::number(d->server.port);
            TraceEintrag(QStringLiteral("Mail connection ") + ort + QStringLiteral(": ") + fehler);
            fehler = TFrmLgTexte::Text(4733, QStringLiteral("Der Server hat die Verbindung geschlossen:")) +
                     u' ' + ort;
        }
        return false;
    }
    return true;
}
