// Terms of the position after the move: repetition and idle pieces, chance, pins, line
// batteries, own king safety, pawn chains, coverage, rooks on open columns; the baseline.

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "bewertung_test_support.h"

namespace {

using namespace eval_test;

// The history: h half-moves played, entries given as (index, from, to); the others hold no move.
void setHistory(int h, std::initializer_list<std::tuple<int, const char*, const char*>> eintraege) {
    gv_history.assign(static_cast<size_t>(h), HistoryEintrag{});
    for (HistoryEintrag& e : gv_history) {
        e.Von = 11;  // off the board: matches no move
        e.Nach = 11;
    }
    for (const auto& [index, von, nach] : eintraege) {
        gv_history[index].Von = static_cast<int16_t>(square(von));
        gv_history[index].Nach = static_cast<int16_t>(square(nach));
    }
    gv_zaehler_history = static_cast<uint16_t>(h);
    gv_max_history = h - 1;
}

TEST(BewertungFrequent, UndoingOneOfTheSidesLastFourMoves) {
    const char* springer = "4k3/8/8/8/8/5N2/8/4K3 w - - 0 1";
    struct Fall {
        const char* name;
        int h;
        std::tuple<int, const char*, const char*> eintrag;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"the last own move", 2, {0, "g1", "f3"}, -90},
        {"the fourth own move back", 10, {2, "g1", "f3"}, -90},
        {"the fifth own move back", 10, {0, "g1", "f3"}, 0},
        {"an entry of the opponent", 3, {0, "g1", "f3"}, 0},
        {"another move of the piece", 2, {0, "g1", "e1"}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        setHistory(f.h, {f.eintrag});
        // In the opening phase only the undo rule counts.
        EXPECT_EQ(evaluateMove(springer, "f3", "g1", Phase::Start2).Frequent, f.erwartet);
    }
}

TEST(BewertungFrequent, IdlePiecesOutsideTheOpening) {
    const char* springer = "4k3/8/8/8/8/5N2/P7/4K3 w - - 0 1";
    struct Fall {
        const char* name;
        int h;
        int angekommen;  // entry whose to-square is f3, -1 for none
        const char* von;
        const char* nach;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"arrived 4 half-moves ago", 20, 15, "f3", "e5", 12},
        {"never moved since the opening", 20, -1, "f3", "e5", 21},
        {"at most 100", 60, -1, "f3", "e5", 100},
        {"within the opening's half-moves", 12, -1, "f3", "e5", 0},
        {"pawns are not counted", 20, -1, "a2", "a3", 0},
        {"kings are not counted", 20, -1, "e1", "d1", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        setHistory(f.h, {});
        if (f.angekommen >= 0) {
            gv_history[f.angekommen].Von = static_cast<int16_t>(square("g1"));
            gv_history[f.angekommen].Nach = static_cast<int16_t>(square("f3"));
        }
        EXPECT_EQ(evaluateMove(springer, f.von, f.nach, Phase::Mitte).Frequent, f.erwartet);
    }
}

TEST(BewertungFrequent, NotComputedForACastlingTerm) {
    GameGuard guard;
    setHistory(2, {{0, "f1", "e1"}});
    const BewertungEintrag mitRecht =
        evaluateMove("4k3/8/8/8/8/8/8/4K2R w K - 0 1", "e1", "f1", Phase::Mitte);
    EXPECT_EQ(mitRecht.Roch, -200);
    EXPECT_EQ(mitRecht.Frequent, 0);
    const BewertungEintrag ohneRecht =
        evaluateMove("4k3/8/8/8/8/8/8/4K2R w - - 0 1", "e1", "f1", Phase::Mitte);
    EXPECT_EQ(ohneRecht.Roch, 0);
    EXPECT_EQ(ohneRecht.Frequent, -90);
}

TEST(BewertungZufall, DrawnFromTheGivenSource) {
    GameGuard guard;
    const Position p = fromFen("4k3/8/8/8/8/5N2/8/4K3 w - - 0 1");
    const ZugEintrag zug = moveOf(p, false, square("f3"), square("e5"));
    std::set<int32_t> halb;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        gt_Spielinfo mitte = summaryFor(p, false, Phase::Mitte);
        EXPECT_EQ(evaluate(p, false, zug, mitte, {6, 0, "x"}, seed).Zufall, 0);
        RandomSource erwartet(seed);
        EXPECT_EQ(evaluate(p, false, zug, mitte, {6, 100, "x"}, seed).Zufall, erwartet.Below(100));

        gt_Spielinfo eroeffnung = summaryFor(p, false, Phase::Start2);
        // round(1 / 2) is 0; round(3 / 2) is 2.
        EXPECT_EQ(evaluate(p, false, zug, eroeffnung, {6, 1, "x"}, seed).Zufall, 0);
        halb.insert(evaluate(p, false, zug, eroeffnung, {6, 3, "x"}, seed).Zufall);
    }
    EXPECT_EQ(halb, (std::set<int32_t>{0, 1}));
}

TEST(BewertungFesselung, PinnedPiecesButNoPawns) {
    struct Fall {
        const char* name;
        const char* fen;
        const char* von;
        const char* nach;
        Phase phase;
        int32_t freund;
        int32_t feind;
    };
    const Fall faelle[] = {
        // The knight on e2 shields its king from the rook; the pawn on d2 from the bishop.
        {"own knight, not the pawn", "k3r3/8/8/b7/8/8/3PN3/4K2R w - - 0 1", "h1", "h2", Phase::Mitte, -100,
         0},
        {"enemy knight", "k7/8/n7/8/8/8/7Q/R3K3 w - - 0 1", "e1", "e2", Phase::Mitte, 0, 100},
        {"none when the move gives check", "k7/8/n7/8/8/8/7Q/R3K3 w - - 0 1", "h2", "h8", Phase::Mitte, 0, 0},
        {"none in the opening", "k3r3/8/8/b7/8/8/3PN3/4K2R w - - 0 1", "h1", "h2", Phase::Start2, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        const BewertungEintrag e = evaluateMove(f.fen, f.von, f.nach, f.phase);
        EXPECT_EQ(e.FesselFreund, f.freund);
        EXPECT_EQ(e.FesselFeind, f.feind);
    }
}

TEST(BewertungSpiess, TwoSlidersOnALineToAKing) {
    struct Fall {
        const char* name;
        const char* fen;
        Phase phase;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        // Queen and rook behind each other on the e-file, a black pawn next to its king.
        {"own battery", "4k3/4p3/8/8/8/8/4Q3/N3R1K1 w - - 0 1", Phase::Mitte, 101},
        {"blocker three steps from the king", "4k3/8/8/4p3/8/8/4Q3/N3R1K1 w - - 0 1", Phase::Mitte, 0},
        {"enemy battery past an own pawn", "4k1r1/6q1/8/8/8/8/6P1/N5K1 w - - 0 1", Phase::Mitte, -100},
        {"both", "4k1r1/4p1q1/8/8/8/8/4Q1P1/N3R1K1 w - - 0 1", Phase::Mitte, 1},
        {"none in the opening", "4k3/4p3/8/8/8/8/4Q3/N3R1K1 w - - 0 1", Phase::Start2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        EXPECT_EQ(evaluateMove(f.fen, "a1", "b3", f.phase).Spiess, f.erwartet);
    }
}

TEST(BewertungSicherEigKoe, NeighbourLinesPawnsAndCorner) {
    struct Fall {
        const char* name;
        const char* fen;
        Phase phase;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        // Three own pawns next to the king: 3 x 50 on the lines, 3 x 24 for the pawns.
        {"pawns in front of the king", "4k3/8/8/8/8/N7/5PPP/6K1 w - - 0 1", Phase::Mitte, 222},
        {"corner", "4k3/8/8/8/8/N7/6PP/7K w - - 0 1", Phase::Mitte, 48},
        {"enemy piece three squares away", "4k3/8/8/8/8/N7/5PPP/3n2K1 w - - 0 1", Phase::Mitte, 172},
        {"castling right: no horizontal lines", "4k3/8/8/8/8/N7/3PPP2/4KN1R w K - 0 1", Phase::Mitte, 222},
        {"no castling right", "4k3/8/8/8/8/N7/3PPP2/4KN1R w - - 0 1", Phase::Mitte, 272},
        {"none in the opening", "4k3/8/8/8/8/N7/5PPP/6K1 w - - 0 1", Phase::Start2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        EXPECT_EQ(evaluateMove(f.fen, "a3", "b5", f.phase).SicherEigKoe, f.erwartet);
    }
}

TEST(BewertungKetteBauer, FirstPawnsOfNeighbouringColumns) {
    struct Fall {
        const char* name;
        const char* fen;
        const char* von;
        const char* nach;
        Phase phase;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"one chain link", "4k3/8/8/8/3P4/4P3/8/N3K3 w - - 0 1", "a1", "b3", Phase::Mitte, 70},
        {"the front pawn is marked once", "4k3/8/8/8/3P4/2P1P3/8/N3K3 w - - 0 1", "a1", "b3", Phase::Mitte,
         70},
        {"a diagonal of three", "4k3/8/8/8/4P3/3P4/2P5/N3K3 w - - 0 1", "a1", "b3", Phase::Mitte, 140},
        {"rows two apart", "4k3/8/8/8/3P4/8/4P3/N3K3 w - - 0 1", "a1", "b3", Phase::Mitte, 0},
        {"black chain", "n3k3/8/4p3/3p4/8/8/8/4K3 b - - 0 1", "a8", "b6", Phase::Mitte, 70},
        {"the move makes the link", "4k3/8/8/8/3P4/8/4P3/4K3 w - - 0 1", "e2", "e3", Phase::Mitte, 70},
        {"none in the opening", "4k3/8/8/8/3P4/4P3/8/N3K3 w - - 0 1", "a1", "b3", Phase::Start2, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        EXPECT_EQ(evaluateMove(f.fen, f.von, f.nach, f.phase).KetteBauer, f.erwartet);
    }
}

TEST(BewertungDeckung, DefendedPiecesByWeight) {
    struct Fall {
        const char* name;
        const char* fen;
        const char* von;
        const char* nach;
        Phase phase;
        int32_t freund;
        int32_t feind;
    };
    const Fall faelle[] = {
        // The rook defends the a-pawn (50 x 40); the black king defends two pawns (2 x 30 x 40).
        {"both sides", "7k/6pp/8/8/8/8/P7/R6K w - - 0 1", "h1", "g1", Phase::Mitte, 20, -24},
        // A defended pawn on a centre square counts twice.
        {"centre counts twice", "7k/8/8/8/3P4/4P3/8/7K w - - 0 1", "h1", "g1", Phase::Mitte, 40, 0},
        {"move to the centre", "7k/6pp/8/8/8/5N2/P7/R6K w - - 0 1", "f3", "e5", Phase::Mitte,
         BW_NICHT_ANWENDBAR, 0},
        {"move from the centre", "7k/6pp/8/8/3N4/8/P7/R6K w - - 0 1", "d4", "b5", Phase::Mitte,
         BW_NICHT_ANWENDBAR, 0},
        {"none in the opening", "7k/6pp/8/8/8/8/P7/R6K w - - 0 1", "h1", "g1", Phase::Start2, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        const BewertungEintrag e = evaluateMove(f.fen, f.von, f.nach, f.phase);
        EXPECT_EQ(e.DeckgFreund, f.freund);
        EXPECT_EQ(e.DeckgFeind, f.feind);
    }
}

TEST(BewertungTurmLoch, RookAlongTheBackRowToAnOpenColumn) {
    struct Fall {
        const char* name;
        const char* fen;
        const char* von;
        const char* nach;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        // d2 to d8 are empty: 7, plus 1 because the edge holds no pawn.
        {"open column", "4k3/8/8/8/8/8/P7/R6K w - - 0 1", "a1", "d1", 200},
        {"ends at a pawn", "4k3/3p4/8/8/8/8/P7/R6K w - - 0 1", "a1", "d1", 125},
        {"ends at a piece", "3nk3/8/8/8/8/8/P7/R6K w - - 0 1", "a1", "d1", 175},
        {"fewer than three", "4k3/8/8/8/8/3P4/P7/R6K w - - 0 1", "a1", "d1", 0},
        {"leaves an open column", "4k3/8/8/8/8/8/8/R6K w - - 0 1", "a1", "d1", 0},
        {"along a column", "4k3/8/8/8/8/8/8/R6K w - - 0 1", "a1", "a4", 0},
        {"not on the back row", "4k3/8/8/8/8/R7/P7/7K w - - 0 1", "a3", "d3", 0},
        {"black rook", "r3k3/p7/8/8/8/8/8/4K3 b - - 0 1", "a8", "d8", 200},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        EXPECT_EQ(evaluateMove(f.fen, f.von, f.nach, Phase::Mitte).TurmLoch, f.erwartet);
    }
}

TEST(BewertungKopien, ThreatAndApproachFieldsByPhase) {
    GameGuard guard;
    const Position p = fromFen("4k3/8/8/8/8/5N2/8/4K3 w - - 0 1");
    ZugEintrag zug = moveOf(p, false, square("f3"), square("e5"));
    zug.Drohe = 100;
    zug.Drohe2 = 150;
    zug.Sturm1 = 30;
    zug.Sturm2 = 40;
    struct Fall {
        Phase phase;
        int32_t drohe, drohe2, sturm1, sturm2;
    };
    for (const Fall& f : {Fall{Phase::Mitte, 100, -150, 30, -40}, Fall{Phase::Start2, 100, -150, 0, 0},
                          Fall{Phase::Start1, 0, 0, 0, 0}}) {
        gt_Spielinfo info = summaryFor(p, false, f.phase);
        const BewertungEintrag e = evaluate(p, false, zug, info);
        EXPECT_EQ(e.Drohe, f.drohe);
        EXPECT_EQ(e.Drohe2, f.drohe2);
        EXPECT_EQ(e.Sturm1, f.sturm1);
        EXPECT_EQ(e.Sturm2, f.sturm2);
    }
}

TEST(BewertungBasis, NoMoveTermsButPositionTerms) {
    GameGuard guard;
    setHistory(20, {});
    // A position where every move term would fire for a real move of the bottom side.
    const char* fen = "4k3/8/8/8/2P5/1P6/5PPP/N5K1 w - - 0 1";
    for (const Phase phase : {Phase::Mitte, Phase::Start2}) {
        SCOPED_TRACE(phase == Phase::Mitte ? "middle game" : "opening");
        const BewertungEintrag e = evaluateBaseline(fen, phase, {6, 100, "x"});
        for (const BewertungFeld feld :
             {&BewertungEintrag::Roch, &BewertungEintrag::Zentrum, &BewertungEintrag::Tausch,
              &BewertungEintrag::ZugBauer, &BewertungEintrag::TurmLoch, &BewertungEintrag::GlinieFrei,
              &BewertungEintrag::Schach, &BewertungEintrag::ZielRaumGegner, &BewertungEintrag::DameBeweg,
              &BewertungEintrag::Drohe, &BewertungEintrag::Drohe2, &BewertungEintrag::Sturm1,
              &BewertungEintrag::Sturm2}) {
            EXPECT_EQ(e.*feld, 0);
        }
        RandomSource zufall(1);
        EXPECT_EQ(e.Zufall, zufall.Below(phase == Phase::Mitte ? 100 : 50));
        EXPECT_GT(e.Bewegl, 0);
        if (phase == Phase::Mitte) {
            EXPECT_EQ(e.SicherEigKoe, 222);
            EXPECT_EQ(e.KetteBauer, 70);    // c4 in front of b3
            EXPECT_EQ(e.Frequent, 21);      // 7 half-moves past the opening, no piece arrived anywhere
            EXPECT_EQ(e.DeckgFreund, 100);  // five defended pawns
        }
    }
}

}  // namespace
