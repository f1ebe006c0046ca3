// The square attack test against a brute-force check, and the exchange evaluation's cases.

#include <gtest/gtest.h>

#include <cstdlib>

#include "board_test_support.h"
#include "model/bewertungsgewichte.h"
#include "model/tiefe_brett.h"

using namespace board_test;

namespace {

// Does the piece on `von` attack `ziel`? Worked out from rows and columns, piece by piece.
bool pieceAttacks(const Stellung& s, int von, int ziel) {
    const int code = s[von];
    const int art = std::abs(code);
    const int dr = ziel / 10 - von / 10;
    const int dc = ziel % 10 - von % 10;
    if (dr == 0 && dc == 0) {
        return false;
    }
    if (art == BAUER) {
        // Top pawns move towards higher rows.
        return std::abs(dc) == 1 && dr == (code > 0 ? 1 : -1);
    }
    if (art == SPRINGER) {
        return (std::abs(dr) == 1 && std::abs(dc) == 2) || (std::abs(dr) == 2 && std::abs(dc) == 1);
    }
    if (art == KOENIG) {
        return std::abs(dr) <= 1 && std::abs(dc) <= 1;
    }
    const bool gerade = dr == 0 || dc == 0;
    const bool schraeg = std::abs(dr) == std::abs(dc);
    if (!((gerade && (art == TURM || art == DAME)) || (schraeg && (art == LAEUFER || art == DAME)))) {
        return false;
    }
    const int n = std::max(std::abs(dr), std::abs(dc));
    for (int k = 1; k < n; ++k) {
        const int zwischen = (von / 10 + dr / n * k) * 10 + von % 10 + dc / n * k;
        if (s[zwischen] != LEER) {
            return false;
        }
    }
    return true;
}

bool bruteForceAttacked(const Stellung& s, bool oben, int ziel) {
    for (int von = 21; von <= 98; ++von) {
        if (istBrettFeld(von) && s[von] != LEER && (s[von] > 0) == oben && pieceAttacks(s, von, ziel)) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(FeldAngegriffen, AgreesWithBruteForceOnEverySquare) {
    const char* stellungen[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
        "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R",
        "8/3n1n2/2nBRBn1/3RQR2/2nPRPn1/3n1n2/8/8",
        "R6R/3Q4/1Q4Q1/4Q3/2Q4Q/Q4Q2/pp1Q4/kBNN1KB1",
        "k7/P7/1P6/8/4p3/3p4/6pp/7K",
        "8/8/8/3K4/8/8/8/8",
        "4k3/8/8/8/8/8/8/8",
    };
    for (const char* fen : stellungen) {
        for (bool weissUnten : {true, false}) {
            auto t = engineFor(fromFen(fen, weissUnten), weissUnten);
            for (int feld = 21; feld <= 98; ++feld) {
                if (!istBrettFeld(feld)) {
                    continue;
                }
                for (bool oben : {true, false}) {
                    EXPECT_EQ(t->FeldAngegriffen(oben, feld), bruteForceAttacked(t->Stellung, oben, feld))
                        << fen << " turned " << !weissUnten << " square " << feld << " top " << oben;
                }
            }
        }
    }
}

TEST(FeldAngegriffen, LineKindsPawnDirectionAndTheFrame) {
    struct Fall {
        const char* name;
        const char* fen;
        bool oben;
        const char* feld;
        bool angegriffen;
    };
    const Fall faelle[] = {
        {"pawn ahead on the file", "8/8/8/4p3/8/8/8/8", true, "e4", false},
        {"top pawn attacks downwards", "8/8/8/4p3/8/8/8/8", true, "d4", true},
        {"top pawn not upwards", "8/8/8/4p3/8/8/8/8", true, "d6", false},
        {"bottom pawn attacks upwards", "8/8/8/4P3/8/8/8/8", false, "f6", true},
        {"bottom pawn not downwards", "8/8/8/4P3/8/8/8/8", false, "f4", false},
        {"pawn two squares away", "8/8/8/4p3/8/8/8/8", true, "c3", false},
        {"bishop on a file", "8/8/8/4b3/8/8/8/8", true, "e2", false},
        {"bishop on a diagonal", "8/8/8/4b3/8/8/8/8", true, "h2", true},
        {"rook on a diagonal", "8/8/8/4r3/8/8/8/8", true, "h2", false},
        {"rook behind a blocker", "8/8/8/4r3/4P3/8/8/8", true, "e2", false},
        {"rook on the blocker", "8/8/8/4r3/4P3/8/8/8", true, "e4", true},
        {"king one step", "8/8/8/4k3/8/8/8/8", true, "f4", true},
        {"king two steps", "8/8/8/4k3/8/8/8/8", true, "g3", false},
        {"knight", "8/8/8/4n3/8/8/8/8", true, "f3", true},
        {"other side's knight", "8/8/8/4n3/8/8/8/8", false, "f3", false},
        {"queen straight", "8/8/8/4q3/8/8/8/8", true, "a5", true},
        {"content of the square does not matter", "8/8/8/4q3/8/8/8/Q7", true, "a1", true},
    };
    for (const Fall& f : faelle) {
        auto t = engineFor(fromFen(f.fen), true);
        EXPECT_EQ(t->FeldAngegriffen(f.oben, square(f.feld)), f.angegriffen) << f.name;
    }
}

TEST(FeldAngegriffen, SquaresOffTheBoardAreNeverAttacked) {
    auto t =
        engineFor(fromFen("qqqqqqqq/qqqqqqqq/qqqqqqqq/qqqqqqqq/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ/QQQQQQQQ"), true);
    for (int feld : {-1000, -12, -1, 0, 5, 10, 19, 20, 29, 30, 99, 100, 110, 119, 120, 131, 5000}) {
        EXPECT_FALSE(t->FeldAngegriffen(true, feld)) << feld;
        EXPECT_FALSE(t->FeldAngegriffen(false, feld)) << feld;
        EXPECT_EQ(t->GegnerMaxWert(feld), 0) << feld;
    }
}

TEST(GegnerMaxWert, ExchangeCases) {
    const int w = Gewicht(21);
    struct Fall {
        const char* name;
        const char* fen;
        const char* feld;
        bool schilde;  // compute the pawn shields first
        int wert;
    };
    const Fall faelle[] = {
        {"pawn defended by a pawn, attacked by a queen", "4k3/4q3/8/8/4P3/3P4/8/4K3", "e4", false, 0},
        {"rook attacked by a pawn, defended by a knight", "4k3/8/8/2p5/3R4/5N2/8/4K3", "d4", false, 2400},
        {"knight before bishop", "4k3/2bn4/8/4R3/3P4/8/8/4K3", "e5", false, 1800},
        {"rook behind a queen", "4k3/4r3/4q3/4Q3/8/3N4/8/4K3", "e5", false, 1800},
        {"bishop behind its own pawn", "4k3/2b5/3p4/4R3/8/3N4/8/4K3", "e5", false, 3000},
        // Two rooks: the one in the earlier direction (d5) takes first.
        {"equal pieces in list order", "7k/4R3/4r3/2QrN3/8/8/8/4K3", "e5", false, 1200},
        {"defender behind the attacker", "4k3/4R3/4r3/4N3/8/8/8/4K3", "e5", false, 0},
        {"attacker alone", "4k3/8/4r3/4N3/8/8/8/4K3", "e5", false, 1800},
        {"unattacked piece", "4k3/8/8/4N3/8/8/8/4K3", "e5", false, 0},
        {"king captures, knight takes the king back", "8/8/8/3k4/3R4/5N2/8/4K3", "d4", false, 0},
        {"king captures alone", "8/8/8/3k4/3R4/8/8/4K3", "d4", false, 3000},
        {"king only after the pawn", "8/8/8/2pk4/3R4/5N2/8/4K3", "d4", false, 3000},
        {"never more than the piece", "8/8/8/2pk4/3Q4/5N2/8/4K3", "d4", false, 5400},
        {"lone shield pawn", "6k1/5ppp/8/8/8/8/8/6K1", "g7", true, w / 2},
        {"shield pawn taken by a shield pawn", "6k1/6pp/8/8/5p2/6P1/5P1P/6K1", "f4", true, 600},
        {"empty square next to a shield pawn", "6k1/5ppp/8/8/8/8/8/6K1", "f6", true, w / 2},
        {"empty square", "6k1/5ppp/8/8/8/8/8/6K1", "a4", true, 0},
        // 8 knights against 2 pawns, 2 bishops and 4 rooks: more entries than 20.
        {"crowded square", "8/3n1n2/2nBRBn1/3RQR2/2nPRPn1/3n1n2/8/8", "e5", false, 4802},
    };
    for (const Fall& f : faelle) {
        auto t = engineFor(fromFen(f.fen), true);
        if (f.schilde) {
            t->BerechneBauernschild();
        }
        EXPECT_EQ(t->GegnerMaxWert(square(f.feld)), f.wert) << f.name;
        // The turned and negated board gives the same value.
        auto m = engineFor(mirrored(t->Stellung), false);
        if (!f.schilde) {
            EXPECT_EQ(m->GegnerMaxWert(119 - square(f.feld)), f.wert) << f.name << " mirrored";
        }
    }
}

TEST(GegnerMaxWert, ReadsOnlyThePosition) {
    auto t = engineFor(fromFen("8/3n1n2/2nBRBn1/3RQR2/2nPRPn1/3n1n2/8/8"), true);
    const Stellung vorher = t->Stellung;
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            EXPECT_GE(t->GegnerMaxWert(feld), 0);
        }
    }
    EXPECT_EQ(t->Stellung, vorher);
}
