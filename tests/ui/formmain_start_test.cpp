// The main window's creation and showing: the configuration file, the version rule, the window
// check, the command line, the external engine, the quick-save file.

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <vector>

#include "engine/zufall.h"
#include "formmain_fixture.h"
#include "model/konfig.h"

using namespace formmain_test;

namespace {
class StartTest : public FensterTest {
protected:
    gt_cfg_type gespeichert() {
        const gt_cfg_type jetzt = gv_cfg;
        gv_cfg = gt_cfg_type{};
        EXPECT_TRUE(TTools::KonfigLesen());
        const gt_cfg_type gelesen = gv_cfg;
        gv_cfg = jetzt;
        return gelesen;
    }
    QByteArray dateiInhalt() {
        QFile datei(pfad("Schach-Konfig.cfg"));
        EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
        return datei.readAll();
    }
    // Replaces the Version line of the file (none: the line is dropped).
    void setzeVersion(const char* version) {
        QFile datei(pfad("Schach-Konfig.cfg"));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        QList<QByteArray> zeilen = datei.readAll().split('\n');
        datei.close();
        QByteArray neu;
        for (const QByteArray& zeile : zeilen) {
            if (zeile.startsWith("Version")) {
                if (version != nullptr) {
                    neu += QByteArray("Version : ") + version + "\r\n";
                }
            } else if (!zeile.isEmpty()) {
                neu += zeile + '\n';
            }
        }
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(neu);
    }
};
}  // namespace

TEST_F(StartTest, FirstStartWritesTheDefaultsAndShowsNoConfigurationError) {
    starte({}, false);
    ASSERT_TRUE(QFile::exists(pfad("Schach-Konfig.cfg")));
    const gt_cfg_type cfg = gespeichert();
    EXPECT_EQ(cfg.GrenzeHochschal, 5000);
    EXPECT_EQ(cfg.Fenster1_X, 720);
    EXPECT_EQ(gv_appl_path.toStdString(), (QDir(ordner.path()).absolutePath() + '/').toStdString());
    EXPECT_FALSE(fenster->isVisible());
    EXPECT_EQ(fenster->vSchwierigkeit, 3);
    EXPECT_TRUE(fenster->bPartieGesichert);
    EXPECT_TRUE(fenster->MI_Optimieren->isChecked());
    EXPECT_FALSE(fenster->Schnappschuss1->isVisible());
    EXPECT_TRUE(fenster->MI_Figurensatz2->isChecked());
    EXPECT_TRUE(fenster->MI_MarkiereLetztenZug->isChecked());
    EXPECT_FALSE(fenster->Timer_ZugAuto->isActive());  // enabled by the first new game
    EXPECT_EQ(gv_Eroeffnungsbuch.size(), 12728u);      // "Opening request" is on

    fenster->FormShow();
    for (const QString& zeile : protokoll()) {
        EXPECT_FALSE(zeile.startsWith("Fehler")) << zeile.toStdString();
    }
}

// The random term draws from the engine's source: each start seeds it from the clock, whatever
// state it was in, so that two games do not get the same terms.
TEST_F(StartTest, EachStartSeedsTheEngineRandomSourceFromTheClock) {
    konfiguriere([](gt_cfg_type& c) { c.Sprache = "English"; });
    RandomSource fest(7);
    std::vector<uint64_t> ungesaet;
    for (int i = 0; i < 4; ++i) {
        ungesaet.push_back(fest.Next());
    }
    std::vector<std::vector<uint64_t>> starts;
    for (int start = 0; start < 2; ++start) {
        EngineRandom().Seed(7);
        programm = std::make_unique<Programm>(QStringList{});
        std::vector<uint64_t> gezogen;
        for (int i = 0; i < 4; ++i) {
            gezogen.push_back(EngineRandom().Next());
        }
        EXPECT_NE(gezogen, ungesaet) << start;
        starts.push_back(gezogen);
        programm.reset();
    }
    EXPECT_NE(starts[0], starts[1]);
    // A test seeds it for a reproducible run.
    EngineRandom().Seed(7);
    EXPECT_EQ(EngineRandom().Next(), ungesaet[0]);
}

TEST_F(StartTest, VersionRuleResetsTheLimitOutsideThreeThirtyToThreeNinetyNine) {
    struct Fall {
        const char* version;  // nullptr: no Version line
        int grenze;
    };
    const Fall faelle[] = {{"3.41", 7000}, {"3.29", 5000}, {"4.00", 5000}, {nullptr, 5000}, {"x", 5000}};
    for (const Fall& fall : faelle) {
        konfiguriere([](gt_cfg_type& c) {
            c.GrenzeHochschal = 7000;
            c.Sprache = "German";
        });
        setzeVersion(fall.version);
        starte({}, false);
        const char* name = fall.version ? fall.version : "none";
        EXPECT_EQ(gv_cfg.GrenzeHochschal, fall.grenze) << name;
        const gt_cfg_type cfg = gespeichert();
        EXPECT_EQ(cfg.version.toStdString(), "3.49") << name;
        EXPECT_EQ(cfg.GrenzeHochschal, fall.grenze) << name;
        programm.reset();
    }
}

TEST_F(StartTest, CurrentVersionLeavesTheFileAsItIs) {
    konfiguriere([](gt_cfg_type& c) { c.Sprache = "English"; });
    const QByteArray vorher = dateiInhalt();
    const QDateTime zeit = QFileInfo(pfad("Schach-Konfig.cfg")).lastModified();
    starte({}, false);
    EXPECT_EQ(dateiInhalt(), vorher);
    EXPECT_EQ(QFileInfo(pfad("Schach-Konfig.cfg")).lastModified(), zeit);
    EXPECT_EQ(fenster->windowTitle().toStdString(), "Tavrel 3.49");
}

TEST_F(StartTest, OneStoredWindowOffTheScreenResetsAllFiveWithoutWriting) {
    const QRect bildschirm = QGuiApplication::primaryScreen()->geometry();
    konfiguriere([&](gt_cfg_type& c) {
        c.Fenster1_X = 10;
        c.Fenster1_Y = 10;
        c.Fenster2_X = 20;
        c.Fenster4_Y = 30;
        c.Fenster5_X = -(bildschirm.width() + 500);
    });
    const QByteArray vorher = dateiInhalt();
    starte({}, false);
    EXPECT_EQ(gv_cfg.Fenster1_X, 720);
    EXPECT_EQ(gv_cfg.Fenster1_Y, 20);
    EXPECT_EQ(gv_cfg.Fenster2_X, 0);
    EXPECT_EQ(gv_cfg.Fenster4_Y, 150);
    EXPECT_EQ(gv_cfg.Fenster5_X, 720);
    EXPECT_EQ(dateiInhalt(), vorher);

    programm.reset();
    konfiguriere([](gt_cfg_type& c) {
        c.Fenster1_X = 10;
        c.Fenster2_X = 20;
    });
    starte({}, false);
    EXPECT_EQ(gv_cfg.Fenster1_X, 10);
    EXPECT_EQ(gv_cfg.Fenster2_X, 20);
}

TEST_F(StartTest, CommandLineLearningModeOrGameFile) {
    starte({"lerne", "80_40_14_6_202_8_40_70_50_80_150_150_50_3"}, false);
    EXPECT_EQ(gv_lernen, 1);
    EXPECT_TRUE(fenster->v_StartePartie.isEmpty());
    programm.reset();

    starte({"/tmp/lerne/partie.pgn"}, false);
    EXPECT_EQ(gv_lernen, 0);
    EXPECT_EQ(fenster->v_StartePartie.toStdString(), "/tmp/lerne/partie.pgn");

    // The game file is opened at the first turn of the person instead of the legal moves.
    fenster->FormShow();
    marke();
    ticks(2);
    EXPECT_EQ(spurZahl("Spielladen /tmp/lerne/partie.pgn"), 1);
    EXPECT_TRUE(fenster->v_StartePartie.isEmpty());
    EXPECT_EQ(steuerung->gestartet.load(), 0);
}

TEST_F(StartTest, EngineItemsOnlyWhenTheEngineIsAnExecutable) {
    konfiguriere([](gt_cfg_type& c) {
        c.UCI_Laeuft = true;
        c.UCI_Name = "Fisch";
        c.UCI_File_Name = "C:\\Engines\\fisch.EXE";
    });
    starte({}, false);
    EXPECT_FALSE(fenster->MI_MenschUCI->isVisible());
    EXPECT_FALSE(gv_cfg.UCI_Laeuft);
    EXPECT_TRUE(fenster->bKonfigGeaendert);
    fenster->MI_BeendenClick();
    EXPECT_FALSE(gespeichert().UCI_Laeuft);  // written at exit
    programm.reset();

    konfiguriere([](gt_cfg_type& c) {
        c.UCI_Laeuft = true;
        c.UCI_Name = "Fisch";
        c.UCI_File_Name = "sh -c true";
    });
    starte({}, false);
    EXPECT_TRUE(fenster->MI_MenschUCI->isVisible());
    EXPECT_TRUE(fenster->PMI_MenschUCI->isVisible());
    EXPECT_EQ(fenster->MI_UCI->text().toStdString(), "Fisch gegen Tavrel");
    EXPECT_TRUE(gv_cfg.UCI_Laeuft);
    EXPECT_FALSE(fenster->bKonfigGeaendert);
}

TEST_F(StartTest, QuickLoadOnlyWithTheQuickSaveFileInTheDataFolder) {
    starte({}, false);
    EXPECT_FALSE(fenster->Spielladenschnell1->isEnabled());
    EXPECT_FALSE(fenster->ToolButton_LadenSchnell->isEnabled());
    EXPECT_FALSE(fenster->PMI_Laden->isEnabled());
    programm.reset();

    QFile datei(pfad("Tavrel.pgn"));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    gv_appl_path.clear();  // the data folder is found before its first use
    starte({}, false);
    EXPECT_TRUE(fenster->Spielladenschnell1->isEnabled());
    EXPECT_TRUE(fenster->ToolButton_LadenSchnell->isEnabled());
}

TEST_F(StartTest, FirstShowingPlacesTheWindowAndStartsTheGameOnce) {
    konfiguriere([](gt_cfg_type& c) {
        c.Fenster1_X = 30;
        c.Fenster1_Y = 40;
        c.Fenster1_Breite = 580;
        c.Fenster1_Hoehe = 500;
    });
    starte();
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_EQ(fenster->pos(), QPoint(30, 40));
    EXPECT_EQ(fenster->size(), QSize(580, 500));
    EXPECT_EQ(gv_Runde, 1);
    EXPECT_TRUE(fenster->MI_Mensch_faengt_an->isChecked());
    EXPECT_TRUE(fenster->Timer_ZugAuto->isActive());

    // Shown again while visible (the language window's choice does that): nothing restarts.
    fenster->PStartMenschBerechnung = 1;
    fenster->FormShow();
    programm->FrmLg->BitBtn_English->click();
    EXPECT_EQ(gv_Runde, 1);
    EXPECT_EQ(fenster->PStartMenschBerechnung, 1);
    EXPECT_TRUE(fenster->isVisible());
}

TEST_F(StartTest, LanguageWindowShowsTheMainWindowOnItsFirstTick) {
    konfiguriere([](gt_cfg_type& c) { c.Sprache = "German"; });
    programm = std::make_unique<Programm>(QStringList{});
    fenster = programm->FormMain.get();
    fenster->setTicksVonHand(true);
    programm->FrmLg->FormShow();
    programm->FrmLg->Timer1Timer();
    EXPECT_FALSE(programm->FrmLg->isVisible());
    EXPECT_TRUE(fenster->isVisible());
    EXPECT_TRUE(programm->FormBrett->isVisible());
    EXPECT_EQ(gv_Runde, 1);
    EXPECT_EQ(fenster->PStartMenschBerechnung, 2);
}
