#include <algorithm>
#include <vector>

#include "konfig_fixture.h"

namespace {
QString zahlText(const gt_cfg_type& c, int gt_cfg_type::*feld) {
    return QString::number(c.*feld);
}

struct ZahlSchluessel {
    const char* schluessel;
    int gt_cfg_type::*feld;
    int min;
    int max;
};

const std::vector<ZahlSchluessel> gc_Zahlen{
    {"Difficulty", &gt_cfg_type::schwierigkeit, 1, 4},
    {"End of start phase", &gt_cfg_type::StartEnde, 1, 20},
    {"Random", &gt_cfg_type::Zufall, 0, 600},
    {"Hash size", &gt_cfg_type::HashSize, 30, 300},
    {"Multi thread", &gt_cfg_type::MultiThread, 1, 30},
    {"Limit high deep", &gt_cfg_type::GrenzeHochschal, 1000, 9000},
    {"Color mark", &gt_cfg_type::FarbeMarkierung, 1, 8},
    {"Set of chessmen", &gt_cfg_type::Figurensatz, 1, 2},
    {"Window 1 X Pos", &gt_cfg_type::Fenster1_X, -3000, 3000},
    {"Window 1 Y Pos", &gt_cfg_type::Fenster1_Y, -3000, 3000},
    {"Window 1 width", &gt_cfg_type::Fenster1_Breite, -3000, 3000},
    {"Window 1 height", &gt_cfg_type::Fenster1_Hoehe, -3000, 3000},
    {"Window 2 X Pos", &gt_cfg_type::Fenster2_X, -3000, 3000},
    {"Window 2 Y Pos", &gt_cfg_type::Fenster2_Y, -3000, 3000},
    {"Window 3 X Pos", &gt_cfg_type::Fenster3_X, -3000, 3000},
    {"Window 3 Y Pos", &gt_cfg_type::Fenster3_Y, -3000, 3000},
    {"Window 4 X Pos", &gt_cfg_type::Fenster4_X, -3000, 3000},
    {"Window 4 Y Pos", &gt_cfg_type::Fenster4_Y, -3000, 3000},
    {"Window 5 X Pos", &gt_cfg_type::Fenster5_X, -3000, 3000},
    {"Window 5 Y Pos", &gt_cfg_type::Fenster5_Y, -3000, 3000},
    {"UCI time", &gt_cfg_type::UCI_Zeit, 100, 100000},
    {"SMTP port", &gt_cfg_type::SMTP_Port, 1, 65535},
    {"SMTP encryption", &gt_cfg_type::SMTP_Verschluesselung, 0, 3},
    {"POP port", &gt_cfg_type::POP_Port, 1, 65535},
    {"POP encryption", &gt_cfg_type::POP_Verschluesselung, 0, 3},
    {"POP iintervall", &gt_cfg_type::POP_Intervall, 5000, 999000},
};

struct JaNeinSchluessel {
    const char* schluessel;
    bool gt_cfg_type::*feld;
};

const std::vector<JaNeinSchluessel> gc_JaNein{
    {"HTML evaluation table", &gt_cfg_type::HTML_Wertetab},
    {"Opening request", &gt_cfg_type::Eroeffnung},
    {"Hash", &gt_cfg_type::Hash},
    {"Debug", &gt_cfg_type::Debug},
    {"Hint", &gt_cfg_type::Hinweis},
    {"Mark fields last draw", &gt_cfg_type::MarkLetztenZug},
    {"UCI ok", &gt_cfg_type::UCI_Laeuft},
    {"Mail ok", &gt_cfg_type::MailOk},
    {"Mail white", &gt_cfg_type::MailWeiss},
    {"SMTP authentification", &gt_cfg_type::SMTP_Authentifizierung},
    {"POP intervall variable", &gt_cfg_type::POP_IntervallVariabel},
};

struct TextSchluessel {
    const char* schluessel;
    QString& (*feld)(gt_cfg_type&);
    int laenge;  // -1: unbounded
};

#define FELD(name) [](gt_cfg_type& c) -> QString& { return c.name; }
const std::vector<TextSchluessel> gc_Texte{
    {"Version", FELD(version), 10},
    {"Language", FELD(Sprache), 30},
    {"Set Test 1", FELD(SetTest[0]), 80},
    {"Set Test 2", FELD(SetTest[1]), 80},
    {"Set Test 3", FELD(SetTest[2]), 80},
    {"Set Test 4", FELD(SetTest[3]), 80},
    {"Set Test 5", FELD(SetTest[4]), 80},
    {"Set Test 6", FELD(SetTest[5]), 80},
    {"Set Test 7", FELD(SetTest[6]), 80},
    {"Set Test 8", FELD(SetTest[7]), 80},
    {"Set Test 9", FELD(SetTest[8]), 80},
    {"File oppon. chess pgm.", FELD(UCI_File_Name), 120},
    {"Mail my name", FELD(MailMeinName), 40},
    {"Mail your address", FELD(MailMeineAdresse), 60},
    {"Mail addr opponent", FELD(MailAdresseGegner), 60},
    {"Mail name opponent", FELD(MailNameGegner), 40},
    {"Mail CC", FELD(MailCC), 255},
    {"SMTP server", FELD(SMTP_Server), 40},
    {"SMTP user", FELD(SMTP_User), 40},
    {"SMTP pass", FELD(SMTP_Pass), -1},
    {"POP server", FELD(POP_Server), 40},
    {"POP user", FELD(POP_User), 40},
    {"POP pass", FELD(POP_Pass), -1},
};

// Text keys with their own rules: the value written and the value read back.
struct SonderFall {
    const char* schluessel;
    QString& (*feld)(gt_cfg_type&);
    QString geschrieben;
    QString gelesen;
};

const std::vector<SonderFall> gc_Sonderfaelle{
    {"Your name", FELD(NameMensch), "Abcdefghij", "Abcdefghij"},
    {"Your name", FELD(NameMensch), "Abcdefghijk", "Abcdefghij"},
    {"Your name", FELD(NameMensch), "Abc", "Abc"},
    {"Your name", FELD(NameMensch), "Ab", "Mensch"},
    {"UCI name", FELD(UCI_Name), "Abcdefghij", "Abcdefghij"},
    {"UCI name", FELD(UCI_Name), "Abcdefghijk", "Abcdefghij"},
    {"UCI name", FELD(UCI_Name), "Abc", "Abc"},
    {"UCI name", FELD(UCI_Name), "Ab", "UCI"},
    {"Opening draw", FELD(ErsterZugWs), "E", "E"},
    {"Opening draw", FELD(ErsterZugWs), "E2E4", "E2E4"},
    {"Opening draw", FELD(ErsterZugWs), "E2E4E", "x"},
};
#undef FELD

QString keyLine(const char* schluessel, const QString& wert) {
    return QString::fromLatin1(schluessel).leftJustified(24) + ": " + wert;
}

// Writes the record, reads the file into a fresh one and gives the line number of a key's line.
int schreibenUndLesen(const gt_cfg_type& cfg, const char* schluessel) {
    gv_cfg = cfg;
    EXPECT_TRUE(TTools::KonfigSchreiben()) << gv_cfg.Fehlermeldung.toStdString();
    gv_cfg = gt_cfg_type{};
    EXPECT_TRUE(TTools::KonfigLesen());
    QFile datei(configFilePath());
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    for (int i = 0; i < zeilen.size(); ++i) {
        if (QString::fromLatin1(zeilen[i]).section(':', 0, 0).trimmed() == QLatin1String(schluessel)) {
            return i + 1;
        }
    }
    ADD_FAILURE() << schluessel << " is not written";
    return 0;
}
}  // namespace

TEST_F(KonfigTest, EveryNumberKeyTakesItsBoundsAndRefusesWhatLiesOutside) {
    for (const ZahlSchluessel& z : gc_Zahlen) {
        SCOPED_TRACE(z.schluessel);
        for (int gut : {z.min, z.max}) {
            gv_cfg = gt_cfg_type{};
            EXPECT_TRUE(TTools::KonfigZeile(keyLine(z.schluessel, QString::number(gut))));
            EXPECT_EQ(gv_cfg.*z.feld, gut);
        }
        for (const QString& schlecht : {QString::number(z.min - 1), QString::number(z.max + 1), QString("x"),
                                        QString("12abc"), QString(), QString("99999999999999999999")}) {
            SCOPED_TRACE(schlecht.toStdString());
            gv_cfg = gt_cfg_type{};
            const gt_cfg_type vorher = gv_cfg;
            EXPECT_FALSE(TTools::KonfigZeile(keyLine(z.schluessel, schlecht)));
            EXPECT_EQ(zahlText(gv_cfg, z.feld), zahlText(vorher, z.feld));
        }
    }
}

TEST_F(KonfigTest, EveryKeyWrittenAtItsBoundsAndBeyondReadsBackAsTheReaderTakesIt) {
    const gt_cfg_type vorgabe;
    for (const ZahlSchluessel& z : gc_Zahlen) {
        SCOPED_TRACE(z.schluessel);
        for (int wert : {z.min, z.max, z.min - 1, z.max + 1}) {
            SCOPED_TRACE(wert);
            gt_cfg_type cfg;
            cfg.*z.feld = wert;
            const int zeile = schreibenUndLesen(cfg, z.schluessel);
            const bool gut = wert >= z.min && wert <= z.max;
            EXPECT_EQ(gv_cfg.*z.feld, gut ? wert : vorgabe.*z.feld);
            EXPECT_EQ(gv_cfg.Syntaxfehler, gut ? 0 : zeile);
        }
    }
    for (const JaNeinSchluessel& j : gc_JaNein) {
        SCOPED_TRACE(j.schluessel);
        for (bool wert : {false, true}) {
            gt_cfg_type cfg;
            cfg.*j.feld = wert;
            schreibenUndLesen(cfg, j.schluessel);
            EXPECT_EQ(gv_cfg.*j.feld, wert);
            EXPECT_EQ(gv_cfg.Syntaxfehler, 0);
        }
    }
    for (const TextSchluessel& t : gc_Texte) {
        // The version is always written as the current one; passwords only in their stored form.
        if (t.laenge < 0 || QLatin1String(t.schluessel) == QLatin1String("Version")) {
            continue;
        }
        SCOPED_TRACE(t.schluessel);
        for (int laenge : {t.laenge, t.laenge + 1}) {
            gt_cfg_type cfg;
            t.feld(cfg) = QString(laenge - 1, 'a') + 'b';
            schreibenUndLesen(cfg, t.schluessel);
            EXPECT_EQ(t.feld(gv_cfg), t.feld(cfg).left(t.laenge));
            EXPECT_EQ(gv_cfg.Syntaxfehler, 0);
        }
    }
    for (const SonderFall& f : gc_Sonderfaelle) {
        SCOPED_TRACE(f.schluessel + (": " + f.geschrieben.toStdString()));
        gt_cfg_type cfg;
        f.feld(cfg) = f.geschrieben;
        schreibenUndLesen(cfg, f.schluessel);
        EXPECT_EQ(f.feld(gv_cfg), f.gelesen);
        EXPECT_EQ(gv_cfg.Syntaxfehler, 0);
    }
}

// Every key line the writer writes is one of the tables above, so the tests reach every key.
TEST_F(KonfigTest, TheTablesHereNameEveryKeyTheFileHolds) {
    QStringList bekannt;
    for (const ZahlSchluessel& z : gc_Zahlen) {
        bekannt << z.schluessel;
    }
    for (const JaNeinSchluessel& j : gc_JaNein) {
        bekannt << j.schluessel;
    }
    for (const TextSchluessel& t : gc_Texte) {
        bekannt << t.schluessel;
    }
    for (const SonderFall& f : gc_Sonderfaelle) {
        bekannt << f.schluessel;
    }
    bekannt.removeDuplicates();
    ASSERT_TRUE(TTools::KonfigSchreiben());
    QStringList geschrieben;
    for (const QByteArray& zeile : dateiInhalt().split('\n')) {
        if (!zeile.startsWith(';') && zeile.contains(':')) {
            geschrieben << QString::fromLatin1(zeile).section(':', 0, 0).trimmed();
        }
    }
    EXPECT_EQ(geschrieben.size(), 63);
    for (const QString& s : geschrieben) {
        EXPECT_TRUE(bekannt.contains(s)) << s.toStdString();
    }
    for (const QString& s : bekannt) {
        EXPECT_TRUE(geschrieben.contains(s)) << s.toStdString();
    }
}

TEST_F(KonfigTest, EveryYesNoKeyReadsTheWordsAndRefusesBoth) {
    for (const JaNeinSchluessel& j : gc_JaNein) {
        SCOPED_TRACE(j.schluessel);
        gv_cfg.*j.feld = false;
        EXPECT_TRUE(TTools::KonfigZeile(keyLine(j.schluessel, "YES please")));
        EXPECT_TRUE(gv_cfg.*j.feld);
        EXPECT_TRUE(TTools::KonfigZeile(keyLine(j.schluessel, "no")));
        EXPECT_FALSE(gv_cfg.*j.feld);
        gv_cfg.*j.feld = true;
        for (const char* schlecht : {"yes no", "1", ""}) {
            EXPECT_FALSE(TTools::KonfigZeile(keyLine(j.schluessel, schlecht))) << schlecht;
            EXPECT_TRUE(gv_cfg.*j.feld);
        }
    }
}

TEST_F(KonfigTest, EveryTextKeyTakesItsValueCutToTheFieldLength) {
    const QString lang = QString(300, 'a') + 'b';
    for (const TextSchluessel& t : gc_Texte) {
        SCOPED_TRACE(t.schluessel);
        EXPECT_TRUE(TTools::KonfigZeile(keyLine(t.schluessel, "  Wert 1  ")));
        EXPECT_EQ(t.feld(gv_cfg), "Wert 1");
        EXPECT_TRUE(TTools::KonfigZeile(keyLine(t.schluessel, lang)));
        EXPECT_EQ(t.feld(gv_cfg), t.laenge < 0 ? lang : lang.left(t.laenge));
    }
}

TEST_F(KonfigTest, NamesOpeningDrawAndTheirSpecialRules) {
    struct Fall {
        const char* zeile;
        bool ergebnis;
        QString name, uci, ersterZug;
    };
    const std::vector<Fall> faelle{
        {"Your name : Al", true, "Mensch", "", "x"},
        {"Your name : mÜLLER", true, "Müller", "", "x"},
        {"Your name : bartholomaeus", true, "Bartholoma", "", "x"},
        {"UCI name : X", true, "Mensch", "UCI", "x"},
        {"UCI name :", true, "Mensch", "UCI", "x"},
        {"UCI name : stockFISH 16", true, "Mensch", "Stockfish ", "x"},
        {"Opening draw : E2E4E5", true, "Mensch", "", "x"},
        {"Opening draw : d2d4", true, "Mensch", "", "d2d4"},
        {"Opening draw :", true, "Mensch", "", "x"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        gv_cfg = gt_cfg_type{};
        EXPECT_EQ(TTools::KonfigZeile(QString::fromUtf8(f.zeile)), f.ergebnis);
        EXPECT_EQ(gv_cfg.NameMensch, f.name);
        EXPECT_EQ(gv_cfg.UCI_Name, f.uci);
        EXPECT_EQ(gv_cfg.ErsterZugWs, f.ersterZug);
    }
}

TEST_F(KonfigTest, SemicolonsCommentsAndColons) {
    struct Fall {
        const char* zeile;
        int zufall;
        QString pfad;
    };
    const std::vector<Fall> faelle{
        {";Random : 5", 100, ""},
        {"Random: 5;", 100, ""},  // ";" in column 10: the whole line is a comment
        {"Random: 50;", 50, ""},  // ";" in column 11 cuts the value
        {"Random                  : 7 ; Default", 7, ""},
        {"My Random : 8", 8, ""},  // others than Yes/No keys match inside the key
        {"Random 9", 100, ""},     // no colon: nothing
        {"File oppon. chess pgm.  : C:\\Engines\\engine.exe", 100, "C:\\Engines\\engine.exe"},
        {"File oppon. chess pgm.  : /usr/games/stockfish ; the engine", 100, "/usr/games/stockfish"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeile);
        gv_cfg = gt_cfg_type{};
        EXPECT_TRUE(TTools::KonfigZeile(f.zeile));
        EXPECT_EQ(gv_cfg.Zufall, f.zufall);
        EXPECT_EQ(gv_cfg.UCI_File_Name, f.pfad);
    }
    gv_cfg.Hash = true;
    EXPECT_TRUE(TTools::KonfigZeile("Hash size : 31"));
    EXPECT_EQ(gv_cfg.HashSize, 31);
    EXPECT_TRUE(gv_cfg.Hash);
    EXPECT_TRUE(TTools::KonfigZeile("Hash : No ; comment"));
    EXPECT_FALSE(gv_cfg.Hash);
    EXPECT_TRUE(TTools::KonfigZeile(" \tHash\t :\tYes\t"));
    EXPECT_TRUE(gv_cfg.Hash);
    EXPECT_TRUE(TTools::KonfigZeile("hash : No"));  // Yes/No keys are case-sensitive
    EXPECT_TRUE(gv_cfg.Hash);
}

TEST_F(KonfigTest, ReadingRecordsTheFirstBadLineAndGoesOn) {
    dateiSchreiben(
        "; comment\r\n"
        "Difficulty : 2\r\n"
        "Difficulty : 7\r\n"
        "Random : 33\r\n"
        "Hash : 1\r\n"
        "Multi thread : 4\r\n");
    EXPECT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.Syntaxfehler, 3);
    EXPECT_EQ(gv_cfg.schwierigkeit, 2);
    EXPECT_EQ(gv_cfg.Zufall, 33);
    EXPECT_TRUE(gv_cfg.Hash);
    EXPECT_EQ(gv_cfg.MultiThread, 4);
    EXPECT_TRUE(gv_cfg.Fehlermeldung.isEmpty());

    // An earlier bad line stays the one recorded.
    gv_cfg.Syntaxfehler = 1;
    EXPECT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.Syntaxfehler, 1);
}

TEST_F(KonfigTest, AFileOfEveryKeyAppliesTheGoodLinesAndNamesTheFirstBadOne) {
    QByteArray inhalt = "; every key, good values first\r\n";
    for (const ZahlSchluessel& z : gc_Zahlen) {
        inhalt += keyLine(z.schluessel, QString::number(z.max)).toLatin1() + "\r\n";
    }
    for (const JaNeinSchluessel& j : gc_JaNein) {
        inhalt += keyLine(j.schluessel, "Yes ; comment").toLatin1() + "\r\n";
    }
    const int ersteSchlechte = static_cast<int>(inhalt.count('\n')) + 1;
    for (const ZahlSchluessel& z : gc_Zahlen) {
        inhalt += keyLine(z.schluessel, QString::number(z.min - 1)).toLatin1() + "\r\n";
    }
    for (const JaNeinSchluessel& j : gc_JaNein) {
        inhalt += keyLine(j.schluessel, "Yes/No").toLatin1() + "\r\n";
    }
    dateiSchreiben(inhalt);
    gv_cfg = gt_cfg_type{};
    for (const JaNeinSchluessel& j : gc_JaNein) {
        gv_cfg.*j.feld = false;
    }
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.Syntaxfehler, ersteSchlechte);
    for (const ZahlSchluessel& z : gc_Zahlen) {
        EXPECT_EQ(gv_cfg.*z.feld, z.max) << z.schluessel;
    }
    for (const JaNeinSchluessel& j : gc_JaNein) {
        EXPECT_TRUE(gv_cfg.*j.feld) << j.schluessel;
    }
}

TEST_F(KonfigTest, LfOnlyFileReadsLikeCrLfAndLatin1IsKept) {
    const QByteArray zeilen[] = {"Your name : j\xf6rg", "Difficulty : 4", "Mail CC : a@b.de, c@d.de",
                                 "Hint : Yes"};
    QByteArray lf, crlf;
    for (const QByteArray& z : zeilen) {
        lf += z + "\n";
        crlf += z + "\r\n";
    }
    lf.chop(1);  // a last line without its line end still counts
    dateiSchreiben(lf);
    ASSERT_TRUE(TTools::KonfigLesen());
    const gt_cfg_type ausLf = gv_cfg;
    EXPECT_EQ(ausLf.NameMensch, QString::fromUtf8("Jörg"));
    EXPECT_EQ(ausLf.schwierigkeit, 4);
    EXPECT_EQ(ausLf.MailCC, "a@b.de, c@d.de");
    EXPECT_TRUE(ausLf.Hinweis);

    gv_cfg = gt_cfg_type{};
    dateiSchreiben(crlf);
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg, ausLf);
}

// A value typed with a control character in it (a CR in the middle of a line) reads as the
// writer writes it: the character becomes a blank, so writing the file again changes nothing.
TEST_F(KonfigTest, ControlCharactersInsideAValueBecomeBlanksAsTheWriterWritesThem) {
    struct Fall {
        QByteArray zeile;
        QString gt_cfg_type::*feld;
        QString wert;
    };
    const Fall faelle[] = {
        {"Your name : Ab\rcd", &gt_cfg_type::NameMensch, "Ab cd"},
        {"Mail my name : An\tna\001B", &gt_cfg_type::MailMeinName, "An na B"},
        {"File oppon. chess pgm.  : /usr/games/stock\033fish", &gt_cfg_type::UCI_File_Name,
         "/usr/games/stock fish"},
        {"SMTP server : mail\177.example.org", &gt_cfg_type::SMTP_Server, "mail .example.org"},
        {"Mail name opponent : Bert\013\014Berg", &gt_cfg_type::MailNameGegner, "Bert  Berg"},
        {"Mail CC : a@b.de,\205 c@d.de", &gt_cfg_type::MailCC, "a@b.de,  c@d.de"},
    };
    QByteArray datei;
    for (const Fall& f : faelle) {
        datei += f.zeile + "\r\n";
    }
    dateiSchreiben(datei);
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.Syntaxfehler, 0);
    for (const Fall& f : faelle) {
        EXPECT_EQ(gv_cfg.*f.feld, f.wert) << f.zeile.toStdString();
    }
    const gt_cfg_type gelesen = gv_cfg;
    ASSERT_TRUE(TTools::KonfigSchreiben());
    const QByteArray geschrieben = dateiInhalt();
    for (const QByteArray& zeile : geschrieben.split('\n')) {
        const QByteArray inhalt = zeile.endsWith('\r') ? zeile.chopped(1) : zeile;
        EXPECT_FALSE(std::any_of(inhalt.begin(), inhalt.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u < 0x20 || (u >= 0x7f && u < 0xa0);
        })) << inhalt.toStdString();
    }
    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    for (const Fall& f : faelle) {
        EXPECT_EQ(gv_cfg.*f.feld, gelesen.*f.feld) << f.zeile.toStdString();
    }
}

TEST_F(KonfigTest, MissingFileChangesNothingAndUnreadableFileReportsTheFailure) {
    gv_cfg.schwierigkeit = 1;
    const gt_cfg_type vorher = gv_cfg;
    EXPECT_FALSE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg, vorher);

    ASSERT_TRUE(QDir().mkpath(configFilePath()));  // a folder where the file should be
    EXPECT_FALSE(TTools::KonfigLesen());
    EXPECT_FALSE(gv_cfg.Fehlermeldung.isEmpty());
}

TEST(StorableConfigText, RefusesWhatTheFileCannotHold) {
    struct Fall {
        QString text;
        bool ok;
    };
    const std::vector<Fall> faelle{
        {"", true},
        {"Jörg Müller", true},
        {"C:\\Engines\\engine.exe", true},
        {"/usr/games/stockfish -x", true},
        {"a@b.de, c@d.de", true},
        {"a@b.de;c@d.de", false},
        {"name\r\nDifficulty : 1", false},
        {"tab\there", false},
        {QString::fromUtf8("Łukasz"), false},
        {QString::fromUtf8("名前"), false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(isStorableConfigText(f.text), f.ok) << f.text.toStdString();
    }
}
