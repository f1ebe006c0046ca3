#include <QFileInfo>
#include <QStringList>

#include "model/datenordner.h"
#include "model/konfig.h"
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
QString zeile(const char* label, int breite, int wert, const char* kommentar = "") {
    return zeile(label, breite, QString::number(wert), kommentar);
}
QString zeile(const char* label, int breite, bool wert, const char* kommentar = "") {
    return zeile(label, breite, jaNein(wert), kommentar);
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

QStringList konfigZeilen(const gt_cfg_type& c) {
    constexpr int B = 24;  // most labels
    constexpr int T = 13;  // test positions
    constexpr int W = 15;  // windows, Debug, Hint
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
    z << zeile("Version", B, QString::fromLatin1(gc_KonfigVersion));
    z << gc_Sternzeile;
    z << zeile("Language", B, c.Sprache);
    z << zeile("Your name", B, c.NameMensch, " ; 3..10 characters");
    z << zeile("HTML evaluation table", B, c.HTML_Wertetab);
    z << zeile("Difficulty", B, c.schwierigkeit, " ; Default");
    z << QStringLiteral(";   1=very easy, 2=easy, 3=medium (recommended), 4=hard");
    z << zeile("End of start phase", B, c.StartEnde, " ; Last draw of the start phase (recommended: 6)");
    z << zeile("Opening request", B, c.Eroeffnung, " ; in case of memory problems: No (recommended: Yes)");
    z << zeile("Opening draw", B, c.ErsterZugWs, " ; Only if Computer has white:");
    z << QStringLiteral(";   Example: \"E2E4\" or \"x\"=Computer decides opening (default)");
    z << zeile("Random", B, c.Zufall, " ; moves should not be the same 0..600 (0=off, recommended: 100)");
    z << zeile("Hash", B, c.Hash, " ; In case of memory problems: No (recommended: Yes)");
    z << zeile("Hash size", B, c.HashSize, " ; (30..300) Max hash memory [MB] (recommended: 130)");
    z << zeile("Multi thread", B, c.MultiThread,
               " ; (1..30) Maximum number of threads for parallel calculating.");
    z << zeile("Limit high deep", B, c.GrenzeHochschal,
               " ; Timevalue increment deep of calculating (see manual)");
    z << zeile("Color mark", B, c.FarbeMarkierung, " ; Color of the marked fields (1 ... 8) 1=bright 8=dark");
    z << zeile("Mark fields last draw", B, c.MarkLetztenZug,
               " ; Set a mark on the start/end field of the last move");
    z << zeile("Set of chessmen", B, c.Figurensatz, " ; choose \"1\" or \"2\"");
    z << QString();
    z << QStringLiteral(";************ UCI (Universal Chess Interface) area *********************");
    z << QStringLiteral(";****** Tavrel plays against another chess program *************");
    z << zeile("File oppon. chess pgm.", B, c.UCI_File_Name);
    z << zeile("UCI name", B, c.UCI_Name, " ; 3..10 signs");
    z << zeile("UCI ok", B, c.UCI_Laeuft, " ; successful connection to another chess program");
    z << zeile("UCI time", B, c.UCI_Zeit, " ; Calculating time in [ms] UCI program (100..100000)");
    z << QString();
    z << QStringLiteral(";****** Tele chess via mail (dont't modify) *************");
    z << zeile("Mail ok", B, c.MailOk);
    z << zeile("Mail my name", B, c.MailMeinName);
    z << zeile("Mail your address", B, c.MailMeineAdresse);
    z << zeile("Mail addr opponent", B, c.MailAdresseGegner);
    z << zeile("Mail name opponent", B, c.MailNameGegner);
    z << zeile("Mail white", B, c.MailWeiss);
    z << zeile("Mail CC", B, c.MailCC);
    z << zeile("SMTP server", B, c.SMTP_Server);
    z << zeile("SMTP user", B, c.SMTP_User);
    z << zeile("SMTP pass", B, c.SMTP_Pass);
    z << zeile("SMTP port", B, c.SMTP_Port);
    z << zeile("SMTP encryption", B, c.SMTP_Verschluesselung);
    z << zeile("SMTP authentification", B, c.SMTP_Authentifizierung);
    z << zeile("POP server", B, c.POP_Server);
    z << zeile("POP user", B, c.POP_User);
    z << zeile("POP pass", B, c.POP_Pass);
    z << zeile("POP port", B, c.POP_Port);
    z << zeile("POP encryption", B, c.POP_Verschluesselung);
    z << zeile("POP iintervall", B, c.POP_Intervall);
    z << zeile("POP intervall variable", B, c.POP_IntervallVariabel);
    z << QString();
    z << QStringLiteral("; *** Testpositions FEN strings. Call them in the function  ***");
    z << QStringLiteral("; *** \"set chessmen\" with the hotkeys 1,2,3...              ***");
    z << zeile("Set Test 1", T, c.SetTest[0]);
    z << zeile("Set Test 2", T, c.SetTest[1]);
    z << zeile("Set Test 3", T, c.SetTest[2]);
    z << zeile("Set Test 4", T, c.SetTest[3]);
    z << zeile("Set Test 5", T, c.SetTest[4]);
    z << QStringLiteral(
        "; Loose white queen: Human=black=turn, B6xB5, F5xC8+, G8-H7, C8-F5+, F7-G6, F5-E6, B5-C4, E6xG5+");
    z << zeile("Set Test 6", T, c.SetTest[5]);
    z << zeile("Set Test 7", T, c.SetTest[6]);
    z << QStringLiteral(
        "; Loose white bishop: Comp=white=turn, C1-G5, F7-F6, H3xE6+, G8-H8, G5xF6, D8xF6, F3-H4, F6xE6, "
        "D4-D5, E6-E5, D5xC6");
    z << zeile("Set Test 8", T, c.SetTest[7]);
    z << zeile("Set Test 9", T, c.SetTest[8]);
    z << QString();
    z << QStringLiteral("; ************ Positions of windows (dont't modify) ********************");
    z << zeile("Window 1 X Pos", W, c.Fenster1_X);
    z << zeile("Window 1 Y Pos", W, c.Fenster1_Y);
    z << zeile("Window 1 width", W, c.Fenster1_Breite);
    z << zeile("Window 1 height", W, c.Fenster1_Hoehe);
    z << zeile("Window 2 X Pos", W, c.Fenster2_X);
    z << zeile("Window 2 Y Pos", W, c.Fenster2_Y);
    z << zeile("Window 3 X Pos", W, c.Fenster3_X);
    z << zeile("Window 3 Y Pos", W, c.Fenster3_Y);
    z << zeile("Window 4 X Pos", W, c.Fenster4_X);
    z << zeile("Window 4 Y Pos", W, c.Fenster4_Y);
    z << zeile("Window 5 X Pos", W, c.Fenster5_X);
    z << zeile("Window 5 Y Pos", W, c.Fenster5_Y);
    z << QString();
    z << gc_Sternzeile;
    z << QStringLiteral("; ****** These lines are for testing only (don't modify) ***************");
    z << zeile("Debug", W, c.Debug);
    z << zeile("Hint", W, c.Hinweis);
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
