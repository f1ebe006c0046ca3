#include "mail/mailformat.h"

#include "model/konfig.h"
#include "model/runden.h"
#include "model/texte.h"

namespace {

const QString kTvr = QStringLiteral("TVR::");
const QString kTrenner = QStringLiteral("::");

}  // namespace

QString invitationKey(const QString& name, bool inviterWhite) {
    return (inviterWhite ? QStringLiteral("TVR::I like to play::White::Name=")
                         : QStringLiteral("TVR::I like to play::Name=")) +
           name + kTrenner;
}

QString acceptanceKey(const QString& name) {
    return QStringLiteral("TVR::Let us play::Name=") + name + kTrenner;
}

QString refusalKey(const QString& name) {
    return QStringLiteral("TVR::Refuse::Name=") + name + kTrenner;
}

QString closeKey() {
    return QStringLiteral("TVR::Close::");
}

QString messageKey() {
    return QStringLiteral("TVR::Message::");
}

QString moveKey(int back, bool senderWhite) {
    return (senderWhite ? QStringLiteral("TVR::Move::White::Back=") : QStringLiteral("TVR::Move::Back=")) +
           QString::number(back) + kTrenner;
}

QString proposalKey() {
    return QStringLiteral("TVR::Proposal::");
}

QString mailSubject(const QString& key, int guid, int seq) {
    return key + QStringLiteral("GUID=") + QString::number(guid) + kTrenner + QStringLiteral("Seq=") +
           QString::number(seq) + kTrenner;
}

namespace {

// The decimal number of text[von, bis): 1 to `stellen` digits; -1 otherwise.
qint64 zahl(const QString& text, qsizetype von, qsizetype bis, int stellen) {
    if (bis <= von || bis - von > stellen) {
        return -1;
    }
    qint64 wert = 0;
    for (qsizetype i = von; i < bis; ++i) {
        const QChar ch = text[i];
        if (ch < u'0' || ch > u'9') {
            return -1;
        }
        wert = wert * 10 + (ch.unicode() - u'0');
    }
    return wert;
}

// Where the key begins: behind the first "TVR::"; -1 without one. Everything the subject holds
// is read from its fixed place behind it, so that a name cannot stand in for a key or field.
qsizetype schluesselStelle(const QString& betreff) {
    const qsizetype tvr = betreff.indexOf(kTvr);
    return tvr < 0 ? -1 : tvr + kTvr.size();
}

bool stehtBei(const QString& betreff, qsizetype stelle, const QString& text) {
    return stelle >= 0 && QStringView(betreff).mid(stelle).startsWith(text);
}

// Where the field behind a key begins, skipping the colour mark of invitations and moves; -1
// when the subject does not hold the key at its place.
qsizetype feldStelle(const QString& betreff, const QString& schluessel) {
    const qsizetype k = schluesselStelle(betreff);
    if (!stehtBei(betreff, k, schluessel)) {
        return -1;
    }
    qsizetype f = k + schluessel.size();
    if (stehtBei(betreff, f, QStringLiteral("White::"))) {
        f += 7;
    }
    return f;
}

const QString kEinladung = QStringLiteral("I like to play::");
const QString kZug = QStringLiteral("Move::");

}  // namespace

namespace {

// The identity and the sequence number close the subject: the last "Seq=" behind the key, and
// the "GUID=" field right before it. Their places, -1 when missing.
struct Schlussfelder {
    qsizetype seq = -1;
    qsizetype guid = -1;
};

Schlussfelder schlussfelder(const QString& betreff) {
    Schlussfelder f;
    const qsizetype k = schluesselStelle(betreff);
    const qsizetype s = betreff.lastIndexOf(QStringLiteral("Seq="));
    if (k < 0 || s < k) {
        return f;
    }
    f.seq = s;
    const qsizetype g = betreff.lastIndexOf(QStringLiteral("GUID="), s);
    if (g >= k && s >= 2 && QStringView(betreff).mid(s - 2, 2) == kTrenner) {
        f.guid = g;
    }
    return f;
}

}  // namespace

int LeseGuidSeq(const QString& betreff, int& seq) {
    seq = -1;
    const Schlussfelder f = schlussfelder(betreff);
    if (f.seq < 0) {
        return 0;
    }
    const qsizetype sEnde = betreff.indexOf(kTrenner, f.seq + 4);
    const qint64 sWert = sEnde < 0 ? -1 : zahl(betreff, f.seq + 4, sEnde, 3);
    seq = sWert >= 0 ? int(sWert) : -1;
    if (f.guid < 0) {
        return 0;
    }
    const qint64 guid = zahl(betreff, f.guid + 5, f.seq - 2, 10);
    return guid > 0 && guid <= 2147483647 ? int(guid) : 0;
}

bool LeseName(const QString& betreff, QString& name) {
    qsizetype stelle = -1;
    for (const QString& schluessel :
         {kEinladung, QStringLiteral("Let us play::"), QStringLiteral("Refuse::")}) {
        if (stelle < 0) {
            stelle = feldStelle(betreff, schluessel);
        }
    }
    const QString marke = QStringLiteral("Name=");
    if (!stehtBei(betreff, stelle, marke)) {
        return false;
    }
    const qsizetype start = stelle + marke.size();
    // The name runs up to the identity field, so that it may hold "::" itself; without that
    // field up to the next "::".
    const qsizetype guid = schlussfelder(betreff).guid;
    qsizetype ende = guid - 2;
    if (ende < start || QStringView(betreff).mid(ende, 2) != kTrenner) {
        ende = betreff.indexOf(kTrenner, start);
    }
    name = ende < 0 ? QString() : betreff.mid(start, ende - start);
    return true;
}

int readBackCount(const QString& betreff) {
    const qsizetype f = feldStelle(betreff, kZug);
    if (!stehtBei(betreff, f, QStringLiteral("Back="))) {
        return 0;
    }
    const QString stueck = betreff.mid(f + 5, 5);
    const qsizetype ende = stueck.indexOf(kTrenner);
    const qint64 back = ende < 0 ? -1 : zahl(stueck, 0, ende, 5);
    return back > 0 ? int(back) : 0;
}

bool isGameMailSubject(const QString& betreff) {
    int seq = -1;
    return LeseGuidSeq(betreff, seq) > 0 && seq >= 0;
}

MailArt subjectKind(const QString& betreff, bool inGame) {
    const qsizetype k = schluesselStelle(betreff);
    if (!inGame) {
        return stehtBei(betreff, k, kEinladung) ? MailEinladung : MailKeine;
    }
    static const struct {
        const char* schluessel;
        MailArt art;
    } arten[] = {{"Let us play::", MailAnnahme}, {"Refuse::", MailAbsage}, {"Close::", MailSchluss},
                 {"Message::", MailNachricht},   {"Move::", MailZug},      {"Proposal::", MailVorschlag}};
    for (const auto& a : arten) {
        if (stehtBei(betreff, k, QLatin1String(a.schluessel))) {
            return a.art;
        }
    }
    return MailKeine;
}

bool receiverHasWhite(const QString& betreff) {
    const qsizetype k = schluesselStelle(betreff);
    for (const QString& schluessel : {kEinladung, kZug}) {
        if (stehtBei(betreff, k, schluessel) &&
            stehtBei(betreff, k + schluessel.size(), QStringLiteral("White::"))) {
            return false;
        }
    }
    return true;
}

int backCount(int halbzuegeEmpfang, int halbzuege) {
    return roundHalfEven((halbzuegeEmpfang - halbzuege + 1) / 2.0L);
}

QString emptyBodyNote(const QString& subject, const QString& sprache) {
    const QString seite = sprache == QStringLiteral("German") ? QString::fromLatin1(gc_WebseiteDeutsch)
                                                              : QString::fromLatin1(gc_WebseiteEnglisch);
    return TFrmLgTexte::Text(4540) + u' ' + QString::fromLatin1(gc_KonfigVersion) + u' ' + seite + u'\r' +
           subject;
}

QString closingCopyList(const QString& key, const QString& memoCC) {
    const QString liste = memoCC.trimmed();
    if (subjectKind(key, true) == MailSchluss && !liste.isEmpty() && liste.contains(u'@') &&
        liste.contains(u'.')) {
        return memoCC;
    }
    return QString();
}

int drawGameIdentity(QRandomGenerator* zufall) {
    return 1 + int(zufall->bounded(2147483646u));
}
