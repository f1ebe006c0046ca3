#include "engine/lernen.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "engine_test_support.h"
#include "model/bewertungsgewichte.h"
#include "model/meldung.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "support/meldung_recorder.h"

namespace {

class LernenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        gv_appl_path = ordner.path() + '/';
        Bewertungsgewichte = gc_BewertungsgewichteStandard;
        gv_history.clear();
        gv_zaehler_history = 0;
        gv_max_history = -1;
        gv_mensch_hat_weiss = true;
        gv_Stellung = gc_Grundstellung;
    }
    void TearDown() override {
        Bewertungsgewichte = gc_BewertungsgewichteStandard;
        gv_history.clear();
        gv_zaehler_history = 0;
        gv_max_history = -1;
    }
    QString datei() const { return gv_appl_path + "Lernergebnisse.csv"; }
    QTemporaryDir ordner;
};

TEST_F(LernenTest, TheDefaultsGiveTheirTextForm) {
    EXPECT_EQ(TTools::LernParameterText(), "80_40_14_6_202_8_40_70_50_80_150_150_50_3");
}

TEST_F(LernenTest, TheCommandLineListSkipsItsSecondNumber) {
    TTools::LernParameterLesen("1_2_3_4_5_6_7_8_9_10_11_12_13_14_15");
    const std::pair<int, int> erwartet[] = {{6, 1},   {8, 3},   {9, 4},   {10, 5},  {11, 6},
                                            {13, 7},  {16, 8},  {17, 9},  {18, 10}, {19, 11},
                                            {20, 12}, {27, 13}, {32, 14}, {34, 15}};
    for (const auto& [gewicht, wert] : erwartet) {
        EXPECT_EQ(Gewicht(gewicht), wert) << gewicht;
    }
    for (const int unberuehrt : {1, 7, 12, 14, 15, 21, 26, 28, 33}) {
        EXPECT_EQ(Gewicht(unberuehrt), gc_BewertungsgewichteStandard[unberuehrt]) << unberuehrt;
    }
}

TEST_F(LernenTest, ShortListsBadNumbersAndExtremeValues) {
    TTools::LernParameterLesen("77");  // no "_": only weight 34
    EXPECT_EQ(Gewicht(34), 77);
    EXPECT_EQ(Gewicht(6), 80);

    Bewertungsgewichte = gc_BewertungsgewichteStandard;
    TTools::LernParameterLesen("");
    EXPECT_EQ(Bewertungsgewichte, gc_BewertungsgewichteStandard);

    // Reading stops at a piece that is no whole number; what was read before it stays.
    TTools::LernParameterLesen("11_0_12_x4_13_1");
    EXPECT_EQ(Gewicht(6), 11);
    EXPECT_EQ(Gewicht(8), 12);
    EXPECT_EQ(Gewicht(9), 14);
    EXPECT_EQ(Gewicht(34), 3);

    TTools::LernParameterLesen("1_0_1_1_2147483647_-2147483648_1_1_1_1_1_1_99999999999_1_1");
    EXPECT_EQ(Gewicht(10), TTools::LernWertMax);
    EXPECT_EQ(Gewicht(11), TTools::LernWertMin);
    EXPECT_EQ(Gewicht(27), TTools::LernWertMax);
}

// With the bounds the search's sums stay in range (the sanitizer build checks it): a depth-4
// search with check bonus, king approach and pressure levels at both extremes.
TEST_F(LernenTest, TheSearchRunsWithTheExtremeValuesAllowed) {
    engine_test::CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    const engine_test::Position p =
        engine_test::fromFen("r1b1k2r/pppp1ppp/2n2q2/2b1p3/2B1P1n1/3P1N2/PPP2PPP/RNBQ1RK1 w kq - 0 6");
    for (const int wert : {TTools::LernWertMax, TTools::LernWertMin}) {
        for (const int gewicht : TTools::LernGewichte) {
            Bewertungsgewichte[gewicht] = wert;
        }
        auto t = engine_test::engineFor(p);
        t->MaxTiefe = 4;
        t->Optimiere = true;
        t->Taktik = true;
        engine_test::Result r;
        t->Suche(p.obenAmZug, 0, r.druck, r.sinnlos, r.wert, r.patt, r.illegal, p.ep, -1);
        EXPECT_FALSE(r.illegal);
        EXPECT_GT(t->AnzahlZuege, 20);
    }
}

TEST_F(LernenTest, TheResultLineCountsMovesRatingAndMaterial) {
    gv_zaehler_history = 84;
    gv_history.assign(84, HistoryEintrag{});
    for (int i = 0; i < 84; ++i) {
        gv_history[i].Unten = static_cast<int16_t>(i % 2 == 0 ? 1 : 0);
        gv_history[i].Ausgangslage = static_cast<int16_t>(i % 2 == 0 ? 0 : 12);
    }
    gv_Stellung[88] = LEER;  // the bottom side is a pawn down (600)
    EXPECT_EQ(TTools::LernErgebnisZeile("1-0", snapshotOfGame()),
              "1;84;62;206;80_40_14_6_202_8_40_70_50_80_150_150_50_3");
    const std::pair<QString, int> codes[] = {{"", 0},     {"1-0", 1},  {"1/2-1/2", 2}, {"0-1", 3},
                                             {"F01", 10}, {"F02", 11}, {"*", 9}};
    for (const auto& [text, code] : codes) {
        EXPECT_EQ(TTools::LernErgebnisCode(text, true), code) << text.toStdString();
    }
    EXPECT_EQ(TTools::LernErgebnisCode("1-0", false), 3);
    EXPECT_EQ(TTools::LernErgebnisCode("0-1", false), 1);
    // No rated move: 50.
    gv_zaehler_history = 3;
    gv_Stellung = gc_Grundstellung;
    EXPECT_TRUE(TTools::LernErgebnisZeile("", snapshotOfGame()).startsWith("0;3;50;200;"));
}

TEST_F(LernenTest, ResultsAreAppendedLineByLineAndDebugOnlyTraces) {
    EXPECT_TRUE(TTools::LernErgebnis("DEBUG", snapshotOfGame()));
    EXPECT_FALSE(QFile::exists(datei()));
    EXPECT_EQ(TraceLog::instanz().kopie().first().section(' ', 1).toStdString(),
              "9;0;50;200;80_40_14_6_202_8_40_70_50_80_150_150_50_3");
    EXPECT_TRUE(TTools::LernErgebnis("1/2-1/2", snapshotOfGame()));
    EXPECT_TRUE(TTools::LernErgebnis("F01", snapshotOfGame()));
    QFile f(datei());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("2;0;50;200;80_40_14_6_202_8_40_70_50_80_150_150_50_3\r\n"
                                      "10;0;50;200;80_40_14_6_202_8_40_70_50_80_150_150_50_3\r\n"));
}

TEST_F(LernenTest, AFileThatCannotBeWrittenIsReported) {
    MeldungRecorder faenger;
    ASSERT_TRUE(QDir(ordner.path()).mkdir("Lernergebnisse.csv"));  // a folder in its place
    EXPECT_FALSE(TTools::LernErgebnis("1-0", snapshotOfGame()));
    ASSERT_FALSE(faenger.texts.isEmpty());
    EXPECT_TRUE(faenger.texts.last().startsWith("500 ")) << faenger.texts.last().toStdString();
}

}  // namespace
