#include "model/fen.h"
#include "model/spielstand.h"

#include <gtest/gtest.h>
#include <QStringList>
#include <algorithm>

namespace {

const QString kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

struct Gelesen {
    int ergebnis = -1;
    Stellung stellung;
    bool untenAmZug = false;
    bool untenK = false, untenG = false, obenK = false, obenG = false;
    int ep = -1;
};

Gelesen lesen(const QString& fen, bool weissUnten = true,
              TTools::FenCheck pruefung = TTools::FenCheck::Lenient) {
    Gelesen g;
    g.stellung.Feld.fill(RAND);
    g.ergebnis = TTools::FenLesen(weissUnten, g.untenAmZug, g.stellung, fen, g.untenK, g.untenG, g.obenK,
                                  g.obenG, pruefung, &g.ep);
    return g;
}

// The turned board: each code p on square s becomes -p on 119 - s.
Stellung gedreht(const Stellung& s) {
    Stellung t = s;
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld))
            t[feld] = -s[119 - feld];
    }
    return t;
}

TEST(FenLesen, StartPositionInBothOrientations) {
    const Gelesen weiss = lesen(kStart, true);
    ASSERT_EQ(weiss.ergebnis, 0);
    EXPECT_EQ(weiss.stellung, gc_Grundstellung);
    EXPECT_TRUE(weiss.untenAmZug);
    EXPECT_TRUE(weiss.untenK && weiss.untenG && weiss.obenK && weiss.obenG);
    EXPECT_EQ(weiss.ep, 0);

    const Gelesen schwarz = lesen(kStart, false);
    ASSERT_EQ(schwarz.ergebnis, 0);
    EXPECT_EQ(schwarz.stellung, gedreht(gc_Grundstellung));
    EXPECT_EQ(schwarz.stellung[24], KOENIG);
    EXPECT_EQ(schwarz.stellung[25], DAME);
    EXPECT_EQ(schwarz.stellung[94], -KOENIG);
    EXPECT_FALSE(schwarz.untenAmZug);
    EXPECT_TRUE(schwarz.untenK && schwarz.untenG && schwarz.obenK && schwarz.obenG);
}

// Returns the 1-based position of the nth occurrence (from 1) of the text in the FEN.
int stelle(const QString& fen, const QString& teil, int n = 1) {
    qsizetype i = -1;
    for (int k = 0; k < n; ++k)
        i = fen.indexOf(teil, i + 1);
    return static_cast<int>(i + 1);
}

TEST(FenLesen, FailsAtTheOffendingCharacter) {
    const QString dreiSpringer = "rnbqkbnr/pppppppp/8/8/8/2N5/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const QString zweiKoenige = "4k3/8/8/8/8/8/8/K3K3 w - - 0 1";
    const QString zehnDamen = "qqqqqqqq/qq6/8/8/8/8/8/k6K b - - 0 1";
    const std::vector<std::pair<QString, int>> faelle{
        {"", 1},
        {"   ", 1},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", 44},              // no side field
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR ", 45},             // no side field after the blank
        {"rnbqkbnr/ppppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", 18},   // ninth square
        {"rnbqkbnr/pppppppp/54/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", 20},   // digits run past the rank
        {"rnbqkbnr/ppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", 17},     // seven squares
        {"rnbqkbnr/pppppppp/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", 42},      // seven ranks
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR/8 w - - 0 1", 44},  // nine ranks
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNRx w - - 0 1", 44},   // glued to the placement
        {"/rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w - - 0 1", 1},
        {"rnbqkbnr/pppppppp/8/8/08/8/PPPPPPPP/RNBQKBNR w - - 0 1", 23},
        {"rnbqkbnr/pppppppp/8/8/9/8/PPPPPPPP/RNBQKBNR w - - 0 1", 23},
        {"rnbqkbnr/pppppppp/8/8/x7/8/PPPPPPPP/RNBQKBNR w - - 0 1", 23},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", 45},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR white KQkq - 0 1", 46},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkx - 0 1", 50},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e9 0 1", 52},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq E6 0 1", 52},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e3 0 1", 53},  // rank 3 with white to move
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - a 1", 54},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1x", 57},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 extra", 58},
        {dreiSpringer, stelle(dreiSpringer, "N", 3)},  // beyond the limits: a failure, not dropped
        {zweiKoenige, stelle(zweiKoenige, "K", 2)},
        {zehnDamen, 11},
    };
    for (const auto& [fen, stelle] : faelle) {
        EXPECT_EQ(lesen(fen, true).ergebnis, stelle) << fen.toStdString();
        EXPECT_EQ(lesen(fen, false).ergebnis, stelle) << fen.toStdString();
    }
}

// Promotions turn pawns into pieces: per colour the pawns and the pieces beyond the start's
// (one queen, two of each other kind) are at most eight, so nine queens can stand on the board.
TEST(FenLesen, EveryPieceCountThatPromotionsReachIsRead) {
    using TTools::FenCheck;
    struct Fall {
        QString fen;
        int stelle;  // 0: read; else where it fails, in every kind of reading
        int damen;   // white's queens when read
    };
    const QString achtBauernDreiLaeufer = "BBB1k3/8/8/8/8/8/PPPPPPPP/4K3 w - - 0 1";
    const QString achtBauernZweiDamen = "QQ2k3/8/8/8/8/8/PPPPPPPP/4K3 w - - 0 1";
    const QString siebenBauernZweiGewandelt = "RRR1k3/8/8/8/8/8/PPPPPPP1/Q2QK3 w - - 0 1";
    const QString zweiKoenige = "4k3/8/8/8/8/8/8/QQQQQQKK w - - 0 1";
    const Fall faelle[] = {
        {"QQQ5/8/8/7k/8/8/8/K7 w - - 0 4", 0, 3},
        {"QQQQQQQQ/Q7/8/8/8/8/8/K6k b - - 0 1", 0, 9},
        {"qqqqqqqq/q7/8/8/8/8/8/K6k w - - 0 1", 0, 0},
        {"NNN1k3/8/8/8/8/8/PPPPPPP1/4K3 w - - 0 1", 0, 0},      // seven pawns and a third knight
        {"RRRBBBNN/4k3/8/8/8/8/PPPPPP2/Q3K3 w - - 0 1", 0, 1},  // six pawns, two promoted
        {"4k3/8/8/8/8/8/8/QQQQQQQK w - - 0 1", 0, 7},
        {achtBauernDreiLaeufer, stelle(achtBauernDreiLaeufer, "P", 8), 0},
        {achtBauernZweiDamen, stelle(achtBauernZweiDamen, "P", 8), 0},
        {siebenBauernZweiGewandelt, stelle(siebenBauernZweiGewandelt, "Q", 2), 0},
        {"QQQQQQQQ/QQ6/8/8/8/8/8/K6k w - - 0 1", 11, 0},  // a tenth queen
        {zweiKoenige, stelle(zweiKoenige, "K", 2), 0},
    };
    for (const Fall& f : faelle) {
        for (const FenCheck pruefung : {FenCheck::Lenient, FenCheck::SetUp, FenCheck::Strict}) {
            for (const bool weissUnten : {true, false}) {
                const Gelesen g = lesen(f.fen, weissUnten, pruefung);
                EXPECT_EQ(g.ergebnis, f.stelle) << f.fen.toStdString() << (weissUnten ? "" : " turned");
                if (g.ergebnis != 0) {
                    continue;
                }
                const int weisseDame = weissUnten ? -DAME : DAME;
                EXPECT_EQ(std::count(g.stellung.Feld.begin(), g.stellung.Feld.end(), weisseDame), f.damen)
                    << f.fen.toStdString();
                EXPECT_EQ(TTools::FenSchreiben(g.stellung, weissUnten, g.untenAmZug, 0, g.untenK, g.untenG,
                                               g.obenK, g.obenG, true)
                              .section(' ', 0, 1),
                          f.fen.section(' ', 0, 1));
            }
        }
    }
}

TEST(FenLesen, StrictReadingAlsoWantsBothKingsAndNoPawnOnTheEdge) {
    const std::vector<std::pair<QString, int>> faelle{
        {"8/8/8/8/8/8/8/4K3 w - - 0 1", 18},     // no black king
        {"4k3/8/8/8/8/8/8/8 b - - 0 1", 18},     // no white king
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", 1},   // pawn on rank 8
        {"4k3/8/8/8/8/8/8/p3K3 w - - 0 1", 17},  // pawn on rank 1
    };
    for (const auto& [fen, stelle] : faelle) {
        EXPECT_EQ(lesen(fen, true, TTools::FenCheck::Lenient).ergebnis, 0) << fen.toStdString();
        EXPECT_EQ(lesen(fen, true, TTools::FenCheck::Strict).ergebnis, stelle) << fen.toStdString();
        EXPECT_EQ(lesen(fen, false, TTools::FenCheck::Strict).ergebnis, stelle) << fen.toStdString();
    }
    EXPECT_EQ(lesen(kStart, true, TTools::FenCheck::Strict).ergebnis, 0);
}

TEST(FenLesen, SetUpReadingRefusesEdgePawnsButNotMissingKingsAndTakesDashesForNoCastling) {
    using TTools::FenCheck;
    struct Fall {
        QString fen;
        int lenient, setUp, strict;
    } faelle[] = {
        {"P3k3/8/8/8/8/8/8/4K3 w - - 0 1", 0, 1, 1},   {"8/8/8/8/8/8/8/4K3 w - - 0 1", 0, 0, 18},
        {"4k3/8/8/8/8/8/8/4K3 w -- - 0 0", 0, 0, 23},  // as in the default test positions
        {"4k3/8/8/8/8/8/8/4K3 w --- - 0 1", 0, 0, 23}, {"4k3/8/8/8/8/8/8/4K3 w -K - 0 1", 23, 23, 23},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(lesen(f.fen, true, FenCheck::Lenient).ergebnis, f.lenient) << f.fen.toStdString();
        EXPECT_EQ(lesen(f.fen, false, FenCheck::SetUp).ergebnis, f.setUp) << f.fen.toStdString();
        EXPECT_EQ(lesen(f.fen, true, FenCheck::Strict).ergebnis, f.strict) << f.fen.toStdString();
    }
    const Gelesen ohne = lesen("r3k2r/8/8/8/8/8/8/R3K2R b -- - 0 1", true, FenCheck::SetUp);
    ASSERT_EQ(ohne.ergebnis, 0);
    EXPECT_FALSE(ohne.untenK || ohne.untenG || ohne.obenK || ohne.obenG);
    EXPECT_FALSE(ohne.untenAmZug);
}

TEST(FenLesen, FailureLeavesEverythingAndSuccessNeverTouchesTheFrame) {
    Stellung s;
    s.Feld.fill(RAND);
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld))
            s[feld] = 7;
    }
    const Stellung vorher = s;
    bool amZug = true, a = true, b = false, c = true, d = false;
    int ep = 33;
    EXPECT_NE(TTools::FenLesen(true, amZug, s, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1 x",
                               a, b, c, d, TTools::FenCheck::Lenient, &ep),
              0);
    EXPECT_EQ(s, vorher);
    EXPECT_TRUE(amZug && a && !b && c && !d);
    EXPECT_EQ(ep, 33);

    ASSERT_EQ(TTools::FenLesen(false, amZug, s, "4k3/8/8/8/8/8/8/4K3 b - - 0 1", a, b, c, d), 0);
    for (int feld = -1; feld <= 120; ++feld) {
        if (!istBrettFeld(feld)) {
            EXPECT_EQ(s[feld], RAND) << feld;
        }
    }
    EXPECT_TRUE(amZug);  // black is the bottom side here
    EXPECT_EQ(s[94], -KOENIG);
    EXPECT_EQ(s[24], KOENIG);
}

TEST(FenLesen, CastlingFieldIsReadWholeAndNeedsKingAndRook) {
    const Gelesen ende = lesen("r3k2r/8/8/8/8/8/8/R3K2R w KQkq");
    ASSERT_EQ(ende.ergebnis, 0);
    EXPECT_TRUE(ende.untenK && ende.untenG && ende.obenK && ende.obenG);

    const Gelesen teil = lesen("r3k3/8/8/8/8/8/8/4K2R b KQkq - 3 40");
    ASSERT_EQ(teil.ergebnis, 0);
    EXPECT_TRUE(teil.untenK);
    EXPECT_FALSE(teil.untenG);
    EXPECT_FALSE(teil.obenK);
    EXPECT_TRUE(teil.obenG);
    EXPECT_FALSE(teil.untenAmZug);

    const Gelesen gedreht = lesen("r3k3/8/8/8/8/8/8/4K2R b KQkq - 3 40", false);
    ASSERT_EQ(gedreht.ergebnis, 0);
    EXPECT_TRUE(gedreht.obenK);  // white is the top side
    EXPECT_FALSE(gedreht.obenG);
    EXPECT_FALSE(gedreht.untenK);
    EXPECT_TRUE(gedreht.untenG);
    EXPECT_TRUE(gedreht.untenAmZug);

    const Gelesen keine = lesen("r3k2r/8/8/8/8/8/8/R3K2R w -");
    ASSERT_EQ(keine.ergebnis, 0);
    EXPECT_FALSE(keine.untenK || keine.untenG || keine.obenK || keine.obenG);
}

TEST(FenLesen, EnPassantSquareIsThePawnThatMoved) {
    // After 1.e4 d5 2.e5 f5: the black pawn on f5 can be taken on f6.
    const QString nachF5 = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
    const Gelesen weiss = lesen(nachF5, true);
    ASSERT_EQ(weiss.ergebnis, 0);
    EXPECT_EQ(weiss.ep, 56);  // f5 with white at the bottom
    const Gelesen schwarz = lesen(nachF5, false);
    ASSERT_EQ(schwarz.ergebnis, 0);
    EXPECT_EQ(schwarz.ep, 119 - 56);

    const QString nachE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1";
    EXPECT_EQ(lesen(nachE4, true).ep, 65);
    // A field that names no double step gives no square.
    EXPECT_EQ(lesen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq e6 0 1").ep, 0);
}

TEST(FenSchreiben, MoveNumberCountsFromTheSideThatBegan) {
    gv_Stellung = gc_Grundstellung;
    EXPECT_EQ(TTools::FenSchreiben(true, true, 0, true, true, true, true, true), kStart);
    // With white first, the number grows after each black half-move; with black first, after
    // black's first half-move already.
    const std::vector<std::tuple<int, bool, int>> faelle{{0, true, 1},  {1, true, 1},  {2, true, 2},
                                                         {3, true, 2},  {0, false, 1}, {1, false, 2},
                                                         {2, false, 2}, {3, false, 3}, {-4, true, 1}};
    for (const auto& [h, weissBegann, nummer] : faelle) {
        const QString fen =
            TTools::FenSchreiben(gc_Grundstellung, true, true, h, true, true, true, true, weissBegann);
        EXPECT_TRUE(fen.endsWith(" - 0 " + QString::number(nummer))) << h << ' ' << fen.toStdString();
    }
}

TEST(FenSchreiben, CastlingLettersNeedTheirPieces) {
    Stellung s = gc_Grundstellung;
    EXPECT_EQ(TTools::FenRochaden(s, true, true, true, true, true), "KQkq");
    EXPECT_EQ(TTools::FenRochaden(s, true, false, true, true, false), "Qk");
    EXPECT_EQ(TTools::FenRochaden(s, true, false, false, false, false), "-");
    s[98] = LEER;  // no rook on h1
    EXPECT_EQ(TTools::FenRochaden(s, true, true, true, true, true), "Qkq");
    s[25] = LEER;  // no king on e8
    EXPECT_EQ(TTools::FenRochaden(s, true, true, true, true, true), "Q");
    const Stellung t = gedreht(gc_Grundstellung);
    EXPECT_EQ(TTools::FenRochaden(t, false, true, false, false, true), "Qk");
    gv_Stellung = t;
    EXPECT_EQ(TTools::FenRochaden(false, true, true, true, true), "KQkq");
}

TEST(FenSchreiben, EnPassantOnlyWhenAPawnCanTake) {
    const QString mitEp = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
    for (bool weissUnten : {true, false}) {
        const Gelesen g = lesen(mitEp, weissUnten);
        ASSERT_EQ(g.ergebnis, 0);
        EXPECT_EQ(TTools::FenSchreiben(g.stellung, weissUnten, g.untenAmZug, 4, g.untenK, g.untenG, g.obenK,
                                       g.obenG, true, g.ep),
                  mitEp);
    }
    // After 1.e4 no black pawn stands beside e4.
    const Gelesen e4 = lesen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(TTools::FenSchreiben(e4.stellung, true, e4.untenAmZug, 1, true, true, true, true, true, e4.ep),
              "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
}

TEST(FenSchreiben, RoundTripInBothOrientations) {
    const std::vector<QString> fens{
        kStart,
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 0 8",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
        "4k3/8/8/8/8/8/8/4K2R b K - 0 40",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
        "rnbqkbnr/pp1ppppp/8/8/2pPP3/8/PPP2PPP/RNBQKBNR b KQkq d3 0 3",
    };
    for (const QString& fen : fens) {
        const QStringList teile = fen.split(' ');
        const int nummer = teile[5].toInt();
        const bool schwarz = teile[1] == "b";
        for (bool weissUnten : {true, false}) {
            const Gelesen g = lesen(fen, weissUnten, TTools::FenCheck::Strict);
            ASSERT_EQ(g.ergebnis, 0) << fen.toStdString();
            EXPECT_EQ(g.untenAmZug, (teile[1] == "w") == weissUnten);
            const int h = 2 * (nummer - 1) + (schwarz ? 1 : 0);
            EXPECT_EQ(TTools::FenSchreiben(g.stellung, weissUnten, g.untenAmZug, h, g.untenK, g.untenG,
                                           g.obenK, g.obenG, true, g.ep),
                      fen)
                << weissUnten;
        }
        // The two orientations give the same position, turned.
        EXPECT_EQ(lesen(fen, false).stellung, gedreht(lesen(fen, true).stellung));
    }
}

}  // namespace
