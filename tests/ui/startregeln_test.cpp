// The start rules without a window: command line, version number, window positions, engine.

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "ui/mainwindow/startregeln.h"

TEST(Befehlszeile, LerneOnlyAsTheWholeFirstArgument) {
    struct Fall {
        QStringList argumente;
        bool lernen;
        const char* gewichte;
        const char* partie;
    };
    const Fall faelle[] = {
        {{}, false, "", ""},
        {{"lerne", "80_40_14"}, true, "80_40_14", ""},
        {{"LERNE", "1_2"}, true, "1_2", ""},
        {{"Lerne"}, true, "", ""},
        {{"/home/anna/lerne.pgn"}, false, "", "/home/anna/lerne.pgn"},
        {{"lernen.pgn", "x"}, false, "", "lernen.pgn"},
        {{"partie.pgn"}, false, "", "partie.pgn"},
    };
    for (const Fall& fall : faelle) {
        const Befehlszeile b = BefehlszeileAuswerten(fall.argumente);
        EXPECT_EQ(b.Lernen, fall.lernen) << fall.argumente.join(' ').toStdString();
        EXPECT_EQ(b.Gewichte.toStdString(), fall.gewichte);
        EXPECT_EQ(b.StartePartie.toStdString(), fall.partie);
    }
}

TEST(VersionsNummer, FirstThirdAndFourthCharacter) {
    const std::pair<const char*, int> faelle[] = {
        {"3.49", 349}, {"3.41", 341}, {"3.29", 329}, {"4.00", 400}, {"leer", 329},
        {"", 329},     {"3.", 3},     {"3.5", 35},   {"x.41", 329}, {"3.4a", 329},
    };
    for (auto [text, nummer] : faelle) {
        EXPECT_EQ(VersionsNummer(text), nummer) << text;
    }
    EXPECT_FALSE(GrenzeZuruecksetzen(341));
    EXPECT_FALSE(GrenzeZuruecksetzen(330));
    EXPECT_FALSE(GrenzeZuruecksetzen(399));
    EXPECT_TRUE(GrenzeZuruecksetzen(329));
    EXPECT_TRUE(GrenzeZuruecksetzen(400));
    EXPECT_TRUE(GrenzeZuruecksetzen(35));
}

TEST(Fensterpruefung, TitleBarMustLieOnAScreen) {
    const QList<QRect> zwei{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    struct Fall {
        QPoint pos;
        int breite;
        bool sichtbar;
    };
    const Fall faelle[] = {
        {{720, 20}, 341, true},    {{0, 0}, 702, true},
        {{1900, 500}, 341, true},                               // across both screens
        {{3000, 1000}, 341, true},                              // on the second screen
        {{3190, 10}, 341, false},                               // 10 pixels left on the second screen
        {{-100, 20}, 341, true},                                // the right part lies on the first screen
        {{-300, 20}, 341, false},                               // only 41 pixels are left
        {{-2000, 20}, 341, false},                              // a negative position far off
        {{100, -5}, 341, false},                                // the title bar's top is above the screen
        {{100, 1070}, 341, false},                              // only 10 pixels of it are on the screen
        {{100, 1040}, 341, true},  {{3000, 1010}, 341, false},  // below the smaller second screen
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(TitelleisteAufBildschirm(fall.pos, fall.breite, zwei), fall.sichtbar)
            << fall.pos.x() << "," << fall.pos.y();
    }
    EXPECT_FALSE(TitelleisteAufBildschirm({0, 0}, 341, {}));
}

TEST(Fensterpruefung, OneWindowOffTheScreenResetsAllFive) {
    const QList<QRect> bildschirm{QRect(0, 0, 1920, 1080)};
    gt_cfg_type cfg;
    cfg.Fenster1_X = 100;
    cfg.Fenster2_X = 50;
    cfg.Fenster3_Y = 300;
    EXPECT_TRUE(FensterPruefen(cfg, bildschirm));
    EXPECT_EQ(cfg.Fenster1_X, 100);

    const std::function<void(gt_cfg_type&)> hinaus[] = {
        [](gt_cfg_type& c) { c.Fenster1_Y = -2500; }, [](gt_cfg_type& c) { c.Fenster2_X = -2500; },
        [](gt_cfg_type& c) { c.Fenster3_X = 2900; },  [](gt_cfg_type& c) { c.Fenster4_Y = 2000; },
        [](gt_cfg_type& c) { c.Fenster5_X = -2500; },
    };
    for (const auto& verschieben : hinaus) {
        gt_cfg_type geaendert = cfg;
        verschieben(geaendert);
        EXPECT_FALSE(FensterPruefen(geaendert, bildschirm));
        EXPECT_EQ(geaendert.Fenster1_X, 720);
        EXPECT_EQ(geaendert.Fenster1_Y, 20);
        EXPECT_EQ(geaendert.Fenster1_Hoehe, 403);
        EXPECT_EQ(geaendert.Fenster2_X, 0);
        EXPECT_EQ(geaendert.Fenster3_Y, 250);
        EXPECT_EQ(geaendert.Fenster4_Y, 150);
        EXPECT_EQ(geaendert.Fenster5_X, 720);
    }
}

TEST(EngineAusfuehrbar, FirstWordNamesAnExecutableFile) {
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString programm = ordner.filePath("engine mit blank");
    const QString daten = ordner.filePath("daten.txt");
    for (const QString& name : {programm, daten}) {
        QFile datei(name);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write("#!/bin/sh\n");
    }
    QFile(programm).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(EngineAusfuehrbar('"' + programm + "\" -x 2"));
    EXPECT_TRUE(EngineAusfuehrbar("sh -c true"));    // found on PATH
    EXPECT_FALSE(EngineAusfuehrbar(daten));          // not executable
    EXPECT_FALSE(EngineAusfuehrbar(ordner.path()));  // a folder
    EXPECT_FALSE(EngineAusfuehrbar(ordner.filePath("fehlt") + " arg"));
    EXPECT_FALSE(EngineAusfuehrbar("C:\\Engines\\STOCKFISH.EXE"));
    EXPECT_FALSE(EngineAusfuehrbar(""));
    EXPECT_FALSE(EngineAusfuehrbar("   "));
}
