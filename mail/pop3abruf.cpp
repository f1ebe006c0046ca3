#include "mail/pop3abruf.h"

#include <curl/curl.h>

#include <QCryptographicHash>

#include <vector>

#include <sys/socket.h>

#include "mail/mailformat.h"
#include "mail/mailnachricht.h"
#include "model/meldung.h"

namespace {

struct Empfang {
    QByteArray daten;
    qint64 grenze;
    bool zuGross = false;
};

size_t schreiben(char* puffer, size_t groesse, size_t anzahl, void* ziel) {
    auto* e = static_cast<Empfang*>(ziel);
    const size_t n = groesse * anzahl;
    if (e->daten.size() + qint64(n) > e->grenze) {
        e->zuGross = true;
        return 0;  // ends the transfer
    }
    e->daten.append(puffer, qsizetype(n));
    return n;
}

// The POP3 commands of one poll over one connection; logging out (QUIT) when it goes.
class Pop3Sitzung {
public:
    Pop3Sitzung(const MailServer& server, const std::atomic<bool>& abandoned)
        : sitzung_(server, "pop3", &abandoned), abandoned_(abandoned) {}
    ~Pop3Sitzung() {
        if (verbunden_ && abandoned_.load()) {
            // Cut the connection before libcurl's QUIT: the server then deletes nothing that
            // this poll marked.
            curl_socket_t s = CURL_SOCKET_BAD;
            if (curl_easy_getinfo(static_cast<CURL*>(sitzung_.handle()), CURLINFO_ACTIVESOCKET, &s) ==
                    CURLE_OK &&
                s != CURL_SOCKET_BAD) {
                ::shutdown(s, SHUT_RDWR);
            }
        }
    }

    bool verbunden() const { return verbunden_; }

    // VerbindePOP: connect, log in, NOOP.
    bool verbinden(QString& fehler) {
        verbunden_ = befehl("/", "NOOP", true, nullptr, fehler);
        return verbunden_;
    }
    // The sizes of the mails 1 to n (LIST).
    bool liste(std::vector<qint64>& groessen, QString& fehler) {
        Empfang e{{}, qint64(64) << 20};
        if (!befehl("/", nullptr, false, &e, fehler)) {
            return false;
        }
        groessen.clear();
        for (const QByteArray& zeile : e.daten.split('\n')) {
            const QList<QByteArray> teile = zeile.trimmed().split(' ');
            if (teile.size() >= 2 && teile[0].toLongLong() == qint64(groessen.size()) + 1) {
                groessen.push_back(teile[1].toLongLong());
            }
        }
        return true;
    }
    bool kopf(int i, QByteArray& daten, QString& fehler) {
        Empfang e{{}, gc_MaxMailBytes};
        const bool ok = befehl("/", ("TOP " + QByteArray::number(i) + " 0").constData(), false, &e, fehler);
        daten = e.daten;
        return ok;
    }
    bool holen(int i, QByteArray& daten, QString& fehler) {
        Empfang e{{}, gc_MaxMailBytes};
        const bool ok = befehl("/" + QByteArray::number(i), nullptr, false, &e, fehler);
        daten = e.daten;
        return ok;
    }
    bool loeschen(int i, QString& fehler) {
        return befehl("/" + QByteArray::number(i), "DELE", true, nullptr, fehler);
    }

private:
    bool befehl(const QByteArray& pfad, const char* kommando, bool ohneDaten, Empfang* empfang,
                QString& fehler) {
        CURL* c = static_cast<CURL*>(sitzung_.handle());
        const QByteArray url = sitzung_.url(pfad);
        curl_easy_setopt(c, CURLOPT_URL, url.constData());
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, kommando);
        curl_easy_setopt(c, CURLOPT_NOBODY, ohneDaten ? 1L : 0L);
        curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, empfang ? schreiben : nullptr);
        curl_easy_setopt(c, CURLOPT_WRITEDATA, empfang);
        return sitzung_.ausfuehren(fehler);
    }

    CurlSitzung sitzung_;
    const std::atomic<bool>& abandoned_;
    bool verbunden_ = false;
};

bool VerbindePOP(Pop3Sitzung& pop, QString& fehler) {
    return pop.verbinden(fehler);
}

// The first poll: among the 40 newest mails every game mail goes but the newest one when it is
// an invitation.
// False when a command failed.
bool aufraeumen(Pop3Sitzung& pop, const std::vector<qint64>& groessen, const std::atomic<bool>& stop) {
    bool gesehen = false;
    QString fehler;
    const int n = int(groessen.size());
    for (int i = n; i >= 1 && i > n - gc_CleanupMails && !stop.load(); --i) {
        QByteArray kopf;
        if (!pop.kopf(i, kopf, fehler)) {
            return false;
        }
        const QString betreff = parseMail(kopf).betreff;
        if (betreff.contains(QStringLiteral("TVR::"))) {
            if (gesehen || subjectKind(betreff, false) != MailEinladung) {
                TraceEintrag(QStringLiteral("Fern.MailsAbrufen Mail gelöscht: ") + betreff);
                if (!pop.loeschen(i, fehler)) {
                    return false;
                }
            }
            gesehen = true;
        }
    }
    return true;
}

// Whether a mail read whole is the one the scan's header promised.
bool erwartet(const EmpfangeneMail& m, const AbrufAuftrag& a) {
    int seq = -1;
    return LeseGuidSeq(m.betreff, seq) == a.gameIdentity && seq == a.expectedSeq &&
           sameMailbox(m.absenderAdresse, a.opponentAddress);
}

// Whether a header is a mail of this game from the opponent that was taken in already: its Seq
// lies below the expected one.
bool erledigt(const EmpfangeneMail& m, const AbrufAuftrag& a) {
    int seq = -1;
    return LeseGuidSeq(m.betreff, seq) == a.gameIdentity && seq >= 0 && seq < a.expectedSeq &&
           sameMailbox(m.absenderAdresse, a.opponentAddress);
}

// The scan of the newest mails; the number of the mail taken in, 0 when none. In a game, the
// mails of this game that were taken in already or refused are deleted first and do not count
// among the newest.
int durchsuchen(Pop3Sitzung& pop, const std::vector<qint64>& groessen, const AbrufAuftrag& a,
                AbrufErgebnis& r, const std::atomic<bool>& stop) {
    QString fehler;
    const int n = int(groessen.size());
    struct Gesehen {
        int nummer;
        EmpfangeneMail mail;
        QString fingerabdruck;
    };
    std::vector<Gesehen> neueste;
    for (int i = n, gelesen = 0;
         i >= 1 && int(neueste.size()) < gc_ScanMails && gelesen < gc_CleanupMails && !stop.load(); --i) {
        if (groessen[size_t(i - 1)] > gc_MaxMailBytes) {
            neueste.push_back({i, EmpfangeneMail{}, QString()});
            continue;
        }
        QByteArray kopf;
        ++gelesen;
        if (!pop.kopf(i, kopf, fehler)) {
            return 0;
        }
        EmpfangeneMail m = parseMail(kopf);
        QString fingerabdruck = mailFingerprint(kopf);
        const bool abgelehnt = a.refusedMails.contains(fingerabdruck);
        if (a.gameIdentity != 0 && (erledigt(m, a) || abgelehnt)) {
            TraceEintrag(QStringLiteral("Fern.MailsAbrufen Mail gelöscht: ") + m.betreff +
                         (abgelehnt ? QStringLiteral(" (refused)") : QString()));
            if (!pop.loeschen(i, fehler)) {
                return 0;
            }
            continue;
        }
        neueste.push_back({i, std::move(m), std::move(fingerabdruck)});
    }
    for (const Gesehen& g : neueste) {
        const int i = g.nummer;
        const EmpfangeneMail& m = g.mail;
        if (stop.load()) {
            return 0;
        }
        int seq = -1;
        const int guid = LeseGuidSeq(m.betreff, seq);
        if (guid <= 0 || seq < 0) {
            continue;
        }
        if (a.gameIdentity == 0) {
            if (subjectKind(m.betreff, false) != MailEinladung) {
                return 0;
            }
            r.kind = MailEinladung;
            r.identity = guid;
            r.sender = m.absender;
            r.senderAddress = m.absenderAdresse;
            r.nameRead = LeseName(m.betreff, r.name);
            r.white = receiverHasWhite(m.betreff);
            return i;
        }
        if (guid != a.gameIdentity && subjectKind(m.betreff, false) == MailEinladung &&
            sameMailbox(m.absenderAdresse, a.opponentAddress)) {
            // The opponent has started anew; the invitation waits until this game is closed.
            if (r.newGame == 0) {
                r.newGame = guid;
            }
            continue;
        }
        if (guid != a.gameIdentity || seq != a.expectedSeq ||
            !sameMailbox(m.absenderAdresse, a.opponentAddress)) {
            continue;
        }
        QByteArray ganz;
        if (!pop.holen(i, ganz, fehler)) {
            return 0;
        }
        const EmpfangeneMail voll = parseMail(ganz);
        const MailArt art = erwartet(voll, a) ? subjectKind(voll.betreff, true) : MailKeine;
        if (art == MailKeine) {
            continue;
        }
        r.kind = art;
        r.fingerprint = g.fingerabdruck;
        r.body = voll.text;
        r.malformed = voll.nulImText;
        if (art == MailAnnahme || art == MailAbsage) {
            r.nameRead = LeseName(voll.betreff, r.name);
        } else if (art == MailZug) {
            r.white = receiverHasWhite(voll.betreff);
            r.back = readBackCount(voll.betreff);
        }
        return i;
    }
    return 0;
}

}  // namespace

QString mailFingerprint(const QByteArray& kopf) {
    return QString::fromLatin1(QCryptographicHash::hash(kopf, QCryptographicHash::Sha256).toHex());
}

void MailsAbrufen(const AbrufAuftrag& auftrag, AbrufErgebnis& ergebnis, const std::atomic<bool>& stop,
                  const std::atomic<bool>& abandoned) {
    ergebnis = AbrufErgebnis();
    if (stop.load()) {
        TraceEintrag(QStringLiteral("Fern.MailsAbrufen Terminated GUID=") +
                     QString::number(auftrag.gameIdentity));
        return;
    }
    QString fehler;
    MailKonto konto = auftrag.konto;
    konto.anmelden = true;
    const std::optional<MailServer> server = checkMailAccount(konto, fehler);
    if (!server) {
        ergebnis.error = fehler;
        TraceEintrag(QStringLiteral("Fern.MailsAbrufen ") + fehler);
        return;
    }
    Pop3Sitzung pop(*server, abandoned);
    if (!VerbindePOP(pop, fehler)) {
        ergebnis.error = fehler;
        TraceEintrag(QStringLiteral("Fern.MailsAbrufen ") + fehler);
        return;
    }
    std::vector<qint64> groessen;
    if (!pop.liste(groessen, fehler)) {
        return;
    }
    if (auftrag.firstPoll) {
        ergebnis.cleaned = aufraeumen(pop, groessen, stop);
        return;
    }
    AbrufErgebnis gefunden;
    const int nummer = durchsuchen(pop, groessen, auftrag, gefunden, stop);
    if (abandoned.load()) {
        return;
    }
    ergebnis.newGame = gefunden.newGame;
    if (nummer > 0) {
        ergebnis = gefunden;
        // A move stays on the server until the window has applied it or refused it: the next
        // poll then deletes it as taken in or as refused.
        if (gefunden.kind != MailZug) {
            pop.loeschen(nummer, fehler);
        }
    }
}
