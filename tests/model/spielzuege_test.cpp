#include "model/spielzuege.h"
#include "model/spielstand.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// An empty board with its frame.
Stellung leer() {
    Stellung s;
    s.Feld.fill(RAND);
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld))
            s[feld] = LEER;
    }
    return s;
}

Stellung mit(std::map<int, int> figuren) {
    Stellung s = leer();
    for (const auto& [feld, code] : figuren)
        s[feld] = code;
    return s;
}

ZugEintrag zug(int von, int nach, uint16_t status = 0) {
    ZugEintrag z;
    z.Von = static_cast<int16_t>(von);
    z.Nach = static_cast<int16_t>(nach);
    z.Status = status;
    return z;
}

Zugliste liste(const ZugEintrag& z) {
    Zugliste l;
    l[0] = z;
    return l;
}

class SpielzuegeTest : public ::testing::Test {
protected:
    void SetUp() override { zuruecksetzen(); }
    void TearDown() override { zuruecksetzen(); }
    static void zuruecksetzen() {
        gv_history.clear();
        gv_max_history = -1;
        gv_zaehler_history = 0;
        gv_WandlungsFigur = DAME;
        gv_mensch_hat_weiss = true;
        TTools::setCastlingStateOfGame({true, true, true, true, false, false});
        gv_Stellung = gc_Grundstellung;
    }
    // Makes and records the move as the game does.
    static void merken(Stellung& s, int von, int nach, uint16_t status = 0, int16_t wert = 0) {
        const bool oben = s[von] > 0;
        TTools::ZugMerken(s, liste(zug(von, nach, status)), wert, oben, 0);
    }
};

TEST_F(SpielzuegeTest, MakeAndTakeBackSpecialMoves) {
    struct Fall {
        const char* name;
        std::map<int, int> vorher;
        ZugEintrag zug;
        int wandlung;
        std::map<int, int> nachher;  // squares that change
    };
    const std::vector<Fall> faelle{
        {"bottom short, white bottom",
         {{95, -KOENIG}, {98, -TURM}},
         zug(95, 97, ST_ROCHADE),
         DAME,
         {{95, 0}, {98, 0}, {97, -KOENIG}, {96, -TURM}}},
        {"bottom long, white bottom",
         {{95, -KOENIG}, {91, -TURM}},
         zug(95, 93, ST_ROCHADE),
         DAME,
         {{95, 0}, {91, 0}, {93, -KOENIG}, {94, -TURM}}},
        {"top short, white bottom",
         {{25, KOENIG}, {28, TURM}},
         zug(25, 27, ST_ROCHADE),
         DAME,
         {{25, 0}, {28, 0}, {27, KOENIG}, {26, TURM}}},
        {"top long, white bottom",
         {{25, KOENIG}, {21, TURM}},
         zug(25, 23, ST_ROCHADE),
         DAME,
         {{25, 0}, {21, 0}, {23, KOENIG}, {24, TURM}}},
        {"bottom short, turned",
         {{94, -KOENIG}, {91, -TURM}},
         zug(94, 92, ST_ROCHADE),
         DAME,
         {{94, 0}, {91, 0}, {92, -KOENIG}, {93, -TURM}}},
        {"bottom long, turned",
         {{94, -KOENIG}, {98, -TURM}},
         zug(94, 96, ST_ROCHADE),
         DAME,
         {{94, 0}, {98, 0}, {96, -KOENIG}, {95, -TURM}}},
        {"top long, turned",
         {{24, KOENIG}, {28, TURM}},
         zug(24, 26, ST_ROCHADE),
         DAME,
         {{24, 0}, {28, 0}, {26, KOENIG}, {25, TURM}}},
        {"bottom en passant",
         {{54, -BAUER}, {53, BAUER}},
         zug(54, 43, ST_EN_PASSANT),
         DAME,
         {{54, 0}, {53, 0}, {43, -BAUER}}},
        {"top en passant",
         {{65, BAUER}, {66, -BAUER}},
         zug(65, 76, ST_EN_PASSANT),
         DAME,
         {{65, 0}, {66, 0}, {76, BAUER}}},
        {"bottom promotion to a knight",
         {{32, -BAUER}},
         zug(32, 22, ST_WANDLUNG),
         SPRINGER,
         {{32, 0}, {22, -SPRINGER}}},
        {"top capture-promotion with check",
         {{87, BAUER}, {98, -TURM}},
         zug(87, 98, ST_WANDLUNG | ST_SCHACH),
         DAME,
         {{87, 0}, {98, DAME}}},
        {"plain capture", {{55, -DAME}, {25, KOENIG}}, zug(55, 25), DAME, {{55, 0}, {25, -DAME}}},
    };
    for (const Fall& f : faelle) {
        const Stellung vorher = mit(f.vorher);
        Stellung s = vorher;
        const int geschlagen = (f.zug.Status & ST_EN_PASSANT) ? 0 : s[f.zug.Nach];
        TTools::ZugSetzen(s, f.zug, f.wandlung);
        Stellung erwartet = vorher;
        for (const auto& [feld, code] : f.nachher)
            erwartet[feld] = code;
        EXPECT_EQ(s, erwartet) << f.name;
        TTools::ZugZuruecksetzen(s, f.zug, geschlagen);
        EXPECT_EQ(s, vorher) << f.name;
    }
}

TEST_F(SpielzuegeTest, ChosenPromotionPieceCountsForOneMoveOnly) {
    Stellung s = mit({{32, -BAUER}, {37, -BAUER}, {95, -KOENIG}, {25, KOENIG}});
    gv_WandlungsFigur = SPRINGER;
    merken(s, 32, 22, ST_WANDLUNG);
    EXPECT_EQ(s[22], -SPRINGER);
    EXPECT_EQ(gv_history[0].WandlungsFigur, SPRINGER);
    EXPECT_EQ(gv_history[0].Figur, -BAUER);
    EXPECT_EQ(gv_WandlungsFigur, DAME);

    merken(s, 25, 26);
    merken(s, 37, 27, ST_WANDLUNG);
    EXPECT_EQ(s[27], -DAME);
    EXPECT_EQ(gv_history[2].WandlungsFigur, DAME);

    // The list form used by navigation also sets the piece back.
    gv_WandlungsFigur = TURM;
    Stellung t = mit({{32, -BAUER}});
    TTools::ZugSetzen(t, liste(zug(32, 22, ST_WANDLUNG)), 0);
    EXPECT_EQ(t[22], -TURM);
    EXPECT_EQ(gv_WandlungsFigur, DAME);
    TTools::ZugZuruecksetzen(t, liste(zug(32, 22, ST_WANDLUNG)), 0, 0);
    EXPECT_EQ(t[32], -BAUER);
}

// The history's check mark comes from the position after the move, whatever the list said: the
// list tests a promotion as a queen and misses a check discovered by en passant.
TEST_F(SpielzuegeTest, CheckMarkFollowsThePositionAfterTheMove) {
    struct Fall {
        const char* name;
        std::map<int, int> figuren;
        int von, nach;
        uint16_t status;
        int wandlung;
        bool schach;
    };
    const Fall faelle[] = {
        {"knight promotion, queen would check",
         {{32, -BAUER}, {24, KOENIG}, {95, -KOENIG}},
         32,
         22,
         ST_WANDLUNG | ST_SCHACH,
         SPRINGER,
         false},
        {"knight promotion gives check",
         {{32, -BAUER}, {43, KOENIG}, {95, -KOENIG}},
         32,
         22,
         ST_WANDLUNG,
         SPRINGER,
         true},
        {"en passant opens the rook's row",
         {{55, -BAUER}, {54, BAUER}, {58, -TURM}, {51, KOENIG}, {95, -KOENIG}},
         55,
         44,
         ST_EN_PASSANT,
         DAME,
         true},
        {"quiet move keeps no stale mark",
         {{55, -BAUER}, {21, KOENIG}, {95, -KOENIG}},
         55,
         45,
         ST_SCHACH,
         DAME,
         false},
    };
    for (const Fall& f : faelle) {
        zuruecksetzen();
        Stellung s = mit(f.figuren);
        gv_WandlungsFigur = f.wandlung;
        merken(s, f.von, f.nach, f.status);
        ASSERT_EQ(gv_history.size(), 1u) << f.name;
        EXPECT_EQ((gv_history[0].Status & ST_SCHACH) != 0, f.schach) << f.name;
        EXPECT_EQ(gv_history[0].Status & ~ST_SCHACH, f.status & ~ST_SCHACH) << f.name;
        EXPECT_EQ(TTools::KoenigImSchach(s, true), f.schach) << f.name;
    }
    EXPECT_FALSE(TTools::KoenigImSchach(mit({{58, -TURM}}), true));  // no king: no check
}

TEST_F(SpielzuegeTest, NewMoveAfterTakeBackDropsTheReplayableMoves) {
    Stellung s = gc_Grundstellung;
    merken(s, 85, 65);
    merken(s, 35, 55);
    merken(s, 97, 76);
    merken(s, 22, 43);
    ASSERT_EQ(gv_max_history, 3);
    // Two moves taken back (as navigation does), then a new one.
    s = gc_Grundstellung;
    TTools::ZugSetzen(s, zug(85, 65), DAME);
    TTools::ZugSetzen(s, zug(35, 55), DAME);
    gv_zaehler_history = 2;
    merken(s, 92, 73, 0, 12);
    EXPECT_EQ(gv_zaehler_history, 3);
    EXPECT_EQ(gv_max_history, 2);
    ASSERT_EQ(gv_history.size(), 3u);
    EXPECT_EQ(gv_history[2].Von, 92);
    EXPECT_EQ(gv_history[2].Nach, 73);
    EXPECT_EQ(gv_history[2].Figur, -SPRINGER);
    EXPECT_EQ(gv_history[2].Unten, 1);
    EXPECT_EQ(gv_history[2].Ausgangslage, 12);
    EXPECT_EQ(gv_history[2].Rochade, RO_LANG_OFFEN + RO_KURZ_OFFEN);
}

TEST_F(SpielzuegeTest, CastlingByTheTopSide) {
    Stellung s = mit({{25, KOENIG}, {28, TURM}, {21, TURM}, {95, -KOENIG}});
    merken(s, 25, 27, ST_ROCHADE);
    EXPECT_EQ(s[26], TURM);
    EXPECT_EQ(gv_history[0].Rochade, RO_ERLEDIGT);
    EXPECT_EQ(gv_history[0].Unten, 0);
    EXPECT_FALSE(gv_rochade_posG_offen);
    EXPECT_FALSE(gv_rochade_posK_offen);
    EXPECT_TRUE(gv_rochade_pos_erledigt);
    EXPECT_TRUE(gv_rochade_negG_offen && gv_rochade_negK_offen);
    EXPECT_FALSE(gv_rochade_neg_erledigt);
}

TEST_F(SpielzuegeTest, RookLeavingItsCornerEndsOnlyItsRight) {
    for (bool weissUnten : {true, false}) {
        zuruecksetzen();
        gv_mensch_hat_weiss = weissUnten;
        const int langeEcke = weissUnten ? 21 : 28;
        Stellung s = mit({{21, TURM}, {28, TURM}, {weissUnten ? 25 : 24, KOENIG}, {95, -KOENIG}});
        merken(s, langeEcke, langeEcke + 10);
        EXPECT_FALSE(gv_rochade_posG_offen) << weissUnten;
        EXPECT_TRUE(gv_rochade_posK_offen) << weissUnten;
        EXPECT_EQ(gv_history[0].Rochade, RO_KURZ_OFFEN);
    }
}

TEST_F(SpielzuegeTest, CapturedCornerRookTakesItsRightAtOnce) {
    // The bottom bishop takes the top rook on h8; a second top rook that later stands on h8
    // does not bring the right back.
    Stellung s = mit({{25, KOENIG}, {28, TURM}, {26, TURM}, {21, TURM}, {95, -KOENIG}, {73, -LAEUFER}});
    merken(s, 73, 28);
    EXPECT_FALSE(gv_rochade_posK_offen);
    EXPECT_TRUE(gv_rochade_posG_offen);
    EXPECT_EQ(gv_history[0].Geschlagen, TURM);
    merken(s, 26, 28);  // the f8 rook takes back on h8
    EXPECT_FALSE(gv_rochade_posK_offen);
    EXPECT_TRUE(gv_rochade_posG_offen);
    EXPECT_EQ(gv_history[1].Rochade, RO_LANG_OFFEN);

    // The same with the board turned: the top short rook stands on 21.
    zuruecksetzen();
    gv_mensch_hat_weiss = false;
    Stellung t = mit({{24, KOENIG}, {21, TURM}, {23, TURM}, {94, -KOENIG}, {98, -TURM}, {54, -DAME}});
    merken(t, 54, 21);
    EXPECT_FALSE(gv_rochade_posK_offen);
    EXPECT_TRUE(gv_rochade_posG_offen);
    merken(t, 23, 21);
    EXPECT_FALSE(gv_rochade_posK_offen);
}

// The rights after any number of recorded half-moves follow from the rights before the first:
// both sides' rights after each half-move, a rook captured on its corner included, in both
// orientations, and the start rights kept from before the first move.
TEST_F(SpielzuegeTest, RightsAfterEachHalfMoveFollowFromTheStartRights) {
    for (bool weissUnten : {true, false}) {
        SCOPED_TRACE(weissUnten ? "white at the bottom" : "black at the bottom");
        zuruecksetzen();
        gv_mensch_hat_weiss = weissUnten;
        const int obenLang = weissUnten ? 21 : 28;
        const int obenKurz = weissUnten ? 28 : 21;
        const int untenLang = weissUnten ? 91 : 98;
        const int untenKurz = weissUnten ? 98 : 91;
        const int obenKoenig = weissUnten ? 25 : 24;
        const int untenKoenig = weissUnten ? 95 : 94;
        // The bottom side starts without its short right (a set-up position).
        TTools::setCastlingStateOfGame({true, true, true, false, true, true});
        Stellung s = mit({{obenKoenig, KOENIG},
                          {obenLang, TURM},
                          {obenKurz, TURM},
                          {untenKoenig, -KOENIG},
                          {untenLang, -TURM},
                          {untenKurz, -TURM}});
        std::vector<TTools::CastlingState> nach{TTools::castlingStateOfGame()};
        const auto merke = [&](int von, int nach_, uint16_t status = 0) {
            merken(s, von, nach_, status);
            nach.push_back(TTools::castlingStateOfGame());
        };
        merke(untenLang, untenLang - 10);  // the bottom long rook leaves its corner
        merke(obenKurz, obenKurz + 10);    // the top short rook steps down
        merke(untenLang - 10, obenLang);   // and the bottom rook takes the top long rook on its corner
        merke(obenKoenig, obenKoenig + 10);
        ASSERT_EQ(gv_history.size(), 4u);
        EXPECT_TRUE(gameStartCastlingState.negG && !gameStartCastlingState.negK);
        for (int z = 0; z <= 4; ++z) {
            const TTools::CastlingState r =
                TTools::castlingStateAfter(gv_history, z, gameStartCastlingState, weissUnten);
            const TTools::CastlingState& soll = nach[z];
            EXPECT_EQ(r.posG, soll.posG) << z;
            EXPECT_EQ(r.posK, soll.posK) << z;
            EXPECT_EQ(r.negG, soll.negG) << z;
            EXPECT_EQ(r.negK, soll.negK) << z;
            EXPECT_EQ(r.posErledigt, soll.posErledigt) << z;
            EXPECT_EQ(r.negErledigt, soll.negErledigt) << z;
        }
        EXPECT_FALSE(nach[3].posG);  // the capture took the top long right
    }
}

TEST_F(SpielzuegeTest, EnPassantRecordsNoCapturedPiece) {
    Stellung s = mit({{54, -BAUER}, {53, BAUER}, {95, -KOENIG}, {25, KOENIG}});
    merken(s, 54, 43, ST_EN_PASSANT);
    EXPECT_EQ(gv_history[0].Geschlagen, 0);
    EXPECT_EQ(gv_history[0].Status, ST_EN_PASSANT);
    EXPECT_EQ(s[53], LEER);
    EXPECT_EQ(s[43], -BAUER);
}

TEST_F(SpielzuegeTest, MittelBewertungOverTheTopSidesValues) {
    struct Fall {
        std::vector<std::pair<int, int>> eintraege;  // (Unten, Ausgangslage), oldest first
        int n;
        int erwartet;
    };
    const std::vector<Fall> faelle{
        {{}, 4, 0},
        {{{0, -4}, {1, 9}, {0, 3}}, 4, 1},          // Round(-0.5) = 0 is returned as 1
        {{{0, 0}, {1, 9}, {0, 5}}, 4, 5},           // 0 ends the walk
        {{{0, 2}, {0, 3}}, 4, 2},                   // 2.5 goes to 2
        {{{0, 3}, {0, 4}}, 4, 4},                   // 3.5 goes to 4
        {{{0, 40}, {0, 1}, {0, 2}, {0, 3}}, 3, 2},  // only the newest three
        {{{1, 7}, {1, 8}}, 4, 0},
        {{{0, 7}}, 0, 0},
    };
    for (const Fall& f : faelle) {
        zuruecksetzen();
        for (const auto& [unten, wert] : f.eintraege) {
            HistoryEintrag e;
            e.Unten = static_cast<int16_t>(unten);
            e.Ausgangslage = static_cast<int16_t>(wert);
            gv_history.push_back(e);
        }
        gv_zaehler_history = static_cast<uint16_t>(gv_history.size());
        gv_max_history = static_cast<int>(gv_history.size()) - 1;
        EXPECT_EQ(TTools::MittelBewertung(f.n), f.erwartet) << f.eintraege.size();
    }
    // Entries beyond the current point do not count.
    gv_history.assign(3, HistoryEintrag{});
    gv_history[0].Ausgangslage = 40;
    gv_history[1].Ausgangslage = 2;
    gv_history[2].Ausgangslage = 2;
    gv_zaehler_history = 1;
    EXPECT_EQ(TTools::MittelBewertung(4), 40);
}

TEST_F(SpielzuegeTest, KnightGoingBackAndForth) {
    // White: Ng1-f3, Nf3-g1, Ng1-f3, Nf3-g1; black moves between.
    Stellung s = gc_Grundstellung;
    const int g1 = 97, f3 = 76;
    merken(s, g1, f3);
    merken(s, 31, 41);
    merken(s, f3, g1);
    merken(s, 32, 42);
    merken(s, g1, f3);
    merken(s, 33, 43);
    EXPECT_EQ(TTools::WiederholungMax(), 0);  // black moved last, never back
    merken(s, f3, g1);
    EXPECT_EQ(TTools::WiederholungMax(), 3);
    EXPECT_EQ(TTools::ZaehleHinUndHer(f3, g1, 3, 5), 3);
    EXPECT_EQ(TTools::ZaehleHinUndHer(f3, g1, 2, 5), 2);
    EXPECT_EQ(TTools::ZaehleHinUndHer(f3, g1, 3, 6), 0);  // black's entries
    // Entries that do not match neither end the walk nor reset the count.
    gv_history[4].Von = 98;
    EXPECT_EQ(TTools::ZaehleHinUndHer(f3, g1, 3, 5), 1);
    EXPECT_EQ(TTools::ZaehleHinUndHer(f3, g1, 2, 5), 0);
    EXPECT_EQ(TTools::ZaehleHinUndHer(f3, g1, 3, 0), 0);
    EXPECT_EQ(TTools::ZaehleHinUndHer(f3, g1, 3, 100), 0);
}

TEST_F(SpielzuegeTest, KingsAndPawns) {
    const Stellung s = mit({{22, KOENIG},
                            {64, -KOENIG},
                            {33, BAUER},
                            {34, BAUER},
                            {83, -BAUER},
                            {41, -BAUER},
                            {42, -BAUER},
                            {35, -DAME}});
    int unten = -1, oben = -1;
    TTools::KoenigeSuchen(s, unten, oben);
    EXPECT_EQ(unten, 64);
    EXPECT_EQ(oben, 22);
    TTools::BauernZaehlen(s, unten, oben);
    EXPECT_EQ(unten, 3);
    EXPECT_EQ(oben, 2);
    TTools::KoenigeSuchen(leer(), unten, oben);
    EXPECT_EQ(unten, 0);
    EXPECT_EQ(oben, 0);

    gv_Stellung = s;
    int feld = 7;
    TTools::KoenigSuchen(feld, true);
    EXPECT_EQ(feld, 64);
    TTools::KoenigSuchen(feld, false);
    EXPECT_EQ(feld, 22);
    gv_Stellung = leer();
    TTools::KoenigSuchen(feld, true);
    EXPECT_EQ(feld, 22);
}

}  // namespace
