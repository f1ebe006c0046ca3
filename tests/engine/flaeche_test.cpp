// Attack maps: which kinds of pieces bear on each occupied square.

#include <gtest/gtest.h>

#include "engine/flaeche.h"
#include "engine_test_support.h"

namespace {

using engine_test::fromFen;
using engine_test::square;

struct MapCase {
    const char* name;
    const char* fen;
    bool seite;
    const char* feld;
    int32_t eigen;
    int32_t gegner;
};

TEST(Flaeche, MarksByPieceKind) {
    engine_test::CastlingGuard guard;
    const MapCase cases[] = {
        // The pawn's diagonals are empty: nothing is marked.
        {"pawn, empty diagonal", "4k3/8/8/8/3P4/8/8/4K3 w - - 0 1", false, "e5", 0, 0},
        {"pawn, lower diagonal", "4k3/8/8/2n1n3/3P4/8/8/4K3 w - - 0 1", false, "c5", FL_BAUER_KLEIN, 0},
        {"pawn, higher diagonal", "4k3/8/8/2n1n3/3P4/8/8/4K3 w - - 0 1", false, "e5", FL_BAUER_GROSS, 0},
        {"two pawns", "4k3/8/8/8/3n4/2P1P3/8/4K3 w - - 0 1", false, "d4", FL_BAUER_KLEIN | FL_BAUER_GROSS, 0},
        {"top pawn", "4k3/8/8/3p4/2N1N3/8/8/4K3 w - - 0 1", true, "c4", FL_BAUER_KLEIN, 0},
        {"two rooks", "4k3/8/8/8/R2n4/8/8/3RK3 w - - 0 1", false, "d4", FL_TURM | FL_TURM2, 0},
        {"two rooks, flag swapped", "4k3/8/8/8/R2n4/8/8/3RK3 w - - 0 1", true, "d4", 0, FL_TURM | FL_TURM2},
        {"two knights", "4k3/8/8/8/3n4/1N3N2/8/4K3 w - - 0 1", false, "d4", FL_SPRINGER | FL_SPRINGER2, 0},
        {"two bishops", "4k3/8/1B6/8/3n4/8/1B6/4K3 w - - 0 1", false, "d4", FL_LAEUFER, 0},
        {"two queens", "4k3/8/8/8/Q2n4/8/8/3QK3 w - - 0 1", false, "d4", FL_DAME, 0},
        {"king and rook", "4k3/8/8/8/3n4/8/3P4/3RK3 w - - 0 1", false, "d2", FL_KOENIG | FL_TURM, 0},
        // No x-ray: the pawn on d2 stops the rook.
        {"no x-ray", "4k3/8/8/8/3n4/8/3P4/3RK3 w - - 0 1", false, "d4", 0, 0},
        {"both sides", "4k3/8/8/3p4/4B3/2N5/8/4K3 w - - 0 1", false, "d5", FL_SPRINGER | FL_LAEUFER, 0},
        {"both sides, the other way", "4k3/8/8/3p4/4B3/2N5/8/4K3 w - - 0 1", false, "e4", FL_SPRINGER,
         FL_BAUER_GROSS},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto p = fromFen(c.fen);
        TFlaeche f;
        bool koenig = true;
        f.BerechneFlaeche(c.seite, p.stellung, koenig);
        EXPECT_EQ(f.FlaecheEigen[square(c.feld)], c.eigen);
        EXPECT_EQ(f.FlaecheGegner[square(c.feld)], c.gegner);
    }
}

TEST(Flaeche, EmptySquaresAreNeverMarked) {
    engine_test::CastlingGuard guard;
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
        "r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8",
        "2r3kr/pp3bp1/1q1p3p/1B1n1Q2/6Pb/P4P2/1PPB3P/R2K3R b - - 0 19",
        "8/8/2k5/3p4/3K4/8/8/8 w - - 0 1",
    };
    for (const char* fen : fens) {
        SCOPED_TRACE(fen);
        const auto p = fromFen(fen);
        for (const bool seite : {false, true}) {
            TFlaeche f;
            bool koenig = false;
            f.BerechneFlaeche(seite, p.stellung, koenig);
            int markiert = 0;
            for (int feld = 21; feld <= 98; ++feld) {
                if (!istBrettFeld(feld) || p.stellung[feld] == LEER) {
                    EXPECT_EQ(f.FlaecheEigen[feld], 0) << feld;
                    EXPECT_EQ(f.FlaecheGegner[feld], 0) << feld;
                } else {
                    markiert += f.FlaecheEigen[feld] > 0 || f.FlaecheGegner[feld] > 0;
                }
            }
            EXPECT_GT(markiert, 0);
        }
    }
}

TEST(Flaeche, KingResultTellsWhetherTheOwnKingIsAttacked) {
    engine_test::CastlingGuard guard;
    struct Fall {
        const char* fen;
        bool seite;
        bool angegriffen;
    };
    const Fall faelle[] = {
        {"4k3/8/8/8/8/8/8/r3K3 w - - 0 1", false, true},    // the rook attacks the white king
        {"4k3/8/8/8/8/8/8/r3K3 w - - 0 1", true, false},    // the black king stands free
        {"4k3/8/8/8/8/8/8/r2NK3 w - - 0 1", false, false},  // the knight blocks the row
        {"8/8/8/8/8/8/8/r3K3 w - - 0 1", true, false},      // no black king at all
        {"4k3/8/8/8/8/5n2/8/4K3 w - - 0 1", false, true},   // a knight gives check
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.fen);
        const auto p = fromFen(f.fen);
        TFlaeche flaeche;
        bool koenig = !f.angegriffen;
        flaeche.BerechneFlaeche(f.seite, p.stellung, koenig);
        EXPECT_EQ(koenig, f.angegriffen);
    }
}

TEST(Flaeche, BuildLeavesTheBorderAndRebuildClearsEverything) {
    engine_test::CastlingGuard guard;
    const auto p = fromFen("4k3/8/8/8/R2n4/8/8/3RK3 w - - 0 1");
    TFlaeche f;
    f.FlaecheEigen[0] = 7;
    f.FlaecheGegner[110] = 9;
    f.FlaecheEigen[square("d5")] = 5;  // an empty square inside the board
    bool koenig = false;
    f.BerechneFlaeche(false, p.stellung, koenig);
    EXPECT_EQ(f.FlaecheEigen[0], 7);
    EXPECT_EQ(f.FlaecheGegner[110], 9);
    EXPECT_EQ(f.FlaecheEigen[square("d5")], 0);
    EXPECT_EQ(f.FlaecheEigen[square("d4")], FL_TURM | FL_TURM2);

    f.BerechneFlaecheNeu(false, p.stellung);
    EXPECT_EQ(f.FlaecheEigen[0], 0);
    EXPECT_EQ(f.FlaecheGegner[110], 0);
    EXPECT_EQ(f.FlaecheEigen[square("d4")], FL_TURM | FL_TURM2);
}

}  // namespace
