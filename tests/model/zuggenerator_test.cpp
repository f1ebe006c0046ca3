// The move generator: values and order, castling, en passant, promotions, the check filter,
// positions without kings, the stack bound and mirror symmetry.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "board_test_support.h"
#include "model/bewertungsgewichte.h"
#include "model/tiefe_brett.h"

using namespace board_test;

namespace {

std::set<std::pair<int, int>> fromTo(const std::vector<ZugEintrag>& moves) {
    std::set<std::pair<int, int>> s;
    for (const ZugEintrag& z : moves) {
        s.insert({z.Von, z.Nach});
    }
    return s;
}

const ZugEintrag* find(const std::vector<ZugEintrag>& moves, int von, int nach) {
    for (const ZugEintrag& z : moves) {
        if (z.Von == von && z.Nach == nach) {
            return &z;
        }
    }
    return nullptr;
}

int indexOf(const std::vector<ZugEintrag>& moves, int von, int nach) {
    for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
        if (moves[i].Von == von && moves[i].Nach == nach) {
            return i;
        }
    }
    return -1;
}

// Index of the first move that is neither a capture, a promotion nor a check, in a list
// generated for `t` before any move was made.
int firstQuiet(const TTiefeBrett& t, const std::vector<ZugEintrag>& moves) {
    for (int i = 0; i < static_cast<int>(moves.size()); ++i) {
        if (t.Stellung[moves[i].Nach] == LEER && (moves[i].Status & (ST_WANDLUNG | ST_SCHACH)) == 0) {
            return i;
        }
    }
    return static_cast<int>(moves.size());
}

}  // namespace

TEST(GeneriereZuege, CapturesPromotionsAndChecksComeFirst) {
    CastlingRights rechte(false, false, false, false);
    const char* stellungen[] = {
        "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R",
        "4k3/8/8/3p4/4P3/8/8/4K3",
        "n1n1k3/1P6/8/8/8/8/6p1/4K2R",
    };
    for (const char* fen : stellungen) {
        for (bool oben : {true, false}) {
            auto t = engineFor(fromFen(fen), true);
            const Generated g = generate(*t, oben, false);
            const int grenze = firstQuiet(*t, g.moves);
            for (int i = grenze; i < static_cast<int>(g.moves.size()); ++i) {
                EXPECT_EQ(t->Stellung[g.moves[i].Nach], LEER) << fen << " " << i;
                EXPECT_EQ(g.moves[i].Status & (ST_WANDLUNG | ST_SCHACH), 0) << fen << " " << i;
            }
        }
    }
}

TEST(GeneriereZuege, PreliminaryValues) {
    const int w = Gewicht(21);
    struct Fall {
        const char* name;
        const char* fen;
        bool oben;
        int ply;
        const char* von;
        const char* nach;
        int wert;
        uint16_t status;
    };
    const Fall faelle[] = {
        {"rook takes a knight", "4k3/8/8/8/8/3n4/8/3RK3", false, 1, "d1", "d3", 1800, 0},
        {"takes a far advanced pawn", "4k3/8/8/8/8/3p4/8/3RK3", false, 1, "d1", "d3", 600 + 600, 0},
        {"takes a pawn on row 6", "4k3/8/8/8/3p4/8/8/3RK3", false, 1, "d1", "d4", 600 + 200, 0},
        {"quiet move", "4k3/8/8/8/8/8/8/3RK3", false, 1, "d1", "d5", 0, 0},
        {"top pawn on row 6 pushes", "4k3/8/8/8/3p4/8/8/4K3", true, 1, "d4", "d3", 100, 0},
        {"the same beyond ply 2", "4k3/8/8/8/3p4/8/8/4K3", true, 3, "d4", "d3", 50, 0},
        {"top pawn on row 7", "4k3/8/8/8/8/3p4/8/7K", true, 1, "d3", "d2", 200, 0},
        {"bottom pawn on row 5", "4k3/8/8/3P4/8/8/8/4K3", false, 1, "d5", "d6", 100, 0},
        {"bottom pawn on row 4", "7k/8/3P4/8/8/8/8/4K3", false, 2, "d6", "d7", 200, 0},
        {"bottom pawn on row 4 at ply 3", "7k/8/3P4/8/8/8/8/4K3", false, 3, "d6", "d7", 100, 0},
        {"double step", "4k3/8/8/8/8/8/3P4/4K3", false, 1, "d2", "d4", 0, 0},
        {"promotion push", "8/1P5k/8/8/8/8/8/4K3", false, 1, "b7", "b8", 4801, ST_WANDLUNG},
        {"promotion push beyond ply 2", "8/1P5k/8/8/8/8/8/4K3", false, 3, "b7", "b8", 2400, ST_WANDLUNG},
        {"promotion capture", "n7/1P6/7k/8/8/8/8/4K3", false, 1, "b7", "a8", 1800 + 4801, ST_WANDLUNG},
        {"shield pawn captures at ply 1", "4k3/8/8/8/8/4n3/5PPP/6K1", false, 1, "f2", "e3", 1800 - w, 0},
        {"shield pawn captures deeper", "4k3/8/8/8/8/4n3/5PPP/6K1", false, 2, "f2", "e3", 1800 - w / 2, 0},
        {"pawn off the shield captures", "4k3/8/8/8/8/4n3/5PP1/6K1", false, 1, "f2", "e3", 1800, 0},
        {"top shield pawn captures", "6k1/5ppp/4N3/8/8/8/8/4K3", true, 1, "f7", "e6", 1800 - w, 0},
    };
    for (const Fall& f : faelle) {
        auto t = engineFor(fromFen(f.fen), true, 10);
        const Generated g = generate(*t, f.oben, false, 0, true, f.ply);
        const ZugEintrag* z = find(g.moves, square(f.von), square(f.nach));
        ASSERT_NE(z, nullptr) << f.name;
        EXPECT_EQ(z->Wert, f.wert) << f.name;
        EXPECT_EQ(z->Status, f.status) << f.name;
    }
}

TEST(GeneriereZuege, ShieldPenaltyIsOffAtACapturesOnlyPly) {
    auto t = engineFor(fromFen("4k3/8/8/8/8/4n3/5PPP/6K1"), true, 10);
    t->Halbzuege[1].NurSchlagen = true;
    const Generated g = generate(*t, false, false, 0, false, 1);
    const ZugEintrag* z = find(g.moves, square("f2"), square("e3"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Wert, 1800);
}

TEST(GeneriereZuege, PromotionIsAlwaysAQueen) {
    // A piece left in gv_WandlungsFigur by the game's own move changes no engine promotion.
    const int saved = gv_WandlungsFigur;
    struct Fall {
        const char* fen;
        uint16_t status;  // b8=Q checks a king on e8 along the row, not one on d7
    };
    const Fall faelle[] = {{"4k3/1P6/8/8/8/8/8/4K3", ST_WANDLUNG | ST_SCHACH},
                           {"8/1P1k4/8/8/8/8/8/4K3", ST_WANDLUNG}};
    for (const Fall& f : faelle) {
        for (int figur : {DAME, SPRINGER, TURM, LAEUFER, 0}) {
            gv_WandlungsFigur = figur;
            auto t = engineFor(fromFen(f.fen), true);
            const Generated g = generate(*t, false, false);
            ASSERT_FALSE(g.moves.empty());
            EXPECT_EQ(g.moves[0].Von, square("b7"));
            EXPECT_EQ(g.moves[0].Nach, square("b8"));
            EXPECT_EQ(g.moves[0].Status, f.status) << f.fen << " " << figur;
            t->ZugAusfuehren(0);
            EXPECT_EQ(t->Stellung[square("b8")], -DAME) << figur;
            t->ZugZuruecknehmen(0, 0);
            EXPECT_EQ(t->Stellung[square("b7")], -BAUER);
        }
    }
    gv_WandlungsFigur = saved;
}

TEST(GeneriereZuege, PromotionsInCapturesOnlyMode) {
    auto t = engineFor(fromFen("n6k/1P6/8/8/8/8/8/4K3"), true);
    const Generated g = generate(*t, false, false, 0, false);
    EXPECT_EQ(fromTo(g.moves), (std::set<std::pair<int, int>>{{32, 22}, {32, 21}}));
    for (const ZugEintrag& z : g.moves) {
        EXPECT_EQ(z.Status, ST_WANDLUNG);  // no check test in captures-only mode
    }
}

TEST(GeneriereZuege, EnPassant) {
    // White pawn e5, black pawn d5 has just made its double step.
    auto t = engineFor(fromFen("4k3/8/8/3pP3/8/8/8/4K3"), true);
    Generated g = generate(*t, false, false, square("d5"));
    int i = indexOf(g.moves, square("e5"), square("d6"));
    ASSERT_GE(i, 0);
    EXPECT_EQ(g.moves[i].Wert, 700);
    EXPECT_EQ(g.moves[i].Status, ST_EN_PASSANT);
    EXPECT_GE(i, firstQuiet(*t, g.moves));  // among the quiet moves
    // No en-passant square, no capture.
    g = generate(*t, false, false, 0);
    EXPECT_EQ(indexOf(g.moves, square("e5"), square("d6")), -1);
    // Captures-only mode drops it.
    g = generate(*t, false, false, square("d5"), false);
    EXPECT_TRUE(g.moves.empty());
    // Giving check it comes first.
    t = engineFor(fromFen("8/2k5/8/3pP3/8/8/8/4K3"), true);
    g = generate(*t, false, false, square("d5"));
    ASSERT_FALSE(g.moves.empty());
    EXPECT_EQ(g.moves[0].Von, square("e5"));
    EXPECT_EQ(g.moves[0].Nach, square("d6"));
    EXPECT_EQ(g.moves[0].Status, ST_EN_PASSANT | ST_SCHACH);
    // Both neighbours capture, first from the higher square; top side towards higher rows.
    t = engineFor(fromFen("4k3/8/8/8/2pPp3/8/8/4K3"), true);
    g = generate(*t, true, false, square("d4"));
    const int vonE4 = indexOf(g.moves, square("e4"), square("d3"));
    const int vonC4 = indexOf(g.moves, square("c4"), square("d3"));
    ASSERT_GE(vonE4, 0);
    ASSERT_GE(vonC4, 0);
    EXPECT_LT(vonE4, vonC4);
}

TEST(GeneriereZuege, EnPassantTakingTheCheckingPawnAnswersTheCheck) {
    // The white pawn d4 has just made its double step and checks the black king c5.
    auto t = engineFor(fromFen("8/8/8/2k5/3Pp3/8/8/4K3"), true);
    const Generated g = generate(*t, true, true, square("d4"));
    const ZugEintrag* z = find(g.moves, square("e4"), square("d3"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Status & ST_EN_PASSANT, ST_EN_PASSANT);
    EXPECT_EQ(find(g.moves, square("e4"), square("e3")), nullptr);  // does not answer the check
    EXPECT_FALSE(g.keinAusweg);
    // The same for the bottom side: d7-d5 checks the king e4.
    t = engineFor(fromFen("4k3/8/8/3pP3/4K3/8/8/8"), true);
    const Generated h = generate(*t, false, true, square("d5"));
    z = find(h.moves, square("e5"), square("d6"));
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Status & ST_EN_PASSANT, ST_EN_PASSANT);
    EXPECT_EQ(find(h.moves, square("e5"), square("e6")), nullptr);
}

TEST(GeneriereZuege, KingCapturableLeavesTheListUnchanged) {
    auto t = engineFor(fromFen("4k3/8/8/8/8/8/8/r3K3"), true);
    t->AnzahlZuege = 7;
    t->Zuege[-1].Status = 0;
    bool schlagbar = false;
    bool ausweg = true;
    t->GeneriereZuege(true, 1, -1, 0, true, schlagbar, ausweg);
    EXPECT_TRUE(schlagbar);
    EXPECT_FALSE(ausweg);
    EXPECT_EQ(t->AnzahlZuege, 7);
}

TEST(GeneriereZuege, Castling) {
    struct Fall {
        const char* name;
        const char* fen;
        bool weissUnten;
        bool oben;
        bool rechte[4];  // posG, posK, negG, negK
        bool imSchach;
        int ply;
        bool alle;
        std::set<std::pair<int, int>> erwartet;
    };
    const char* grund = "r3k2r/8/8/8/8/8/8/R3K2R";
    const Fall faelle[] = {
        {"white both", grund, true, false, {true, true, true, true}, false, 1, true, {{95, 93}, {95, 97}}},
        {"black both", grund, true, true, {true, true, true, true}, false, 1, true, {{25, 23}, {25, 27}}},
        {"white long right gone", grund, true, false, {true, true, false, true}, false, 1, true, {{95, 97}}},
        {"white short right gone", grund, true, false, {true, true, true, false}, false, 1, true, {{95, 93}}},
        {"black long right gone", grund, true, true, {false, true, true, true}, false, 1, true, {{25, 27}}},
        {"in check", grund, true, false, {true, true, true, true}, true, 1, true, {}},
        {"last ply", grund, true, false, {true, true, true, true}, false, 4, true, {}},
        {"ply before the last",
         grund,
         true,
         false,
         {true, true, true, true},
         false,
         3,
         true,
         {{95, 93}, {95, 97}}},
        {"captures only", grund, true, false, {true, true, true, true}, false, 1, false, {}},
        {"knight on b1",
         "r3k2r/8/8/8/8/8/8/RN2K2R",
         true,
         false,
         {true, true, true, true},
         false,
         1,
         true,
         {{95, 97}}},
        {"f1 attacked",
         "r3k2r/8/8/1b6/8/8/8/R3K2R",
         true,
         false,
         {true, true, true, true},
         false,
         1,
         true,
         {{95, 93}}},
        {"g1 attacked",
         "r3k2r/8/8/8/8/7n/8/R3K2R",
         true,
         false,
         {true, true, true, true},
         false,
         1,
         true,
         {{95, 93}}},
        {"b1 attacked",
         "r3k2r/8/8/8/8/1r6/8/R3K2R",
         true,
         false,
         {true, true, true, true},
         false,
         1,
         true,
         {{95, 93}, {95, 97}}},
        {"c1 attacked",
         "r3k2r/8/8/8/8/b7/8/R3K2R",
         true,
         false,
         {true, true, true, true},
         false,
         1,
         true,
         {{95, 97}}},
        {"d1 attacked",
         "r3k2r/8/8/8/3r4/8/8/R3K2R",
         true,
         false,
         {true, true, true, true},
         false,
         1,
         true,
         {{95, 97}}},
        {"king moved", "r3k2r/8/8/8/8/8/8/R4K1R", true, false, {true, true, true, true}, false, 1, true, {}},
        {"rooks moved",
         "r3k2r/8/8/8/8/8/8/1R2K1R1",
         true,
         false,
         {true, true, true, true},
         false,
         1,
         true,
         {}},
        {"turned: black short", grund, false, false, {true, true, false, true}, false, 1, true, {{94, 92}}},
        {"turned: black long", grund, false, false, {true, true, true, false}, false, 1, true, {{94, 96}}},
        {"turned: white short", grund, false, true, {false, true, true, true}, false, 1, true, {{24, 22}}},
        {"turned: white long", grund, false, true, {true, false, true, true}, false, 1, true, {{24, 26}}},
        {"turned: king on column 5 does not castle",
         "r2k3r/8/8/8/8/8/8/R2K3R",
         false,
         false,
         {true, true, true, true},
         false,
         1,
         true,
         {}},
    };
    for (const Fall& f : faelle) {
        CastlingRights rechte(f.rechte[0], f.rechte[1], f.rechte[2], f.rechte[3]);
        auto t = engineFor(fromFen(f.fen, f.weissUnten), f.weissUnten, 4);
        const Stellung vorher = t->Stellung;
        const Generated g = generate(*t, f.oben, f.imSchach, 0, f.alle, f.ply);
        std::set<std::pair<int, int>> rochaden;
        for (const ZugEintrag& z : g.moves) {
            if (z.Status & ST_ROCHADE) {
                rochaden.insert({z.Von, z.Nach});
                EXPECT_EQ(z.Wert, 0) << f.name;
            }
        }
        EXPECT_EQ(rochaden, f.erwartet) << f.name;
        EXPECT_EQ(t->Stellung, vorher) << f.name;  // the rook is back in its corner
    }
}

TEST(GeneriereZuege, CheckBitsOnlyBelowTheLastPly) {
    CastlingRights rechte(false, false, false, true);
    auto t = engineFor(fromFen("5k2/8/8/8/8/8/8/4K2R"), true, 4);
    Generated g = generate(*t, false, false, 0, true, 3);
    // Castling puts the rook on f1, which checks f8; so does the rook move h1-f1.
    int rochade = indexOf(g.moves, 95, 97);
    int turm = indexOf(g.moves, 98, 96);
    ASSERT_GE(rochade, 0);
    ASSERT_GE(turm, 0);
    EXPECT_EQ(g.moves[rochade].Status, ST_ROCHADE | ST_SCHACH);
    EXPECT_EQ(g.moves[turm].Status, ST_SCHACH);
    EXPECT_LT(rochade, firstQuiet(*t, g.moves));
    EXPECT_LT(turm, firstQuiet(*t, g.moves));
    // At the last ply no check is tested (and no castling generated).
    g = generate(*t, false, false, 0, true, 4);
    turm = indexOf(g.moves, 98, 96);
    ASSERT_GE(turm, 0);
    EXPECT_EQ(g.moves[turm].Status, 0);
    EXPECT_EQ(indexOf(g.moves, 95, 97), -1);
    EXPECT_EQ(firstQuiet(*t, g.moves), 0);
}

TEST(GeneriereZuege, CheckFilter) {
    struct Fall {
        const char* name;
        const char* fen;
        bool oben;
        bool alle;
        std::set<std::pair<int, int>> erwartet;
        bool keinAusweg;
    };
    const Fall faelle[] = {
        // Rook a1 checks the king e1; the knight b3 takes or blocks; the king step to f1 along the
        // checking row passes the filter (the king still blocks the row during the test).
        {"capture, block, king steps",
         "4k3/8/8/8/8/1N6/8/r3K3",
         false,
         true,
         {{72, 91}, {72, 93}, {95, 84}, {95, 85}, {95, 86}, {95, 96}},
         false},
        {"captures only: the capture", "4k3/8/8/8/8/1N6/8/r3K3", false, false, {{72, 91}}, false},
        {"captures only: a quiet answer still counts", "4k3/8/8/8/8/8/8/r3K3", false, false, {}, false},
        {"smothered mate", "6rk/5Npp/8/8/8/8/8/K7", true, true, {}, true},
        {"smothered mate, captures only", "6rk/5Npp/8/8/8/8/8/K7", true, false, {}, true},
        // In captures-only mode a promotion after the first answer to the check is not tested.
        {"captures only: untested promotion",
         "R7/1P6/8/7k/8/8/8/r3K3",
         false,
         false,
         {{21, 91}, {32, 22}},
         false},
        {"all moves: the promotion does not answer",
         "R7/1P6/8/7k/8/8/8/r3K3",
         false,
         true,
         {{21, 91}, {95, 84}, {95, 85}, {95, 86}, {95, 96}},
         false},
        {"pawn check: take the pawn or step aside",
         "4k3/8/8/8/8/8/3p4/4K3",
         false,
         true,
         {{95, 84}, {95, 85}, {95, 94}, {95, 86}, {95, 96}},
         false},
        {"double check", "4k3/8/8/8/8/3n4/8/r3K3", false, true, {{95, 84}, {95, 85}, {95, 96}}, false},
    };
    for (const Fall& f : faelle) {
        auto t = engineFor(fromFen(f.fen), true);
        const Generated g = generate(*t, f.oben, true, 0, f.alle);
        EXPECT_EQ(fromTo(g.moves), f.erwartet) << f.name;
        EXPECT_EQ(g.keinAusweg, f.keinAusweg) << f.name;
        EXPECT_FALSE(g.koenigSchlagbar) << f.name;
    }
}

TEST(GeneriereZuege, PositionsWithoutAKingStayOnTheBoard) {
    CastlingRights rechte(true, true, true, true);
    const char* stellungen[] = {"8/8/8/3q4/8/8/8/8", "r6r/pppppppp/8/8/8/8/PPPPPPPP/R6R", "8/8/8/8/8/8/8/8"};
    for (const char* fen : stellungen) {
        for (int koenig : {0, -3, 5, 119, 150, -200, 1000}) {
            for (bool imSchach : {false, true}) {
                for (bool alle : {false, true}) {
                    auto t = engineFor(fromFen(fen), true);
                    t->KoenigOben = koenig;
                    t->KoenigUnten = koenig;
                    for (bool oben : {true, false}) {
                        const Generated g = generate(*t, oben, imSchach, koenig, alle);
                        EXPECT_FALSE(g.koenigSchlagbar) << fen << " " << koenig;
                    }
                }
            }
        }
    }
}

TEST(GeneriereZuege, StackBound) {
    // 218 legal moves, the most known for a legal position.
    auto t = engineFor(fromFen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1"), true);
    const Generated g = generate(*t, false, false);
    EXPECT_EQ(legalMoves(*t, false, g).size(), 218u);
    EXPECT_LE(static_cast<int>(g.moves.size()), MaxZuegeProStellung);
    // A board full of queens of the side to move and knights.
    t = engineFor(fromFen("QQQQQQQQ/QQQQQQQQ/8/8/8/8/NNNNNNNN/NNNNNNNN"), true);
    EXPECT_LE(static_cast<int>(generate(*t, false, false).moves.size()), MaxZuegeProStellung);

    // Twenty lists of the 218-move position fit one above the other.
    t = engineFor(fromFen("R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1"), true);
    t->AnzahlZuege = 0;
    bool schlagbar = false;
    bool ausweg = false;
    for (int ply = 1; ply <= MaxHalbzuege; ++ply) {
        t->GeneriereZuege(false, ply, -1, 0, true, schlagbar, ausweg);
    }
    EXPECT_EQ(t->AnzahlZuege, MaxHalbzuege * static_cast<int>(g.moves.size()));
    // With less room than a position's worst case the generator refuses and adds nothing.
    t->AnzahlZuege = ZugStapelGroesse - MaxZuegeProStellung;
    EXPECT_NO_THROW(t->GeneriereZuege(false, 1, -1, 0, true, schlagbar, ausweg));
    t->AnzahlZuege = ZugStapelGroesse - MaxZuegeProStellung + 1;
    EXPECT_THROW(t->GeneriereZuege(false, 1, -1, 0, true, schlagbar, ausweg), std::length_error);
    EXPECT_EQ(t->AnzahlZuege, ZugStapelGroesse - MaxZuegeProStellung + 1);
    EXPECT_THROW(t->GeneriereZuege(false, MaxHalbzuege + 1, -1, 0, true, schlagbar, ausweg),
                 std::out_of_range);
}

namespace {

struct MirrorCase {
    const char* fen;
    bool weissUnten;
    bool oben;
    bool imSchach;
    const char* ep;
    bool rechte[4];
};

}  // namespace

TEST(GeneriereZuege, MirrorImageGivesTheMirroredMoves) {
    const MirrorCase faelle[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", true, true, false, nullptr, {true, true, true, true}},
        {"r3k2r/8/8/8/8/8/8/R3K2R", true, false, false, nullptr, {true, true, true, true}},
        {"r3k2r/8/8/8/8/8/8/R3K2R", false, true, false, nullptr, {true, false, false, true}},
        {"r3k2r/8/8/1b6/8/8/8/R3K2R", true, false, false, nullptr, {true, true, true, true}},
        {"4k3/8/8/3pP3/8/8/8/4K3", true, false, false, "d5", {false, false, false, false}},
        {"8/8/8/2k5/3Pp3/8/8/4K3", true, true, true, "d4", {false, false, false, false}},
        {"n1n1k3/1P6/8/8/8/8/6p1/4K2R", true, false, false, nullptr, {false, false, false, true}},
        {"4k3/8/8/8/8/1N6/8/r3K3", true, false, true, nullptr, {false, false, false, false}},
        {"r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R",
         true,
         true,
         false,
         nullptr,
         {true, true, true, true}},
        {"6k1/5ppp/4N3/8/8/4n3/5PPP/6K1", true, false, false, nullptr, {false, false, false, false}},
    };
    for (const MirrorCase& f : faelle) {
        const Stellung s = fromFen(f.fen, f.weissUnten);
        expectMirrorSymmetric(s, f.weissUnten, f.oben, f.imSchach, f.ep ? square(f.ep, f.weissUnten) : 0,
                              f.rechte, f.fen);
    }
}

namespace {

struct TacticCase {
    const char* fen;
    bool weissUnten;
    bool oben;
};

// Pins, discovered checks, promotions by push and capture, shield pawns, both orientations.
const TacticCase kTactics[] = {
    {"r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R", true, true},
    {"r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R", false, false},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", true, false},
    {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R", true, true},
    {"2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1", true, false},
    {"2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1", false, true},
    {"n1n1k3/1P6/8/8/8/8/6p1/4K2R", true, false},
    {"n1n1k3/1P6/8/8/8/8/6p1/4K2R", true, true},
    {"4k3/8/8/1B1R4/2N5/3K4/8/q3r2b", true, false},
    {"4k3/8/8/1B1R4/2N5/3K4/8/q3r2b", true, true},
    {"k7/1r6/8/3Q4/8/5b2/6PP/R5K1", false, false},
    {"6k1/5ppp/8/8/8/8/5PPP/3R2K1", true, false},
    {"7k/8/8/8/4N3/8/1N6/B3R1K1", true, false},
    {"7k/8/8/8/4N3/8/1N6/B3R1K1", false, true},
    {"4r1k1/8/8/4n3/8/2b5/8/4K3", true, true},
};

}  // namespace

// A captures-only generation keeps exactly the captures and promotions of the full one, in its
// order and with its values (the full one may add the check bit).
TEST(GeneriereZuege, CapturesOnlyIsTheFullListsCapturesAndPromotions) {
    CastlingRights rechte(true, true, true, true);
    for (const TacticCase& f : kTactics) {
        for (bool oben : {true, false}) {
            for (int ply : {1, 3}) {
                for (bool nurSchlagenPly : {false, true}) {
                    SCOPED_TRACE(std::string(f.fen) + (oben ? " top" : " bottom") + " ply " +
                                 std::to_string(ply) + (nurSchlagenPly ? " captures-only ply" : ""));
                    auto t = engineFor(fromFen(f.fen, f.weissUnten), f.weissUnten, 6);
                    t->Halbzuege[ply].NurSchlagen = nurSchlagenPly;
                    const Generated alle = generate(*t, oben, false, 0, true, ply);
                    const Generated schlagen = generate(*t, oben, false, 0, false, ply);
                    ASSERT_EQ(alle.koenigSchlagbar, schlagen.koenigSchlagbar);
                    std::vector<std::tuple<int, int, int, int>> erwartet;
                    for (const ZugEintrag& z : alle.moves) {
                        if (t->Stellung[z.Nach] != LEER || (z.Status & ST_WANDLUNG) != 0) {
                            erwartet.emplace_back(z.Von, z.Nach, z.Wert, z.Status & ~ST_SCHACH);
                        }
                    }
                    std::vector<std::tuple<int, int, int, int>> erhalten;
                    for (const ZugEintrag& z : schlagen.moves) {
                        erhalten.emplace_back(z.Von, z.Nach, z.Wert, z.Status);
                    }
                    EXPECT_EQ(erhalten, erwartet);
                }
            }
        }
    }
}

// The check bit of a full generation says whether the move, made on the board, attacks the
// enemy king (en passant aside: its test leaves the captured pawn on the board).
TEST(GeneriereZuege, CheckBitIsTheAttackAfterTheMove) {
    CastlingRights rechte(true, true, true, true);
    int schachZuege = 0;
    for (const TacticCase& f : kTactics) {
        SCOPED_TRACE(f.fen);
        auto t = engineFor(fromFen(f.fen, f.weissUnten), f.weissUnten, 6);
        const Generated g = generate(*t, f.oben, false);
        if (g.koenigSchlagbar) {
            continue;
        }
        for (int i = 0; i < static_cast<int>(g.moves.size()); ++i) {
            const ZugEintrag z = t->Zuege[i];
            if (z.Status & ST_EN_PASSANT) {
                continue;
            }
            const int geschlagen = t->Stellung[z.Nach];
            t->ZugAusfuehren(i);
            const bool schach = t->FeldAngegriffen(f.oben, f.oben ? t->KoenigUnten : t->KoenigOben);
            t->ZugZuruecknehmen(i, geschlagen);
            EXPECT_EQ((z.Status & ST_SCHACH) != 0, schach) << z.Von << "-" << z.Nach;
            schachZuege += schach ? 1 : 0;
        }
    }
    EXPECT_GT(schachZuege, 10);
}
