// The rules that shape the tree: the optimise cut, the senseless line, stalemate values, the
// threat test and the pressure levels, at their boundaries.

#include <gtest/gtest.h>

#include "engine/suchregeln.h"
#include "engine_test_support.h"

using namespace engine_test;

namespace {

struct NodeOut {
    int wert = 0;
    int druck = 0;
    bool sinnlos = false;
    bool patt = false;
    bool illegal = false;
};

// Runs the node at ply callerPly + 1 of the engine's current board.
NodeOut searchNode(TTiefe& t, bool seite, int callerPly) {
    NodeOut o;
    t.Suche(seite, callerPly, o.druck, o.sinnlos, o.wert, o.patt, o.illegal, 0, -1);
    return o;
}

}  // namespace

// A quiet rook and king: every move but Ra8+ is quiet and the node is not threatened.
TEST(OptimiseRule, TwoQuietPliesFromPlyThreeOnCutTheNextPlyToCaptures) {
    CastlingGuard guard;
    const Position p = fromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    struct Fall {
        int callerPly;
        int maxTiefe;
        bool optimiere;
        int vorigerHalbzug;  // Halbzuege value of the parent's move
        bool geschnitten;
    };
    const Fall faelle[] = {
        {2, 6, true, 0, true},    // ply 3, two quiet plies: cut
        {2, 6, true, 1, false},   // the parent's move was not quiet
        {2, 6, false, 0, false},  // optimise off
        {1, 6, true, 0, false},   // ply 2 is below the rule
        {3, 6, true, 0, true},    // ply 4 = MaxTiefe - 2: still a cut
        {2, 4, true, 0, false},   // ply 3 = MaxTiefe - 1: the last ply anyway, not counted
    };
    for (const Fall& f : faelle) {
        auto t = engineFor(p);
        t->MaxTiefe = f.maxTiefe;
        t->Optimiere = f.optimiere;
        t->Halbzuege[f.callerPly].Wert = f.vorigerHalbzug;
        searchNode(*t, p.obenAmZug, f.callerPly);
        const int ply = f.callerPly + 1;
        const int zuege = t->AnzahlZuege;
        ASSERT_EQ(zuege, 15);
        EXPECT_EQ(t->Zeile[ply].Marken & MK_BEDROHT, 0);
        EXPECT_EQ(t->Statistik[ply][SZ_ABBRUCH], f.geschnitten ? zuege - 1 : 0)
            << "ply " << ply << " depth " << f.maxTiefe << " optimise " << f.optimiere;
        // Every child cleared its captures-only mark again.
        EXPECT_FALSE(t->Halbzuege[ply + 1].NurSchlagen);
    }
}

// Captures-only node at ply 4 without a capture (best 0): senseless when the move two plies up
// plus 0 minus the move one ply up is below -1200.
TEST(SenselessLine, BoundaryAtMinus1200FromPlyFourWithOptimise) {
    CastlingGuard guard;
    const Position p = fromFen("4k3/8/8/8/8/8/8/4K3 w - - 0 1");
    struct Fall {
        int callerPly;
        bool optimiere;
        int zweiHoeher;
        int einsHoeher;
        bool sinnlos;
    };
    const Fall faelle[] = {
        {3, true, 0, 1200, false},                               // exactly -1200
        {3, true, 0, 1201, true},                                // -1201
        {3, true, 500, 1701, true}, {3, false, 0, 5000, false},  // optimise off
        {2, true, 0, 5000, false},                               // ply 3 is below the test
    };
    for (const Fall& f : faelle) {
        auto t = engineFor(p);
        t->MaxTiefe = 6;
        t->Optimiere = f.optimiere;
        const int ply = f.callerPly + 1;
        t->Halbzuege[ply - 2].Wert = f.zweiHoeher;
        t->Halbzuege[ply - 1].Wert = f.einsHoeher;
        t->Halbzuege[ply].NurSchlagen = true;
        const NodeOut o = searchNode(*t, p.obenAmZug, f.callerPly);
        EXPECT_EQ(o.wert, 0);
        EXPECT_EQ(o.sinnlos, f.sinnlos) << f.zweiHoeher << " " << f.einsHoeher << " ply " << ply;
        EXPECT_EQ(t->Statistik[ply - 2][SZ_SINNLOS], f.sinnlos ? 1 : 0);
    }
}

// At ply 4 white wins the hanging rook first; the line of black's quiet move at ply 3 has lost
// 3000, so the node keeps only its remaining captures and checks.
TEST(SenselessLine, ParentKeepsOnlyItsRemainingCapturesAndChecks) {
    CastlingGuard guard;
    const Position p = fromFen("4k3/8/8/3r4/8/8/8/3QK3 w - - 0 1");
    auto voll = engineFor(p);
    voll->MaxTiefe = 6;
    voll->Optimiere = false;
    searchNode(*voll, p.obenAmZug, 3);
    const int alle = voll->AnzahlZuege;
    int vorne = 0;  // captures and checks at the head of the list
    while (vorne < alle && ((voll->Zuege[vorne].Status & ST_SCHACH) || voll->Zuege[vorne].Wert >= 600)) {
        ++vorne;
    }
    ASSERT_GT(vorne, 1);
    ASSERT_LT(vorne, alle);
    EXPECT_EQ(voll->Statistik[4][SZ_ZUEGE], alle);
    EXPECT_EQ(voll->Zeile[4].Marken & MK_SINNLOS, 0);

    auto t = engineFor(p);
    t->MaxTiefe = 6;
    t->Optimiere = true;
    searchNode(*t, p.obenAmZug, 3);
    EXPECT_EQ(t->AnzahlZuege, alle);
    EXPECT_EQ(t->Statistik[4][SZ_ZUEGE], vorne);
    EXPECT_NE(t->Zeile[4].Marken & MK_SINNLOS, 0);
    EXPECT_GE(t->Statistik[3][SZ_SINNLOS], 1);
    // The dropped quiet moves keep their generator values.
    for (int i = vorne; i < alle; ++i) {
        EXPECT_EQ(t->Zuege[i].Wert, 0);
    }
}

// In a whole search the cut counts only in rows 3 to MaxTiefe - 2 and the senseless counter only
// in rows 2 to MaxTiefe - 2; without the optimise flag neither counts.
TEST(OptimiseRule, CountersStayInTheirRowsOfAWholeSearch) {
    CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    const Position p = fromFen("4k3/1pp5/8/3n4/8/2N5/1P6/4K3 w - - 0 1");
    for (bool optimiere : {true, false}) {
        auto t = engineFor(p);
        WorkerSettings w;
        w.tiefe = 5;
        w.optimiere = optimiere;
        workerSearch(*t, p, w);
        int64_t schnitte = 0;
        int64_t sinnlose = 0;
        for (int ply = 1; ply <= 20; ++ply) {
            const bool schnittZeile = ply >= 3 && ply <= w.tiefe - 2;
            const bool sinnlosZeile = ply >= 2 && ply <= w.tiefe - 2;
            if (!optimiere || !schnittZeile) {
                EXPECT_EQ(t->Statistik[ply][SZ_ABBRUCH], 0) << "row " << ply;
            }
            if (!optimiere || !sinnlosZeile) {
                EXPECT_EQ(t->Statistik[ply][SZ_SINNLOS], 0) << "row " << ply;
            }
            schnitte += t->Statistik[ply][SZ_ABBRUCH];
            sinnlose += t->Statistik[ply][SZ_SINNLOS];
            EXPECT_EQ(t->Statistik[ply][SZ_HASH_LAEUFE], 0);
            EXPECT_EQ(t->Statistik[ply][SZ_HASH_TREFFER], 0);
            if (ply > w.tiefe) {
                EXPECT_EQ(t->Statistik[ply][SZ_ZUEGE], 0);
            }
        }
        if (optimiere) {
            EXPECT_GT(schnitte, 0);
            EXPECT_GT(sinnlose, 0);
        }
    }
}

// Qb6 stalemates the black king on a8. White is the bottom side when white is at the bottom and
// the top side on a turned board.
TEST(Stalemate, ValueForEitherSideByMaterialAndBalance) {
    CastlingGuard guard;
    struct Fall {
        bool weissUnten;
        int materialUnten;
        int materialOben;
        int bilanz;
        int wert;
    };
    const Fall faelle[] = {
        // Top side stalemates: unwelcome when the bottom side has little or the top leads by > 3000.
        {false, 7204, 10800, 3000, 2778},
        {false, 7203, 10800, 3000, -2778},
        {false, 7204, 10800, 3001, -2778},
        {false, 7204, 10800, -5000, 2778},
        // Bottom side stalemates: welcome only when the top leads by 3000 or more with 7204 or more.
        {true, 10800, 7204, 3000, 2778},
        {true, 10800, 7203, 3000, -2778},
        {true, 10800, 7204, 2999, -2778},
        {true, 10800, 7204, -5000, -2778},
    };
    for (const Fall& f : faelle) {
        const Position p = fromFen("k7/8/8/1Q6/8/8/8/7K w - - 0 1", f.weissUnten);
        gv_MaterialUnten = f.materialUnten;
        gv_MaterialOben = f.materialOben;
        auto t = engineFor(p);
        WorkerSettings w;
        w.tiefe = 3;
        w.materialbilanz = f.bilanz;
        workerSearch(*t, p, w);
        const int i = findMove(*t, square("b5", f.weissUnten), square("b6", f.weissUnten));
        ASSERT_GE(i, 0);
        EXPECT_EQ(t->Zuege[i].Wert, f.wert) << "white at the bottom " << f.weissUnten << " "
                                            << f.materialUnten << " " << f.materialOben << " " << f.bilanz;
        EXPECT_EQ(t->Zuege[i].Status & (ST_PATT | ST_MATT | ST_GEWINN), ST_PATT);
    }
}

TEST(Stalemate, RootWithoutLegalMove) {
    CastlingGuard guard;
    {
        // Every king move runs into the queen: all are marked, and the root is stalemate.
        const Position p = fromFen("k7/8/1Q6/8/8/8/8/7K b - - 0 1");
        auto t = engineFor(p);
        bool patt = false, illegal = false;
        t->SucheStart(p.obenAmZug, 2, patt, illegal, p.ep);
        EXPECT_TRUE(patt);
        EXPECT_FALSE(illegal);
        ASSERT_EQ(t->AnzahlZuege, 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t->Zuege[i].Wert, -18100);
            EXPECT_NE(t->Zuege[i].Status & ST_MATT, 0);
        }
    }
    {
        // Mate instead: the same without the stalemate flag.
        const Position p = fromFen("k7/1Q6/1K6/8/8/8/8/8 b - - 0 1");
        auto t = engineFor(p);
        bool patt = true, illegal = true;
        t->SucheStart(p.obenAmZug, 2, patt, illegal, p.ep);
        EXPECT_FALSE(patt);
        EXPECT_FALSE(illegal);
    }
    {
        // A side without any piece has no move at all.
        const Position p = fromFen("8/8/8/8/8/8/8/4K3 b - - 0 1");
        auto t = engineFor(p);
        bool patt = false, illegal = false;
        t->SucheStart(p.obenAmZug, 2, patt, illegal, p.ep);
        EXPECT_EQ(t->AnzahlZuege, 0);
        EXPECT_TRUE(patt);
    }
}

// Ka1 against a queen on c3: only Ka2 and Kb1 do not walk into the queen; both are safe, none is
// unsafe, so the smallest exposure stays 5400: weight 29.
// Ka1 and Nb2 against Qb3: Kb1 is safe (Qxb2 loses the queen to the king); every knight move
// leaves the knight to the queen (1800): one safe move, smallest exposure 1800: weight 27.
// Ka1 and Qd1 against a lone king: more than four safe moves: 0.
TEST(PruefeBedrohung, LevelsByTheSafeMovesAndTheSmallestExposure) {
    CastlingGuard guard;
    struct Fall {
        const char* fen;
        int stufe;
    };
    const Fall faelle[] = {
        {"4k3/8/8/8/8/2q5/8/K7 w - - 0 1", 200},
        {"6k1/8/8/8/8/1q6/1N6/K7 w - - 0 1", 150},
        {"6k1/8/8/8/8/8/8/K2Q4 w - - 0 1", 0},
    };
    for (const Fall& f : faelle) {
        const Position p = fromFen(f.fen);
        auto t = engineFor(p);
        t->MaxTiefe = 4;
        bool koenigSchlagbar = false, keinAusweg = false;
        t->GeneriereZuege(p.obenAmZug, 1, -1, 0, true, koenigSchlagbar, keinAusweg);
        const int anzahl = t->AnzahlZuege;
        const Stellung vorher = t->Stellung;
        EXPECT_EQ(t->PruefeBedrohung(p.obenAmZug, 0, -1), f.stufe) << f.fen;
        EXPECT_EQ(t->AnzahlZuege, anzahl);
        EXPECT_EQ(t->Stellung, vorher);

        // A threatened root marks its line entry and counts its moves as threatened.
        auto s = engineFor(p);
        WorkerSettings w;
        w.tiefe = 2;
        workerSearch(*s, p, w);
        EXPECT_EQ((s->Zeile[1].Marken & MK_BEDROHT) != 0, f.stufe > 0) << f.fen;
        EXPECT_EQ(s->Statistik[1][SZ_BEDROHT], f.stufe > 0 ? s->Statistik[1][SZ_ZUEGE] : 0) << f.fen;
    }
}

TEST(SearchRules, PressureAndThreatLevelBoundaries) {
    using namespace search_rules;
    // Pressure on the replies by the best bad value: strictly below the limits.
    EXPECT_EQ(replyPressure(-3601), Gewicht(29));
    EXPECT_EQ(replyPressure(-3600), Gewicht(28));
    EXPECT_EQ(replyPressure(-2400), Gewicht(27));
    EXPECT_EQ(replyPressure(-1200), Gewicht(26));
    EXPECT_EQ(replyPressure(-300), 0);
    // Threat level by the smallest exposure: strictly above the limits.
    EXPECT_EQ(threatLevel(3601), Gewicht(29));
    EXPECT_EQ(threatLevel(3600), Gewicht(28));
    EXPECT_EQ(threatLevel(1201), Gewicht(27));
    EXPECT_EQ(threatLevel(301), Gewicht(26));
    EXPECT_EQ(threatLevel(300), 0);
    // Share of good replies: fewer than 11 count as 20; Round halves to even.
    EXPECT_EQ(goodShare(0, 10), 20);
    EXPECT_EQ(goodShare(2, 11), 18);
    EXPECT_EQ(goodShare(1, 16), 6);   // 6.25
    EXPECT_EQ(goodShare(5, 40), 12);  // 12.5 rounds to 12
    EXPECT_EQ(goodShare(7, 40), 18);  // 17.5 rounds to 18
    EXPECT_EQ(captureBonus(3000), 3293);
    EXPECT_EQ(captureBonus(631), 850);       // 631 div 32 = 19
    EXPECT_EQ(captureBonus(32000), -32336);  // 16-bit: 33200 wraps
}
