#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "konfig_fixture.h"
#include "model/passwort.h"
#include "model/sanduhr.h"

namespace {
QByteArray goldeneDatei() {
    QFile datei(QStringLiteral(TAVREL_SOURCE_DIR) + "/tests/model/data/Schach-Konfig-Vorgaben.cfg");
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    return datei.readAll();
}

unsigned dateiModus(const QString& pfad) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(pfad).constData(), &st), 0) << pfad.toStdString();
    return st.st_mode & 07777;
}

// Every field away from its default.
gt_cfg_type alleFelderGeaendert() {
    gt_cfg_type c;
    c.version = "3.49";
    c.Sprache = "English";
    c.NameMensch = QString::fromUtf8("Jörg");
    c.schwierigkeit = 4;
    c.HTML_Wertetab = true;
    c.StartEnde = 12;
    c.Eroeffnung = false;
    c.Zufall = 0;
    c.FarbeMarkierung = 8;
    c.MarkLetztenZug = false;
    c.Figurensatz = 1;
    c.Debug = true;
    c.Hinweis = true;
    c.Hash = false;
    c.HashSize = 300;
    c.MultiThread = 30;
    c.GrenzeHochschal = 9000;
    c.ErsterZugWs = "E2E4";
    for (int i = 0; i < 9; ++i) {
        c.SetTest[i] = QString("8/8/8/8/8/8/8/K%1k w - - 0 1").arg(i);
    }
    c.Fenster1_X = -3000;
    c.Fenster1_Y = 3000;
    c.Fenster1_Breite = 1;
    c.Fenster1_Hoehe = 2;
    c.Fenster2_X = 3;
    c.Fenster2_Y = 4;
    c.Fenster3_X = 5;
    c.Fenster3_Y = 6;
    c.Fenster4_X = 7;
    c.Fenster4_Y = 8;
    c.Fenster5_X = 9;
    c.Fenster5_Y = -10;
    c.UCI_File_Name = "/usr/games/stockfish";
    c.UCI_Name = "Stockfish";
    c.UCI_Laeuft = true;
    c.UCI_Zeit = 100000;
    c.MailOk = true;
    c.MailMeinName = "Ann Example";
    c.MailMeineAdresse = "ann@example.org";
    c.MailAdresseGegner = "bob@example.org";
    c.MailCC = "carl@example.org, dora@example.org";
    c.MailNameGegner = "Bob";
    c.MailWeiss = true;
    c.SMTP_Server = "smtp.example.org";
    c.SMTP_Port = 65535;
    c.SMTP_Verschluesselung = 3;
    c.SMTP_Authentifizierung = false;
    c.SMTP_User = "ann";
    c.POP_Server = "pop.example.org";
    c.POP_Port = 995;
    c.POP_Verschluesselung = 1;
    c.POP_User = "ann.pop";
    c.POP_Intervall = 999000;
    c.POP_IntervallVariabel = false;
    return c;
}

class ZaehlendeSanduhr : public SanduhrSink {
public:
    int offen = 0;
    int gezeigt = 0;
    void SanduhrZeigen() override {
        ++offen;
        ++gezeigt;
    }
    void SanduhrZuruecknehmen() override { --offen; }
};
}  // namespace

TEST_F(KonfigTest, DefaultsAreWrittenByteForByteAsTheGoldenFile) {
    ASSERT_TRUE(TTools::KonfigSchreiben());
    const QByteArray erwartet = goldeneDatei();
    ASSERT_EQ(erwartet.count("\r\n"), 97);
    EXPECT_EQ(erwartet.count('\n'), 97);
    EXPECT_EQ(dateiInhalt(), erwartet);
    EXPECT_EQ(dateiModus(configFilePath()), 0600u);
}

TEST_F(KonfigTest, WritingAndReadingBackGivesTheSameRecord) {
    ASSERT_TRUE(TTools::KonfigSchreiben());
    gt_cfg_type erwartet;
    erwartet.version = "3.49";
    erwartet.UCI_Name = "UCI";
    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg, erwartet);

    gv_cfg = alleFelderGeaendert();
    const std::optional<QString> smtp = protectPassword("smtp-secret");
    const std::optional<QString> pop = protectPassword("pop-secret");
    ASSERT_TRUE(smtp && pop);
    gv_cfg.SMTP_Pass = *smtp;
    gv_cfg.POP_Pass = *pop;
    const gt_cfg_type geschrieben = gv_cfg;
    ASSERT_TRUE(TTools::KonfigSchreiben());
    EXPECT_EQ(gv_cfg, geschrieben);
    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg, geschrieben);
    EXPECT_EQ(gv_cfg.Syntaxfehler, 0);
    EXPECT_EQ(revealPassword(gv_cfg.SMTP_Pass), QString("smtp-secret"));
    EXPECT_EQ(revealPassword(gv_cfg.POP_Pass), QString("pop-secret"));
}

TEST_F(KonfigTest, VersionIsAlwaysWrittenAsTheCurrentOne) {
    gv_cfg.version = "3.41";
    ASSERT_TRUE(TTools::KonfigSchreiben());
    EXPECT_TRUE(dateiInhalt().contains("\r\nVersion                 : 3.49\r\n"));
    EXPECT_EQ(gv_cfg.version, "3.41");
}

TEST_F(KonfigTest, ControlCharactersInValuesCannotInjectLines) {
    gv_cfg.NameMensch = "Ann\r\nDifficulty : 1";
    gv_cfg.UCI_File_Name = "/bin/engine\nHash : No";
    gv_cfg.MailCC = "a@b.de\x0b";
    ASSERT_TRUE(TTools::KonfigSchreiben());
    const QByteArray inhalt = dateiInhalt();
    EXPECT_EQ(inhalt.count('\n'), 97);
    EXPECT_EQ(inhalt.count('\r'), 97);
    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.schwierigkeit, 3);
    EXPECT_TRUE(gv_cfg.Hash);
    EXPECT_EQ(gv_cfg.UCI_File_Name, "/bin/engine Hash : No");
}

TEST_F(KonfigTest, FailedWriteKeepsTheOldFileAndReportsIt) {
    ASSERT_TRUE(TTools::KonfigSchreiben());
    const QByteArray alt = dateiInhalt();

    // A full disk: the file size limit makes the write fail half-way.
    gv_cfg.schwierigkeit = 1;
    struct rlimit vorher {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &vorher), 0);
    const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit knapp = vorher;
    knapp.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &knapp), 0);
    const bool ergebnis = TTools::rewriteConfigIfExists();
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alterHandler);
    EXPECT_FALSE(ergebnis);
    EXPECT_FALSE(gv_cfg.Fehlermeldung.isEmpty());
    EXPECT_EQ(dateiInhalt(), alt);
    EXPECT_EQ(QDir(daten.path()).entryList(QDir::Files | QDir::Hidden), QStringList{gc_KonfigDatei});

    // A value that Latin-1 cannot hold is refused, not changed.
    gv_cfg.Fehlermeldung.clear();
    gv_cfg.NameMensch = QString::fromUtf8("Łukasz");
    EXPECT_FALSE(TTools::KonfigSchreiben());
    EXPECT_TRUE(gv_cfg.Fehlermeldung.contains("Your name")) << gv_cfg.Fehlermeldung.toStdString();
    EXPECT_EQ(dateiInhalt(), alt);
    EXPECT_EQ(gv_cfg.NameMensch, QString::fromUtf8("Łukasz"));
}

TEST_F(KonfigTest, WriteIntoAFolderThatCannotExistFails) {
    QFile blocker(daten.path() + "/datei");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    gv_appl_path = daten.path() + "/datei/";  // its parent is a file
    gv_cfg.schwierigkeit = 2;
    EXPECT_FALSE(TTools::KonfigSchreiben());
    EXPECT_FALSE(gv_cfg.Fehlermeldung.isEmpty());
    EXPECT_EQ(gv_cfg.schwierigkeit, 2);
}

TEST_F(KonfigTest, RewriteOnlyReplacesAnExistingFile) {
    EXPECT_FALSE(TTools::rewriteConfigIfExists());
    EXPECT_FALSE(QFileInfo::exists(configFilePath()));
    EXPECT_TRUE(gv_cfg.Fehlermeldung.isEmpty());

    dateiSchreiben("Difficulty : 1\r\n");
    ASSERT_TRUE(QFile::setPermissions(
        configFilePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    EXPECT_TRUE(TTools::rewriteConfigIfExists());
    EXPECT_EQ(dateiInhalt(), goldeneDatei());
    EXPECT_EQ(dateiModus(configFilePath()), 0600u);
}

TEST_F(KonfigTest, DeleteSaysWhetherThereWasAFile) {
    EXPECT_FALSE(TTools::KonfigLoeschen());
    ASSERT_TRUE(TTools::KonfigSchreiben());
    EXPECT_TRUE(TTools::KonfigLoeschen());
    EXPECT_FALSE(QFileInfo::exists(configFilePath()));
}

TEST_F(KonfigTest, HourglassIsShownAndGivenBackAlsoAfterAFailure) {
    ZaehlendeSanduhr sanduhr;
    setSanduhrSink(&sanduhr);
    EXPECT_TRUE(TTools::KonfigSchreiben());
    EXPECT_TRUE(TTools::KonfigLesen());
    gv_cfg.NameMensch = QString::fromUtf8("Łukasz");
    EXPECT_FALSE(TTools::KonfigSchreiben());
    ASSERT_TRUE(TTools::KonfigLoeschen());
    ASSERT_TRUE(QDir().mkpath(configFilePath()));
    EXPECT_FALSE(TTools::KonfigLesen());
    setSanduhrSink(nullptr);
    EXPECT_EQ(sanduhr.gezeigt, 4);
    EXPECT_EQ(sanduhr.offen, 0);
}

TEST_F(KonfigTest, DataFolderComesFromTavrelHomeWithATrailingSeparator) {
    qputenv("TAVREL_HOME", (daten.path() + "/a/b/../c").toLocal8Bit());
    ASSERT_TRUE(setupDataFolder());
    EXPECT_EQ(gv_appl_path, daten.path() + "/a/c/");
    EXPECT_TRUE(QFileInfo(gv_appl_path).isDir());
    EXPECT_EQ(configFilePath(), daten.path() + "/a/c/Schach-Konfig.cfg");

    qunsetenv("TAVREL_HOME");
    EXPECT_EQ(dataFolderPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/");

    QFile blocker(daten.path() + "/datei");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("TAVREL_HOME", (daten.path() + "/datei/home").toLocal8Bit());
    QString fehler;
    EXPECT_FALSE(setupDataFolder(&fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(WindowDefaults, PutEveryWindowBack) {
    gt_cfg_type c;
    c.Fenster1_X = c.Fenster1_Y = c.Fenster1_Breite = c.Fenster1_Hoehe = 1;
    c.Fenster2_X = c.Fenster2_Y = c.Fenster3_X = c.Fenster3_Y = 1;
    c.Fenster4_X = c.Fenster4_Y = c.Fenster5_X = c.Fenster5_Y = 1;
    c.schwierigkeit = 1;
    setDefaultWindowPositions(c);
    gt_cfg_type erwartet;
    erwartet.schwierigkeit = 1;
    EXPECT_EQ(c, erwartet);
}
