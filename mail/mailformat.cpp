#include "mail/mailformat.h"

#include "engine/suchregeln.h"
#include "model/konfig.h"
#include "model/texte.h"

namespace {

const QString kTvr = QStringLiteral("TVR::");
const QString kTrenner = QStringLiteral("::");

// The decimal field behind the first marker: at most `laenge` characters, cut before the first
// "::" among them. -1 when the marker is missing or the rest is not a decimal number.
qint64 feldLesen(const QString& betreff, const QString& marke, int laenge) {
    const int pos = betreff.indexOf(marke);
    if (pos < 0) {
        return -1;
    }
    const QString stueck = betreff.mid(pos + marke.size(), laenge);
    const int ende = stueck.indexOf(kTrenner);
    if (ende <= 0) {
        return -1;
    }
    qint64 wert = 0;
    for (QChar ch : QStringView(stueck).left(ende)) {
        if (ch < u'0' || ch > u'9') {
            return -1;
        }
        wert = wert * 10 + (ch.unicode() - u'0');
    }
    return wert;
}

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

int LeseGuidSeq(const QString& betreff, int& seq) {
    seq = -1;
    if (!betreff.contains(kTvr) || !betreff.contains(QStringLiteral("Seq="))) {
        return 0;
    }
    const qint64 s = feldLesen(betreff, QStringLiteral("Seq="), 5);
    seq = s >= 0 ? int(s) : -1;
    const qint64 guid = feldLesen(betreff, QStringLiteral("GUID="), 12);
    return guid > 0 && guid <= 2147483647 ? int(guid) : 0;
}

void LeseName(const QString& betreff, QString& name) {
    const QString marke = QStringLiteral("Name=");
    const int pos = betreff.indexOf(marke);
    if (pos < 0) {
        return;
    }
    const int start = pos + marke.size();
    const int ende = betreff.indexOf(kTrenner, start);
    name = ende < 0 ? QString() : betreff.mid(start, ende - start);
}

int readBackCount(const QString& betreff) {
    const qint64 back = feldLesen(betreff, QStringLiteral("Back="), 5);
    return back > 0 ? int(back) : 0;
}

bool isGameMailSubject(const QString& betreff) {
    int seq = -1;
    return LeseGuidSeq(betreff, seq) > 0 && seq >= 0;
}

MailArt subjectKind(const QString& betreff, bool inGame) {
    if (!inGame) {
        return betreff.contains(QStringLiteral("I like to play::")) ? MailEinladung : MailKeine;
    }
    static const struct {
        const char* schluessel;
        MailArt art;
    } arten[] = {{"Let us play::", MailAnnahme}, {"Refuse::", MailAbsage}, {"Close::", MailSchluss},
                 {"Message::", MailNachricht},   {"Move::", MailZug},      {"Proposal::", MailVorschlag}};
    for (const auto& a : arten) {
        if (betreff.contains(QLatin1String(a.schluessel))) {
            return a.art;
        }
    }
    return MailKeine;
}

bool receiverHasWhite(const QString& betreff) {
    return !betreff.contains(QStringLiteral("White::"));
}

int backCount(int halbzuegeEmpfang, int halbzuege) {
    return search_rules::roundHalfEven((halbzuegeEmpfang - halbzuege + 1) / 2.0L);
}

QString emptyBodyNote(const QString& subject, const QString& sprache) {
    const QString seite = sprache == QStringLiteral("German") ? QString::fromLatin1(gc_WebseiteDeutsch)
                                                              : QString::fromLatin1(gc_WebseiteEnglisch);
    return TFrmLgTexte::Text(4540) + u' ' + QString::fromLatin1(gc_KonfigVersion) + u' ' + seite + u'\r' +
           subject;
}

QString closingCopyList(const QString& key, const QString& memoCC) {
    const QString liste = memoCC.trimmed();
    if (key.contains(QStringLiteral("Close::")) && !liste.isEmpty() && liste.contains(u'@') &&
        liste.contains(u'.')) {
        return memoCC;
    }
    return QString();
}

int drawGameIdentity(QRandomGenerator* zufall) {
    return 1 + int(zufall->bounded(2147483646u));
}
