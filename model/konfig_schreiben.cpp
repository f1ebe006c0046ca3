#include <QFileInfo>
#include <QStringList>

#include <vector>

#include "model/datenordner.h"
#include "model/konfig.h"
#include "model/konfig_schluessel.h"
#include "model/meldung.h"
#include "model/passwort.h"
#include "model/programmwerte.h"
#include "model/sanduhr.h"
#include "model/spieltypen.h"

namespace {
const QString gc_Sternzeile =
    QStringLiteral("; **********************************************************************");

// Product information of lines 11 to 14: the product has no web site.
const QString gc_HomepageDeutsch;
const QString gc_HomepageEnglisch;
const QString gc_KontaktAdresse;
const QString gc_Autor = QStringLiteral("The Tavrel developers");

QString jaNein(bool wert) {
    return wert ? QStringLiteral("Yes") : QStringLiteral("No");
}

// A value never carries a line end or another control character into the file.
QString ohneSteuerzeichen(const QString& text) {
    QString sauber = text;
    for (QChar& c : sauber) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = ' ';
        }
    }
    return sauber;
}

QString zeile(const char* label, int breite, const QString& wert, const char* kommentar = "") {
    return QString::fromLatin1(label).leftJustified(breite) + QStringLiteral(": ") + ohneSteuerzeichen(wert) +
           QLatin1String(kommentar);
}

QString wertText(const KonfigSchluessel& s, gt_cfg_type& c) {
    switch (s.art) {
        case KonfigArt::Zahl:
            return QString::number(c.*s.zahl);
        case KonfigArt::JaNein:
            return jaNein(c.*s.janein);
        case KonfigArt::Text:
            break;
    }
    return s.text(c);
}

// A section of the file: its lines before the keys and the width the key labels are padded to.
struct Abschnitt {
    KonfigAbschnitt abschnitt;
    int breite;
    QStringList kopf;
};

const std::vector<Abschnitt>& abschnitte() {
    static const std::vector<Abschnitt> liste{
        {KonfigAbschnitt::Version, 24, {}},
        {KonfigAbschnitt::Allgemein, 24, {gc_Sternzeile}},
        {KonfigAbschnitt::Uci,
         24,
         {QString(),
          QStringLiteral(";************ UCI (Universal Chess Interface) area *********************"),
          QStringLiteral(";****** Tavrel plays against another chess program *************")}},
        {KonfigAbschnitt::Mail,
         24,
         {QString(), QStringLiteral(";****** Tele chess via mail (dont't modify) *************")}},
        {KonfigAbschnitt::Testpositionen,
         13,
         {QString(), QStringLiteral("; *** Testpositions FEN strings. Call them in the function  ***"),
          QStringLiteral("; *** \"set chessmen\" with the hotkeys 1,2,3...              ***")}},
        {KonfigAbschnitt::Fenster,
         15,
         {QString(),
          QStringLiteral("; ************ Positions of windows (dont't modify) ********************")}},
        {KonfigAbschnitt::Test,
         15,
         {QString(), gc_Sternzeile,
          QStringLiteral("; ****** These lines are for testing only (don't modify) ***************")}},
    };
    return liste;
}

// The form a password field takes in the file: the protected form as it stands; the older
// scrambled form protected anew (kept when no key can be made); anything else is not written,
// since it may be a password in the clear.
QString speicherform(const char* schluessel, const QString& gespeichert) {
    if (gespeichert.isEmpty() || isProtectedPasswordForm(gespeichert)) {
        return gespeichert;
    }
    if (isLegacyPasswordForm(gespeichert)) {
        QString fehler;
        std::optional<QString> passwort = revealPassword(gespeichert, &fehler);
        std::optional<QString> neu = passwort ? protectPassword(*passwort, &fehler) : std::nullopt;
        if (neu) {
            return *neu;
        }
        TraceEintrag(QStringLiteral("KonfigSchreiben: %1 kept in the older form: %2")
                         .arg(QLatin1String(schluessel), fehler));
        return gespeichert;
    }
    TraceEintrag(QStringLiteral("KonfigSchreiben: %1 is in no known stored form and is left out")
                     .arg(QLatin1String(schluessel)));
    return QString();
}

QStringList konfigZeilen(gt_cfg_type& c) {
    constexpr int B = 24;
    QStringList z;
    z << gc_Sternzeile;
    z << QStringLiteral("; ********* Configuration file of Tavrel ***********************");
    z << gc_Sternzeile;
    z << QString();
    z << QStringLiteral("; Change settings with any editor.");
    z << QStringLiteral("; Only change the value after the colon.");
    z << QStringLiteral("; If there is something wrong with your chess program, delete this file.");
    z << QStringLiteral("; Then at the next start, this config file will be created automatically.");
    z << QStringLiteral("; Text after a semicolon is a comment and will be ignored.");
    z << QString();
    z << zeile("; Homepage German", B, gc_HomepageDeutsch);
    z << zeile("; Homepage English", B, gc_HomepageEnglisch);
    z << zeile("; E-mail", B, gc_KontaktAdresse);
    z << zeile("; Author", B, gc_Autor);
    z << zeile("; Built date", B, QStringLiteral("26.12.2016"));
    z << QString();
    for (const Abschnitt& a : abschnitte()) {
        z << a.kopf;
        for (const KonfigSchluessel& s : konfigSchluessel()) {
            if (s.abschnitt != a.abschnitt) {
                continue;
            }
            z << zeile(s.wort, a.breite, wertText(s, c), s.kommentar);
            if (s.folgezeile) {
                z << QString::fromLatin1(s.folgezeile);
            }
        }
    }
    return z;
}

// The label of a key line, for messages that must not show the value.
QString labelVon(const QString& zeile) {
    return zeile.section(':', 0, 0).trimmed();
}
}  // namespace

bool TTools::KonfigSchreiben() {
    Sanduhr sanduhr;
    gt_cfg_type neu = gv_cfg;
    neu.SMTP_Pass = speicherform("SMTP pass", gv_cfg.SMTP_Pass);
    neu.POP_Pass = speicherform("POP pass", gv_cfg.POP_Pass);
    neu.version = QString::fromLatin1(gc_KonfigVersion);

    QByteArray inhalt;
    for (const QString& z : konfigZeilen(neu)) {
        for (QChar ch : z) {
            if (ch.unicode() > 0xFF) {
                gv_cfg.Fehlermeldung =
                    QStringLiteral("The value of \"%1\" cannot be written in Latin-1").arg(labelVon(z));
                return false;
            }
        }
        inhalt += z.toLatin1();
        inhalt += "\r\n";
    }

    if (!writeFileAtomically(configFilePath(), inhalt, &gv_cfg.Fehlermeldung)) {
        return false;
    }
    gv_cfg.SMTP_Pass = neu.SMTP_Pass;
    gv_cfg.POP_Pass = neu.POP_Pass;
    return true;
}

bool TTools::rewriteConfigIfExists() {
    if (!QFileInfo::exists(configFilePath())) {
        return false;
    }
    return KonfigSchreiben();
}
