// The running game's state: the new-game set-up, the reset to a fresh program, the copy an
// analysis gets and what it hands back.

#include "model/spielstand.h"

#include <gtest/gtest.h>

#include "model/spielzuege.h"

namespace {

class SpielstandTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameState(); }
    void TearDown() override { resetGameState(); }

    // A game in the middle: moves made and taken back, rights used, limits and flags set.
    static void mitten() {
        gv_Stellung = gc_Grundstellung;
        gv_Stellung[55] = DAME;
        gv_history.assign(7, HistoryEintrag{});
        gv_max_history = 6;
        gv_zaehler_history = 5;
        gv_rochade_posG_offen = gv_rochade_negK_offen = false;
        gv_rochade_posK_offen = gv_rochade_negG_offen = true;
        gv_rochade_pos_erledigt = gv_rochade_neg_erledigt = true;
        gv_WandlungsFigur = TURM;
        gv_Grenze1_Hochschalten = gv_Grenze2_Hochschalten = 1;
        gv_Figuren_versetzt = true;
        gv_MaterialUnten = gv_MaterialOben = 77;
        gv_Runde = 4;
        gv_Hinweis = "Hinweis";
        gv_ECOText = "A00";
        gv_IdxZuege = 3;
        gv_Zuege[0].Von = 85;
        gv_mensch_hat_weiss = false;
        gv_cfg.Hash = false;
        gv_cfg.NameMensch = "Anna";
        gv_lernen = 2;
        gv_fehler_HTML_werte = true;
        gv_Eroeffnungsbuch = {1, 'B', '0', '0', 'C', '6', '0', 85};
    }
};

}  // namespace

TEST_F(SpielstandTest, ANewGameFromTheStartPositionFollowsTheOrientationAndTheConfiguration) {
    struct Fall {
        bool weissUnten;
        bool hash;
        int grenze;
        int grenze1;
        int grenze2;
    };
    for (const Fall& f : {Fall{true, true, 5000, 5000, 850}, Fall{false, true, 1234, 1234, 210},
                          Fall{true, false, 1234, 987, 168}, Fall{false, false, 9000, 7200, 1224}}) {
        SCOPED_TRACE(f.grenze);
        mitten();
        gv_mensch_hat_weiss = f.weissUnten;
        gv_cfg.Hash = f.hash;
        gv_cfg.GrenzeHochschal = f.grenze;
        setUpNewGame(true);
        EXPECT_EQ(gv_Stellung, startPosition(f.weissUnten));
        EXPECT_EQ(gv_Stellung[f.weissUnten ? 95 : 94], -KOENIG);
        EXPECT_FALSE(gv_Figuren_versetzt);
        EXPECT_TRUE(gv_rochade_posG_offen && gv_rochade_posK_offen && gv_rochade_negG_offen &&
                    gv_rochade_negK_offen);
        EXPECT_FALSE(gv_rochade_pos_erledigt || gv_rochade_neg_erledigt);
        EXPECT_EQ(gv_zaehler_history, 0);
        EXPECT_EQ(gv_WandlungsFigur, DAME);
        EXPECT_EQ(gv_Grenze1_Hochschalten, f.grenze1);
        EXPECT_EQ(gv_Grenze2_Hochschalten, f.grenze2);
        // The history stays for the caller: the new game's first move overwrites it.
        EXPECT_EQ(gv_history.size(), 7u);
    }
}

TEST_F(SpielstandTest, ANewGameFromASetUpPositionKeepsThePositionAndItsRights) {
    mitten();
    const Stellung vorher = gv_Stellung;
    setUpNewGame(false);
    EXPECT_EQ(gv_Stellung, vorher);
    EXPECT_TRUE(gv_Figuren_versetzt);
    EXPECT_FALSE(gv_rochade_posG_offen);
    EXPECT_TRUE(gv_rochade_posK_offen);
    EXPECT_FALSE(gv_rochade_pos_erledigt || gv_rochade_neg_erledigt);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_EQ(gv_WandlungsFigur, DAME);
    EXPECT_EQ(gv_Grenze1_Hochschalten, 4000);  // the default 5000, four fifths without the table
}

TEST_F(SpielstandTest, ResetGivesTheStateOfAFreshlyStartedProgram) {
    const QString ordner = gv_appl_path;
    mitten();
    resetGameState();
    EXPECT_EQ(gv_Stellung, Stellung{});
    EXPECT_EQ(gv_IdxZuege, 0);
    EXPECT_EQ(gv_Zuege[0].Von, 0);
    EXPECT_TRUE(gv_history.empty());
    EXPECT_EQ(gv_max_history, -1);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_EQ(gv_MaterialUnten, 0);
    EXPECT_EQ(gv_MaterialOben, 0);
    EXPECT_TRUE(gv_ECOText.isEmpty());
    EXPECT_EQ(gv_Runde, 0);
    EXPECT_EQ(gv_WandlungsFigur, DAME);
    EXPECT_EQ(gv_Grenze1_Hochschalten, 0);
    EXPECT_EQ(gv_Grenze2_Hochschalten, 0);
    EXPECT_FALSE(gv_rochade_posG_offen || gv_rochade_posK_offen || gv_rochade_negG_offen ||
                 gv_rochade_negK_offen || gv_rochade_pos_erledigt || gv_rochade_neg_erledigt);
    EXPECT_TRUE(gv_mensch_hat_weiss);
    EXPECT_FALSE(gv_Figuren_versetzt);
    EXPECT_TRUE(gv_Hinweis.isEmpty());
    EXPECT_TRUE(gv_cfg.Hash);
    EXPECT_EQ(gv_cfg.NameMensch, "Mensch");
    EXPECT_EQ(gv_lernen, 0);
    EXPECT_FALSE(gv_fehler_HTML_werte);
    EXPECT_TRUE(gv_Eroeffnungsbuch.empty());
    EXPECT_EQ(gv_appl_path, ordner);  // set once by the start
}

TEST_F(SpielstandTest, TheSnapshotIsACopyAndTheResultComesBackIntoTheGame) {
    mitten();
    const GameSnapshot s = snapshotOfGame();
    // Later changes of the game do not reach the copy.
    gv_history[0].Von = 85;
    gv_rochade_posK_offen = false;
    gv_Eroeffnungsbuch[1] = 'X';
    EXPECT_EQ(s.History.size(), 7u);
    EXPECT_EQ(s.History[0].Von, 0);
    EXPECT_EQ(s.ZaehlerHistory, 5);
    EXPECT_TRUE(s.Rochade.posK);
    EXPECT_FALSE(s.Rochade.posG);
    EXPECT_TRUE(s.Rochade.posErledigt);
    EXPECT_TRUE(s.FigurenVersetzt);
    EXPECT_EQ(s.Grenze1Hochschalten, 1);
    EXPECT_EQ(s.Runde, 4);
    EXPECT_FALSE(s.MenschHatWeiss);
    EXPECT_EQ(s.Brett[55], DAME);
    EXPECT_EQ(s.Eroeffnungsbuch[1], 'B');

    // Material alone, then with the head of the analysis's book: only the two ECO slots.
    storeAnalysisResult(600, 1800);
    EXPECT_EQ(gv_MaterialUnten, 600);
    EXPECT_EQ(gv_MaterialOben, 1800);
    EXPECT_EQ(gv_Eroeffnungsbuch[1], 'X');
    const std::vector<uint8_t> kopf{9, 'C', '2', '0', 'C', '4', '0'};
    storeAnalysisResult(10800, 10800, &kopf);
    EXPECT_EQ(gv_Eroeffnungsbuch, (std::vector<uint8_t>{1, 'C', '2', '0', 'C', '4', '0', 85}));
    // A book without its head takes nothing.
    gv_Eroeffnungsbuch = {1, 2};
    storeAnalysisResult(0, 0, &kopf);
    EXPECT_EQ(gv_Eroeffnungsbuch, (std::vector<uint8_t>{1, 2}));
}
