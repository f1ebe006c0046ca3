#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "model/konfig.h"
#include "model/konfig_schluessel.h"
#include "model/notation.h"
#include "model/programmwerte.h"
#include "model/sanduhr.h"
#include "model/spieltypen.h"

namespace {
bool istRandzeichen(QChar c) {
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
}

// Control characters inside a value become blanks, as the writer writes them.
QString ohneSteuerzeichen(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control) {
            c = ' ';
        }
    }
    return text;
}

QString trimmen(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && istRandzeichen(text[anfang])) {
        ++anfang;
    }
    while (ende > anfang && istRandzeichen(text[ende - 1])) {
        --ende;
    }
    return text.mid(anfang, ende - anfang);
}

void textSetzen(const KonfigSchluessel& s, const QString& wert) {
    QString& feld = s.text(gv_cfg);
    switch (s.regel) {
        case TextRegel::Schnitt:
            feld = s.laenge < 0 ? wert : wert.left(s.laenge);
            break;
        case TextRegel::Name:
            if (wert.size() > 2) {
                feld = TTools::GrossKlein(wert).left(s.laenge);
            }
            break;
        case TextRegel::UciName:
            feld = wert.size() < 3 ? QStringLiteral("UCI") : TTools::GrossKlein(wert).left(s.laenge);
            break;
        case TextRegel::ErsterZug:
            if (!wert.isEmpty() && wert.size() <= s.laenge) {
                feld = wert;
            }
            break;
    }
}
}  // namespace

QString configFilePath() {
    return gv_appl_path + QLatin1String(gc_KonfigDatei);
}

bool TTools::KonfigZeile(const QString& zeile) {
    QString inhalt = zeile;
    const qsizetype semikolon = inhalt.indexOf(';');
    if (semikolon >= 0 && semikolon < 10) {
        return true;
    }
    if (semikolon >= 0) {
        inhalt.truncate(semikolon);
    }
    const qsizetype doppelpunkt = inhalt.indexOf(':');
    if (doppelpunkt < 0) {
        return true;
    }
    const QString schluessel = trimmen(inhalt.left(doppelpunkt));
    const QString wert = ohneSteuerzeichen(trimmen(inhalt.mid(doppelpunkt + 1)));
    if (schluessel.isEmpty()) {
        return true;
    }

    static const QRegularExpression ganzzahl(QStringLiteral("^[+-]?[0-9]+$"));
    bool ergebnis = true;
    for (const KonfigSchluessel& s : konfigSchluessel()) {
        const QLatin1String wort(s.wort);
        if (s.art == KonfigArt::JaNein ? schluessel != wort : !schluessel.contains(wort)) {
            continue;
        }
        switch (s.art) {
            case KonfigArt::Text:
                textSetzen(s, wert);
                break;
            case KonfigArt::JaNein: {
                const int jn = TTools::JaNeinLesen(wert);
                if (jn < 0) {
                    ergebnis = false;
                } else {
                    gv_cfg.*s.janein = jn == 1;
                }
                break;
            }
            case KonfigArt::Zahl: {
                bool ok = ganzzahl.match(wert).hasMatch();
                const qlonglong n = ok ? wert.toLongLong(&ok) : 0;
                if (!ok) {
                    return false;
                }
                if (n < s.min || n > s.max) {
                    ergebnis = false;
                } else {
                    gv_cfg.*s.zahl = static_cast<int>(n);
                }
                break;
            }
        }
    }
    return ergebnis;
}

bool TTools::KonfigLesen() {
    const QString pfad = configFilePath();
    if (!QFileInfo::exists(pfad)) {
        return false;
    }
    Sanduhr sanduhr;
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        gv_cfg.Fehlermeldung = datei.errorString();
        return false;
    }
    int nummer = 0;
    while (!datei.atEnd()) {
        QByteArray zeile = datei.readLine();
        if (zeile.isEmpty()) {
            gv_cfg.Fehlermeldung = datei.errorString();
            return false;
        }
        if (zeile.endsWith('\n')) {
            zeile.chop(1);
        }
        if (zeile.endsWith('\r')) {
            zeile.chop(1);
        }
        ++nummer;
        if (!KonfigZeile(QString::fromLatin1(zeile)) && gv_cfg.Syntaxfehler == 0) {
            gv_cfg.Syntaxfehler = nummer;
        }
    }
    if (datei.error() != QFileDevice::NoError) {
        gv_cfg.Fehlermeldung = datei.errorString();
        return false;
    }
    return true;
}

bool TTools::KonfigLoeschen() {
    QFile datei(configFilePath());
    if (!datei.exists()) {
        return false;
    }
    if (!datei.remove()) {
        gv_cfg.Fehlermeldung = datei.errorString();
        return false;
    }
    return true;
}

bool isStorableConfigText(const QString& text) {
    for (QChar c : text) {
        if (c == ';' || c.unicode() > 0xFF || c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}
