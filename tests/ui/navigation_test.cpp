// History navigation on whole games: take-back and forward restore position, castling rights and
// history; pairs against the computer, single half-moves between two persons; the hint case, the
// protocol jump and the rules behind them.

#include <gtest/gtest.h>
#include <QListWidget>

#include <vector>

#include "spiel_fixture.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/navigationsregeln.h"

namespace {

using spiel_test::BrettSpielTest;
using spiel_test::feld;

struct Stand {
    Stellung stellung;
    std::array<bool, 6> rochade{};
    int epFeld = 0;
};

Stand jetzt(const TFormMain& f) {
    return {gv_Stellung,
            {gv_rochade_posG_offen, gv_rochade_posK_offen, gv_rochade_negG_offen, gv_rochade_negK_offen,
             gv_rochade_pos_erledigt, gv_rochade_neg_erledigt},
            f.vEPFeld};
}

void gleich(const Stand& a, const Stand& b, int schritt) {
    EXPECT_TRUE(a.stellung == b.stellung) << "half-move " << schritt;
    EXPECT_EQ(a.rochade, b.rochade) << "half-move " << schritt;
    EXPECT_EQ(a.epFeld, b.epFeld) << "half-move " << schritt;
}

bool gleicheHistorie(const typ_history& a, const typ_history& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        const HistoryEintrag &x = a[i], &y = b[i];
        if (x.Von != y.Von || x.Nach != y.Nach || x.Geschlagen != y.Geschlagen || x.Status != y.Status ||
            x.Unten != y.Unten || x.Rochade != y.Rochade || x.Figur != y.Figur) {
            return false;
        }
    }
    return true;
}

struct Partie {
    const char* name;
    bool weissUnten;
    std::vector<const char*> zuege;
};

const Partie partien[] = {
    {"castling both sides",
     true,
     {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "f8c5", "e1g1", "g8f6", "d2d3", "e8g8", "c1g5", "d7d6"}},
    {"en passant and captures", true, {"e2e4", "a7a6", "e4e5", "d7d5", "e5d6", "c7d6", "d1g4", "c8g4"}},
    {"long castling, black at the bottom",
     false,
     {"d2d4", "d7d5", "b1c3", "b8c6", "c1f4", "c8f5", "d1d2", "d8d7", "e1c1", "e8c8", "f4c7", "d7c7"}},
};

class NavigationTest : public BrettSpielTest {};

TEST_F(NavigationTest, TwoPersonsStepBackAndForwardOneHalfMoveRestoringEverything) {
    for (const Partie& p : partien) {
        SCOPED_TRACE(p.name);
        neuesSpiel(p.weissUnten, Spielmodus::MenschGegenMensch);
        ASSERT_EQ(gv_mensch_hat_weiss, p.weissUnten);
        std::vector<Stand> staende{jetzt(*haupt)};
        for (const char* zug : p.zuege) {
            ziehe(zug);
            ASSERT_TRUE(warteAufZug());
            staende.push_back(jetzt(*haupt));
        }
        const typ_history gespielt = gv_history;
        const int max = gv_max_history;
        const int n = static_cast<int>(p.zuege.size());
        ASSERT_EQ(gv_zaehler_history, n);
        for (int z = n - 1; z >= 0; --z) {
            haupt->ToolButton_ZugZurueckClick();
            ASSERT_EQ(gv_zaehler_history, z);
            gleich(jetzt(*haupt), staende[z], z);
        }
        haupt->ToolButton_ZugZurueckClick();  // nothing left to take back
        EXPECT_EQ(gv_zaehler_history, 0);
        for (int z = 1; z <= n; ++z) {
            haupt->ZugVor_History();
            ASSERT_EQ(gv_zaehler_history, z);
            gleich(jetzt(*haupt), staende[z], z);
        }
        haupt->ZugVor_History();  // nothing ahead
        EXPECT_EQ(gv_zaehler_history, n);
        EXPECT_TRUE(gleicheHistorie(gv_history, gespielt));
        EXPECT_EQ(gv_max_history, max);
        // The game goes on from the restored position.
        ASSERT_TRUE(warteAufZug());
        ASSERT_FALSE(haupt->PSpielEnde);
        EXPECT_GT(Brett::ListenEnde(brett->ErlaubteZuege), 0);
    }
}

TEST_F(NavigationTest, AgainstTheComputerTakeBackAndForwardMoveInPairs) {
    for (const bool weissUnten : {true, false}) {
        SCOPED_TRACE(weissUnten ? "white at the bottom" : "black at the bottom");
        neuesSpiel(weissUnten);
        ASSERT_TRUE(warteAufZug());
        const int start = gv_zaehler_history;  // 1 when the computer began
        const Stand anfang = jetzt(*haupt);
        ziehe(weissUnten ? "e2e4" : "e7e5");
        ASSERT_TRUE(warteAufZug());
        ASSERT_EQ(gv_zaehler_history, start + 2);
        const Stand nachAntwort = jetzt(*haupt);
        haupt->ToolButton_ZugZurueckClick();
        EXPECT_EQ(gv_zaehler_history, start);
        gleich(jetzt(*haupt), anfang, start);
        haupt->ZugVor_History();
        EXPECT_EQ(gv_zaehler_history, start + 2);
        gleich(jetzt(*haupt), nachAntwort, start + 2);
        // The run back keeps the first move of a game the computer began.
        ASSERT_TRUE(warteAufZug());
        haupt->AndenAnfang1Click();
        for (int i = 0; i < 5; ++i) {
            haupt->Timer_ZugAutoTimer();
        }
        EXPECT_FALSE(haupt->ZugAutoZurueck);
        EXPECT_EQ(gv_zaehler_history, start);
    }
}

TEST_F(NavigationTest, WithOnlyThePersonsOwnMoveAheadForwardColoursItsSquaresInstead) {
    neuesSpiel(true);
    ziehe("e2e4");
    ASSERT_TRUE(warteAufZug());
    ziehe("d2d4");
    // The computer's calculation is stopped: the take-back removes the person's move only.
    haupt->PTermAnalyseMain = true;
    haupt->ToolButton_ZugZurueckClick();
    haupt->PTermAnalyseMain = false;
    ASSERT_EQ(gv_zaehler_history, 2);
    ASSERT_EQ(gv_max_history, 2);
    const Stellung vorher = gv_Stellung;
    haupt->ZugVor_History();
    EXPECT_EQ(gv_zaehler_history, 2);
    EXPECT_TRUE(gv_Stellung == vorher);
    EXPECT_EQ(brett->MarkLetzterZugVon.Feld, feld("d2", true));
    EXPECT_EQ(brett->MarkLetzterZugNach.Feld, feld("d4", true));
    EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
}

TEST_F(NavigationTest, AJumpToAProtocolLineLandsOnItsHalfMoveAndBelowTheLastLineChangesNothing) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    for (const char* zug : {"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}) {
        ziehe(zug);
        ASSERT_TRUE(warteAufZug());
    }
    const Stellung ende = gv_Stellung;
    haupt->LB_Meldungen->setCurrentRow(haupt->vProtokollIndex[1]);
    haupt->LB_MeldungenClick();
    EXPECT_EQ(gv_zaehler_history, 2);
    EXPECT_EQ(haupt->ZugAutoZaehler, 0);
    ASSERT_TRUE(warteAufZug());
    haupt->LB_Meldungen->setCurrentRow(haupt->vProtokollIndex[4]);
    haupt->LB_MeldungenClick();
    // Forward stops just before the clicked half-move.
    EXPECT_EQ(gv_zaehler_history, 4);
    ASSERT_TRUE(warteAufZug());
    haupt->ZugVor_History();
    EXPECT_TRUE(gv_Stellung == ende);
    ASSERT_TRUE(warteAufZug());
    haupt->LB_Meldungen->setCurrentRow(haupt->LB_Meldungen->count() - 1);
    if (haupt->LB_Meldungen->currentRow() > haupt->vProtokollIndex[4]) {
        haupt->LB_MeldungenClick();
        EXPECT_EQ(gv_zaehler_history, 5);
    }
}

TEST_F(NavigationTest, AutomaticRunsGoToTheStartAndTheEndAndStopEndsThem) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    for (const char* zug : {"e2e4", "e7e5", "g1f3", "b8c6"}) {
        ziehe(zug);
        ASSERT_TRUE(warteAufZug());
    }
    haupt->AndenAnfang1Click();
    EXPECT_TRUE(haupt->ZugAutoZurueck);
    for (int i = 0; i < 10 && haupt->ZugAutoZurueck; ++i) {
        haupt->Timer_ZugAutoTimer();
    }
    EXPECT_FALSE(haupt->ZugAutoZurueck);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_TRUE(gv_Stellung == gc_Grundstellung);
    haupt->ToolButton_EndeClick();
    haupt->Timer_ZugAutoTimer();
    EXPECT_EQ(gv_zaehler_history, 1);
    haupt->ToolButton_StopClick();
    EXPECT_FALSE(haupt->ZugAutoVor);
    EXPECT_EQ(haupt->ZugAutoZaehler, 0);
    haupt->Timer_ZugAutoTimer();
    EXPECT_EQ(gv_zaehler_history, 1);
}

TEST(NavigationsRegeln, BlinkingByStepCount) {
    const std::pair<int, int> faelle[] = {{-1, 0}, {0, 2}, {4, 2}, {5, 1}, {1000, 1}, {1001, 0}};
    for (const auto& [zaehler, blinken] : faelle) {
        EXPECT_EQ(Navigation::BlinkAnzahl(zaehler), blinken) << zaehler;
    }
}

TEST(NavigationsRegeln, SingleStepCases) {
    typ_history h(3);
    h[0].Unten = 1;
    h[1].Unten = 0;
    h[2].Unten = 1;
    EXPECT_FALSE(Navigation::EinzelSchritt(false, false, 2, h, 0));
    EXPECT_TRUE(Navigation::EinzelSchritt(true, false, 2, h, 0));
    EXPECT_FALSE(Navigation::EinzelSchritt(true, true, 2, h, 0));
    EXPECT_TRUE(Navigation::EinzelSchritt(false, false, 1, h, 0));
    EXPECT_TRUE(Navigation::EinzelSchritt(false, false, 3, h, 0));
    EXPECT_TRUE(Navigation::EinzelSchritt(false, false, 2, h, Spielmodus::MenschGegenMensch));
}

TEST(NavigationsRegeln, ProtocolTarget) {
    const std::vector<int> index{3, 4, 6, 7};
    EXPECT_EQ(Navigation::ProtokollZiel(index, 3, 0), 0);
    EXPECT_EQ(Navigation::ProtokollZiel(index, 3, 5), 2);
    EXPECT_EQ(Navigation::ProtokollZiel(index, 3, 7), 3);
    EXPECT_EQ(Navigation::ProtokollZiel(index, 3, 8), -1);
    EXPECT_EQ(Navigation::ProtokollZiel(index, 1, 6), -1);
}

TEST(NavigationsRegeln, SideToMoveFollowsTheLastHalfMoveOnTheBoard) {
    // The bottom side begins; the closing entry of a mate (from-square 0) is no move.
    typ_history h(4);
    const int von[] = {85, 35, 84, 0};
    const int unten[] = {1, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        h[i].Von = static_cast<int16_t>(von[i]);
        h[i].Unten = static_cast<int16_t>(unten[i]);
    }
    EXPECT_FALSE(Navigation::ObenAmZug(h, 0, false));
    EXPECT_TRUE(Navigation::ObenAmZug(h, 0, true));
    EXPECT_TRUE(Navigation::ObenAmZug(h, 1, false));
    EXPECT_FALSE(Navigation::ObenAmZug(h, 2, true));
    EXPECT_TRUE(Navigation::ObenAmZug(h, 3, false));
    EXPECT_TRUE(Navigation::ObenAmZug(h, 4, false));
    EXPECT_TRUE(Navigation::ObenAmZug(h, 9, false));  // a count beyond the entries
}

}  // namespace
