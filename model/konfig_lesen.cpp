#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

#include "model/konfig.h"
#include "model/notation.h"
#include "model/programmwerte.h"
#include "model/sanduhr.h"
#include "model/spieltypen.h"

namespace {
bool istRandzeichen(QChar c) {
    return c.unicode() <= 0x20 || c.category() == QChar::Other_Control;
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

enum class Art { Zahl, JaNein, Text };
enum class TextRegel { Schnitt, Name, UciName, ErsterZug };

struct Schluesselwort {
    const char* wort;
    Art art;
    int gt_cfg_type::*zahl = nullptr;
    int min = 0;
    int max = 0;
    bool gt_cfg_type::*janein = nullptr;
    QString& (*text)(gt_cfg_type&) = nullptr;
    int laenge = -1;  // -1: unbounded
    TextRegel regel = TextRegel::Schnitt;
};

Schluesselwort zahl(const char* wort, int gt_cfg_type::*feld, int min, int max) {
    Schluesselwort s{wort, Art::Zahl};
    s.zahl = feld;
    s.min = min;
    s.max = max;
    return s;
}

Schluesselwort janein(const char* wort, bool gt_cfg_type::*feld) {
    Schluesselwort s{wort, Art::JaNein};
    s.janein = feld;
    return s;
}

Schluesselwort text(const char* wort, QString& (*feld)(gt_cfg_type&), int laenge,
                    TextRegel regel = TextRegel::Schnitt) {
    Schluesselwort s{wort, Art::Text};
    s.text = feld;
    s.laenge = laenge;
    s.regel = regel;
    return s;
}

#define TEXTFELD(name) [](gt_cfg_type& c) -> QString& { return c.name; }
#define TESTFELD(n) [](gt_cfg_type& c) -> QString& { return c.SetTest[n]; }

// In the order the reader compares them; Yes/No keys must equal the key, the others only occur in it.
const std::vector<Schluesselwort>& schluesselwoerter() {
    namespace L = KonfigLaenge;
    constexpr int F = 3000;
    static const std::vector<Schluesselwort> tabelle{
        text("Version", TEXTFELD(version), L::version),
        text("Language", TEXTFELD(Sprache), L::Sprache),
        text("Your name", TEXTFELD(NameMensch), L::NameMensch, TextRegel::Name),
        janein("HTML evaluation table", &gt_cfg_type::HTML_Wertetab),
        zahl("Difficulty", &gt_cfg_type::schwierigkeit, 1, 4),
        zahl("End of start phase", &gt_cfg_type::StartEnde, 1, 20),
        janein("Opening request", &gt_cfg_type::Eroeffnung),
        text("Opening draw", TEXTFELD(ErsterZugWs), L::ErsterZugWs, TextRegel::ErsterZug),
        zahl("Random", &gt_cfg_type::Zufall, 0, 600),
        janein("Hash", &gt_cfg_type::Hash),
        zahl("Hash size", &gt_cfg_type::HashSize, 30, 300),
        zahl("Multi thread", &gt_cfg_type::MultiThread, 1, 30),
        zahl("Limit high deep", &gt_cfg_type::GrenzeHochschal, 1000, 9000),
        janein("Debug", &gt_cfg_type::Debug),
        janein("Hint", &gt_cfg_type::Hinweis),
        zahl("Color mark", &gt_cfg_type::FarbeMarkierung, 1, 8),
        janein("Mark fields last draw", &gt_cfg_type::MarkLetztenZug),
        zahl("Set of chessmen", &gt_cfg_type::Figurensatz, 1, 2),
        text("Set Test 1", TESTFELD(0), L::SetTest),
        text("Set Test 2", TESTFELD(1), L::SetTest),
        text("Set Test 3", TESTFELD(2), L::SetTest),
        text("Set Test 4", TESTFELD(3), L::SetTest),
        text("Set Test 5", TESTFELD(4), L::SetTest),
        text("Set Test 6", TESTFELD(5), L::SetTest),
        text("Set Test 7", TESTFELD(6), L::SetTest),
        text("Set Test 8", TESTFELD(7), L::SetTest),
        text("Set Test 9", TESTFELD(8), L::SetTest),
        zahl("Window 1 X Pos", &gt_cfg_type::Fenster1_X, -F, F),
        zahl("Window 1 Y Pos", &gt_cfg_type::Fenster1_Y, -F, F),
        zahl("Window 1 width", &gt_cfg_type::Fenster1_Breite, -F, F),
        zahl("Window 1 height", &gt_cfg_type::Fenster1_Hoehe, -F, F),
        zahl("Window 2 X Pos", &gt_cfg_type::Fenster2_X, -F, F),
        zahl("Window 2 Y Pos", &gt_cfg_type::Fenster2_Y, -F, F),
        zahl("Window 3 X Pos", &gt_cfg_type::Fenster3_X, -F, F),
        zahl("Window 3 Y Pos", &gt_cfg_type::Fenster3_Y, -F, F),
        zahl("Window 4 X Pos", &gt_cfg_type::Fenster4_X, -F, F),
        zahl("Window 4 Y Pos", &gt_cfg_type::Fenster4_Y, -F, F),
        zahl("Window 5 X Pos", &gt_cfg_type::Fenster5_X, -F, F),
        zahl("Window 5 Y Pos", &gt_cfg_type::Fenster5_Y, -F, F),
        text("File oppon. chess pgm.", TEXTFELD(UCI_File_Name), L::UCI_File_Name),
        text("UCI name", TEXTFELD(UCI_Name), L::UCI_Name, TextRegel::UciName),
        janein("UCI ok", &gt_cfg_type::UCI_Laeuft),
        zahl("UCI time", &gt_cfg_type::UCI_Zeit, 100, 100000),
        janein("Mail ok", &gt_cfg_type::MailOk),
        text("Mail my name", TEXTFELD(MailMeinName), L::MailName),
        text("Mail your address", TEXTFELD(MailMeineAdresse), L::MailAdresse),
        text("Mail addr opponent", TEXTFELD(MailAdresseGegner), L::MailAdresse),
        text("Mail name opponent", TEXTFELD(MailNameGegner), L::MailName),
        janein("Mail white", &gt_cfg_type::MailWeiss),
        text("Mail CC", TEXTFELD(MailCC), L::MailCC),
        text("SMTP server", TEXTFELD(SMTP_Server), L::Konto),
        text("SMTP user", TEXTFELD(SMTP_User), L::Konto),
        text("SMTP pass", TEXTFELD(SMTP_Pass), -1),
        zahl("SMTP port", &gt_cfg_type::SMTP_Port, 1, 65535),
        zahl("SMTP encryption", &gt_cfg_type::SMTP_Verschluesselung, 0, 3),
        janein("SMTP authentification", &gt_cfg_type::SMTP_Authentifizierung),
        text("POP server", TEXTFELD(POP_Server), L::Konto),
        text("POP user", TEXTFELD(POP_User), L::Konto),
        text("POP pass", TEXTFELD(POP_Pass), -1),
        zahl("POP port", &gt_cfg_type::POP_Port, 1, 65535),
        zahl("POP encryption", &gt_cfg_type::POP_Verschluesselung, 0, 3),
        zahl("POP iintervall", &gt_cfg_type::POP_Intervall, 5000, 999000),
        janein("POP intervall variable", &gt_cfg_type::POP_IntervallVariabel),
    };
    return tabelle;
}

#undef TEXTFELD
#undef TESTFELD

void textSetzen(const Schluesselwort& s, const QString& wert) {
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
    const QString wert = trimmen(inhalt.mid(doppelpunkt + 1));
    if (schluessel.isEmpty()) {
        return true;
    }

    static const QRegularExpression ganzzahl(QStringLiteral("^[+-]?[0-9]+$"));
    bool ergebnis = true;
    for (const Schluesselwort& s : schluesselwoerter()) {
        const QLatin1String wort(s.wort);
        if (s.art == Art::JaNein ? schluessel != wort : !schluessel.contains(wort)) {
            continue;
        }
        switch (s.art) {
            case Art::Text:
                textSetzen(s, wert);
                break;
            case Art::JaNein: {
                const int jn = TTools::JaNeinLesen(wert);
                if (jn < 0) {
                    ergebnis = false;
                } else {
                    gv_cfg.*s.janein = jn == 1;
                }
                break;
            }
            case Art::Zahl: {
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
