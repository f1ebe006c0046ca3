// Making and taking back moves, the start position's move order, pawn shields and pawn values.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "board_test_support.h"
#include "model/bewertungsgewichte.h"
#include "model/tiefe_brett.h"

using namespace board_test;

namespace {

struct Position {
    const char* fen;
    bool weissUnten;
    bool obenAmZug;
    const char* ep;  // pawn that has just made a double step, or nullptr
};

// Positions with castling, en passant, promotions, checks, both orientations.
const Position kPositions[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", true, true, nullptr},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", false, false, nullptr},
    {"r3k2r/8/8/8/8/8/8/R3K2R", true, false, nullptr},
    {"r3k2r/8/8/8/8/8/8/R3K2R", true, true, nullptr},
    {"r3k2r/8/8/8/8/8/8/R3K2R", false, false, nullptr},
    {"r3k2r/8/8/8/8/8/8/R3K2R", false, true, nullptr},
    {"4k3/8/8/3pP3/8/8/8/4K3", true, false, "d5"},
    {"4k3/8/8/8/3Pp3/8/8/4K3", false, true, "d4"},
    {"n1n1k3/1P6/8/8/8/8/6p1/4K2R", true, false, nullptr},
    {"n1n1k3/1P6/8/8/8/8/6p1/4K2R", true, true, nullptr},
    {"n1n1k3/1P6/8/8/8/8/6p1/4K2R", false, true, nullptr},
    {"r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R", true, false, nullptr},
};

}  // namespace

TEST(ZugAusfuehren, MakeAndTakeBackRestoreEveryGeneratedMove) {
    CastlingRights rechte(true, true, true, true);
    for (const Position& p : kPositions) {
        const int ep = p.ep ? square(p.ep, p.weissUnten) : 0;
        for (bool alle : {true, false}) {
            auto t = engineFor(fromFen(p.fen, p.weissUnten), p.weissUnten);
            const Stellung vorher = t->Stellung;
            const int oben = t->KoenigOben;
            const int unten = t->KoenigUnten;
            const Generated g = generate(*t, p.obenAmZug, false, ep, alle);
            if (alle) {
                ASSERT_FALSE(g.moves.empty()) << p.fen;
            }
            for (int i = 0; i < static_cast<int>(g.moves.size()); ++i) {
                const int geschlagen = t->Stellung[t->Zuege[i].Nach];
                t->ZugAusfuehren(i);
                // The king squares follow the kings.
                EXPECT_TRUE(t->KoenigOben == 0 || t->Stellung[t->KoenigOben] == KOENIG) << p.fen << " " << i;
                EXPECT_TRUE(t->KoenigUnten == 0 || t->Stellung[t->KoenigUnten] == -KOENIG)
                    << p.fen << " " << i;
                t->ZugZuruecknehmen(i, geschlagen);
                EXPECT_EQ(t->Stellung, vorher)
                    << p.fen << " move " << g.moves[i].Von << "-" << g.moves[i].Nach;
                EXPECT_EQ(t->KoenigOben, oben);
                EXPECT_EQ(t->KoenigUnten, unten);
            }
        }
    }
}

namespace {

// The engine's occupancy masks, kept by making and taking back moves, checked against the board.
class OccupancyProbe : public TTiefeBrett {
public:
    bool occupancyMatchesBoard() {
        const auto kept = occupancy;
        rebuildOccupancy();
        const bool same = kept == occupancy;
        occupancy = kept;
        return same;
    }

    // Walks every generated line to the depth on the kept masks alone, as the search does.
    void walk(bool seite, int ply, int tiefe, int vorzug, int ep, const char* fen) {
        const int erste = AnzahlZuege;
        bool koenigSchlagbar = false;
        bool keinAusweg = false;
        generateMoves(seite, ply, vorzug, ep, true, koenigSchlagbar, keinAusweg);
        const int ende = AnzahlZuege;
        for (int i = erste; i < ende; ++i) {
            const int von = Zuege[i].Von;
            const int nach = Zuege[i].Nach;
            const int geschlagen = Stellung[nach];
            ZugAusfuehren(i);
            ASSERT_TRUE(occupancyMatchesBoard()) << fen << " after " << von << "-" << nach;
            if (ply < tiefe) {
                const int kindEp = std::abs(Stellung[nach]) == BAUER && std::abs(nach - von) == 20 ? nach : 0;
                walk(!seite, ply + 1, tiefe, i, kindEp, fen);
                AnzahlZuege = ende;
            }
            ZugZuruecknehmen(i, geschlagen);
            ASSERT_TRUE(occupancyMatchesBoard()) << fen << " back " << von << "-" << nach;
        }
        AnzahlZuege = erste;
    }
};

}  // namespace

TEST(ZugAusfuehren, KeepsTheOccupancyOfEveryLine) {
    CastlingRights rechte(true, true, true, true);
    for (const Position& p : kPositions) {
        auto t = std::make_unique<OccupancyProbe>();
        t->Stellung = fromFen(p.fen, p.weissUnten);
        t->WeissUnten = p.weissUnten;
        t->MaxTiefe = 4;
        findKings(*t);
        t->Zuege[-1].Status = 0;
        bool koenigSchlagbar = false;
        bool keinAusweg = false;
        // The public generator takes the board as it stands.
        t->GeneriereZuege(p.obenAmZug, 1, -1, 0, true, koenigSchlagbar, keinAusweg);
        t->AnzahlZuege = 0;
        ASSERT_TRUE(t->occupancyMatchesBoard()) << p.fen;
        t->walk(p.obenAmZug, 1, 3, -1, p.ep ? square(p.ep, p.weissUnten) : 0, p.fen);
        EXPECT_EQ(t->Stellung, fromFen(p.fen, p.weissUnten)) << p.fen;
    }
}

namespace {

// Makes the move (from, to, status) as a one-move list and returns the resulting position.
Stellung afterMove(TTiefeBrett& t, int von, int nach, uint16_t status) {
    t.Zuege[0] = ZugEintrag{};
    t.Zuege[0].Von = static_cast<int16_t>(von);
    t.Zuege[0].Nach = static_cast<int16_t>(nach);
    t.Zuege[0].Status = status;
    t.ZugAusfuehren(0);
    return t.Stellung;
}

}  // namespace

TEST(ZugAusfuehren, SpecialMovesMoveTheRightPieces) {
    struct Fall {
        const char* name;
        const char* vorher;
        bool weissUnten;
        const char* von;
        const char* nach;
        uint16_t status;
        const char* nachher;
    };
    const Fall faelle[] = {
        {"white short", "r3k2r/8/8/8/8/8/8/R3K2R", true, "e1", "g1", ST_ROCHADE, "r3k2r/8/8/8/8/8/8/R4RK1"},
        {"white long", "r3k2r/8/8/8/8/8/8/R3K2R", true, "e1", "c1", ST_ROCHADE, "r3k2r/8/8/8/8/8/8/2KR3R"},
        {"black short", "r3k2r/8/8/8/8/8/8/R3K2R", true, "e8", "g8", ST_ROCHADE, "r4rk1/8/8/8/8/8/8/R3K2R"},
        {"black long", "r3k2r/8/8/8/8/8/8/R3K2R", true, "e8", "c8", ST_ROCHADE, "2kr3r/8/8/8/8/8/8/R3K2R"},
        {"turned white short", "r3k2r/8/8/8/8/8/8/R3K2R", false, "e1", "g1", ST_ROCHADE,
         "r3k2r/8/8/8/8/8/8/R4RK1"},
        {"turned black long", "r3k2r/8/8/8/8/8/8/R3K2R", false, "e8", "c8", ST_ROCHADE,
         "2kr3r/8/8/8/8/8/8/R3K2R"},
        {"white en passant", "4k3/8/8/3pP3/8/8/8/4K3", true, "e5", "d6", ST_EN_PASSANT,
         "4k3/8/3P4/8/8/8/8/4K3"},
        {"black en passant", "4k3/8/8/8/3Pp3/8/8/4K3", true, "e4", "d3", ST_EN_PASSANT,
         "4k3/8/8/8/8/3p4/8/4K3"},
        {"turned white ep", "4k3/8/8/3pP3/8/8/8/4K3", false, "e5", "d6", ST_EN_PASSANT,
         "4k3/8/3P4/8/8/8/8/4K3"},
        {"white promotes", "n1n1k3/1P6/8/8/8/8/8/4K3", true, "b7", "c8", ST_WANDLUNG,
         "n1Q1k3/8/8/8/8/8/8/4K3"},
        {"black promotes", "4k3/8/8/8/8/8/6p1/4K2R", true, "g2", "h1", ST_WANDLUNG | ST_SCHACH,
         "4k3/8/8/8/8/8/8/4K2q"},
        {"turned promotion", "4k3/1P6/8/8/8/8/8/4K3", false, "b7", "b8", ST_WANDLUNG,
         "1Q2k3/8/8/8/8/8/8/4K3"},
    };
    const int saved = gv_WandlungsFigur;
    for (const Fall& f : faelle) {
        // A piece chosen for the game's own move must not change an engine promotion.
        gv_WandlungsFigur = SPRINGER;
        auto t = engineFor(fromFen(f.vorher, f.weissUnten), f.weissUnten);
        const Stellung vorher = t->Stellung;
        const int nach = square(f.nach, f.weissUnten);
        const int geschlagen = t->Stellung[nach];
        EXPECT_EQ(afterMove(*t, square(f.von, f.weissUnten), nach, f.status),
                  fromFen(f.nachher, f.weissUnten))
            << f.name;
        t->ZugZuruecknehmen(0, geschlagen);
        EXPECT_EQ(t->Stellung, vorher) << f.name;
    }
    gv_WandlungsFigur = saved;
}

TEST(ZugAusfuehren, KingSquaresFollowKingMovesAndCastling) {
    auto t = engineFor(fromFen("r3k2r/8/8/8/8/8/8/R3K2R"), true);
    afterMove(*t, 95, 97, ST_ROCHADE);
    EXPECT_EQ(t->KoenigUnten, 97);
    EXPECT_EQ(t->KoenigOben, 25);
    t->ZugZuruecknehmen(0, 0);
    EXPECT_EQ(t->KoenigUnten, 95);
    afterMove(*t, 25, 34, 0);
    EXPECT_EQ(t->KoenigOben, 34);
}

TEST(GeneriereZuege, StartPositionTopSideHasTwentyMovesInOrder) {
    auto t = engineFor(gc_Grundstellung, true);
    const Generated g = generate(*t, true, false);
    const int erwartet[][2] = {{22, 41}, {22, 43}, {27, 46}, {27, 48}, {31, 41}, {31, 51}, {32, 42},
                               {32, 52}, {33, 43}, {33, 53}, {34, 44}, {34, 54}, {35, 45}, {35, 55},
                               {36, 46}, {36, 56}, {37, 47}, {37, 57}, {38, 48}, {38, 58}};
    ASSERT_EQ(g.moves.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(g.moves[i].Von, erwartet[i][0]) << i;
        EXPECT_EQ(g.moves[i].Nach, erwartet[i][1]) << i;
        EXPECT_EQ(g.moves[i].Wert, 0) << i;
        EXPECT_EQ(g.moves[i].Status, 0) << i;
    }
    EXPECT_FALSE(g.koenigSchlagbar);
    EXPECT_FALSE(g.keinAusweg);
}

TEST(BerechneBauernschild, ShieldListsByKingSquareAndPawns) {
    struct Fall {
        const char* name;
        const char* fen;
        std::array<int, 7> oben;
        std::array<int, 7> unten;
    };
    const Fall faelle[] = {
        {"start position: both wings",
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR",
         {31, 32, 33, 36, 37, 38, 0},
         {81, 82, 83, 86, 87, 88, 0}},
        {"castled short, pawn pushed",
         "rnbq1rk1/pppppp1p/6p1/8/8/6P1/PPPPPP1P/RNBQ1RK1",
         {36, 47, 38, 0},
         {86, 77, 88, 0}},
        {"gap on the first wing keeps the second",
         "4k3/pp3ppp/8/8/8/8/P1P2PPP/4K3",
         {36, 37, 38, 0},
         {86, 87, 88, 0}},
        {"gap on the second wing keeps the first",
         "4k3/ppp2p1p/8/8/8/8/PPP2P1P/4K3",
         {31, 32, 33, 0},
         {81, 82, 83, 0}},
        {"top pawns four rows deep", "6k1/8/8/8/5ppp/8/8/6K1", {66, 67, 68, 0}, {0}},
        {"top pawns five rows deep", "6k1/8/8/8/8/5ppp/8/6K1", {0}, {0}},
        {"bottom pawns four rows up are not searched", "6k1/8/8/5PPP/8/8/8/6K1", {0}, {0}},
        {"bottom rows 6 to 9 include the king's row", "6k1/8/8/8/8/8/6P1/5PKP", {0}, {96, 87, 98, 0}},
        {"one column too far", "6k1/8/8/8/5p1p/6p1/8/6K1", {0}, {0}},
        {"mixed rows", "6k1/8/5p2/6pp/5P2/6PP/8/6K1", {46, 57, 58, 0}, {66, 77, 78, 0}},
        {"king off its two home rows", "8/8/6k1/5ppp/5PPP/6K1/8/8", {0}, {0}},
        {"king on the second row", "8/6k1/5ppp/8/8/5PPP/6K1/8", {46, 47, 48, 0}, {76, 77, 78, 0}},
        {"queen's wing only", "2k5/ppp5/8/8/8/8/PPP5/2K5", {31, 32, 33, 0}, {81, 82, 83, 0}},
    };
    for (const Fall& f : faelle) {
        auto t = engineFor(fromFen(f.fen), true);
        t->SchildOben.fill(99);
        t->SchildUnten.fill(99);
        t->BerechneBauernschild();
        std::array<int, 7> oben{};
        std::array<int, 7> unten{};
        for (int i = 0; i < 7 && f.oben[i]; ++i)
            oben[i] = f.oben[i];
        for (int i = 0; i < 7 && f.unten[i]; ++i)
            unten[i] = f.unten[i];
        // Only the entries up to the end mark count.
        auto bisNull = [](std::array<int, 7> a) {
            for (int i = 0, ende = 0; i < 7; ++i) {
                if (ende)
                    a[i] = 0;
                if (a[i] == 0)
                    ende = 1;
            }
            return a;
        };
        EXPECT_EQ(bisNull(t->SchildOben), oben) << f.name;
        EXPECT_EQ(bisNull(t->SchildUnten), unten) << f.name;
    }
}

TEST(BerechneBauernschild, NoKingGivesEmptyLists) {
    for (int koenig : {0, -5, 5, 30, 150}) {
        auto t = engineFor(gc_Grundstellung, true);
        t->KoenigOben = koenig;
        t->KoenigUnten = koenig;
        t->BerechneBauernschild();
        EXPECT_EQ(t->SchildOben[0], 0) << koenig;
        EXPECT_EQ(t->SchildUnten[0], 0) << koenig;
    }
}

TEST(BauernWert, ByRowAndShield) {
    const int w = Gewicht(21);
    // A top pawn of an incomplete wing is no shield pawn.
    auto t = engineFor(fromFen("6k1/6p1/8/8/8/8/6P1/6K1"), true);
    t->BerechneBauernschild();
    EXPECT_EQ(t->BauernWert(square("g7")), 0);
    EXPECT_EQ(t->BauernWert(square("g2")), 0);

    t = engineFor(fromFen("6k1/1P3ppp/P7/1P6/2p5/3p4/4pPPP/6K1"), true);
    t->BerechneBauernschild();
    struct Fall {
        const char* feld;
        int wert;
    };
    const Fall faelle[] = {
        {"g7", w},     // top shield pawn
        {"c4", 200},   // top pawn on row 6
        {"d3", 600},   // row 7
        {"e2", 1800},  // row 8
        {"g2", w},     // bottom shield pawn
        {"b5", 200},   // bottom pawn on row 5
        {"a6", 600},   // row 4
        {"b7", 1800},  // row 3
        {"e4", 0},     // empty square
        {"g1", 0},     // no pawn
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(t->BauernWert(square(f.feld)), f.wert) << f.feld;
    }
}
