// Position, pawn and opening terms of one move, each read from its own field.

#include <gtest/gtest.h>

#include "bewertung_test_support.h"

namespace {

using namespace eval_test;

constexpr const char* kRochade = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1";
constexpr const char* kRochadeOhneH2 = "r3k2r/pppppppp/8/8/8/8/PPPPPPP1/R3K2R w KQkq - 0 1";
constexpr const char* kOhneRochade = "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w - - 0 1";

TEST(BewertungRoch, CastlingKingAndCornerRookMoves) {
    runCases({
        {"short castling into the shield", kRochade, "e1", "g1", Phase::Mitte, &BewertungEintrag::Roch, 200},
        {"long castling into the shield", kRochade, "e1", "c1", Phase::Mitte, &BewertungEintrag::Roch, 200},
        {"castling beside the shield", kRochadeOhneH2, "e1", "g1", Phase::Mitte, &BewertungEintrag::Roch, 20},
        {"king move while castling is possible", kRochade, "e1", "f1", Phase::Mitte, &BewertungEintrag::Roch,
         -200},
        {"corner rook in a shield column", kRochade, "h1", "g1", Phase::Mitte, &BewertungEintrag::Roch, -100},
        {"corner rook outside the shield", kRochadeOhneH2, "h1", "g1", Phase::Mitte, &BewertungEintrag::Roch,
         0},
        {"king move without castling rights", kOhneRochade, "e1", "f1", Phase::Mitte, &BewertungEintrag::Roch,
         0},
        {"any other move", kRochade, "a2", "a3", Phase::Mitte, &BewertungEintrag::Roch, 0},
    });
}

TEST(BewertungZentrum, KnightEdgeAndCentreSquares) {
    const char* springer = "4k3/8/8/8/8/N1N5/8/4K3 w - - 0 1";
    const char* laeufer = "4k3/8/8/8/8/1N3B2/4P3/4K3 w - - 0 1";
    const char* imZentrum = "4k3/8/8/8/4B3/8/8/4K3 w - - 0 1";
    runCases({
        {"knight edge to edge", springer, "a3", "b1", Phase::Mitte, &BewertungEintrag::Zentrum, 0},
        {"knight off the edge", springer, "a3", "b5", Phase::Start2, &BewertungEintrag::Zentrum, 80},
        {"knight onto the edge", springer, "c3", "a4", Phase::Ende, &BewertungEintrag::Zentrum, -80},
        {"bishop into the centre", laeufer, "f3", "e4", Phase::Mitte, &BewertungEintrag::Zentrum, 80},
        {"knight into the centre", laeufer, "b3", "d4", Phase::Mitte, &BewertungEintrag::Zentrum, 80},
        {"centre rule off in the opening", laeufer, "f3", "e4", Phase::Start2, &BewertungEintrag::Zentrum, 0},
        {"centre rule off in the endgame", laeufer, "f3", "e4", Phase::Ende, &BewertungEintrag::Zentrum, 0},
        {"pawns are no centre pieces", laeufer, "e2", "e4", Phase::Mitte, &BewertungEintrag::Zentrum, 0},
        {"bishop leaving the centre", imZentrum, "e4", "f5", Phase::Mitte, &BewertungEintrag::Zentrum, -80},
    });
}

TEST(BewertungEroeffnung, BackRowCheckEnemyHalfAndQueen) {
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const char* springerZurueck = "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R w KQkq - 0 1";
    const char* schach = "4k3/8/8/8/8/8/8/4KB2 w - - 0 1";
    const char* dame = "4k3/8/8/8/8/8/8/3QK3 w - - 0 1";
    const char* schwarz = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
    runCases({
        {"knight leaves the back row", start, "g1", "f3", Phase::Start2, &BewertungEintrag::GlinieFrei, 70},
        {"black knight leaves the back row", schwarz, "g8", "f6", Phase::Start2,
         &BewertungEintrag::GlinieFrei, 70},
        {"knight returns to the back row", springerZurueck, "f3", "g1", Phase::Start2,
         &BewertungEintrag::GlinieFrei, -70},
        {"back-row term only in the opening", start, "g1", "f3", Phase::Mitte, &BewertungEintrag::GlinieFrei,
         0},
        {"bishop check", schach, "f1", "b5", Phase::Start2, &BewertungEintrag::Schach, -140},
        {"bishop check into the enemy half", schach, "f1", "b5", Phase::Start2,
         &BewertungEintrag::ZielRaumGegner, -70},
        {"knight stays in its own half", start, "g1", "f3", Phase::Start2, &BewertungEintrag::ZielRaumGegner,
         0},
        {"knight into the enemy half", springerZurueck, "f3", "g5", Phase::Start2,
         &BewertungEintrag::ZielRaumGegner, -70},
        {"pawns may advance", start, "e2", "e4", Phase::Start2, &BewertungEintrag::ZielRaumGegner, 0},
        {"queen move", dame, "d1", "d2", Phase::Start2, &BewertungEintrag::DameBeweg, -100},
        {"queen move outside the opening", dame, "d1", "d2", Phase::Mitte, &BewertungEintrag::DameBeweg, 0},
        {"queen check", dame, "d1", "a4", Phase::Start2, &BewertungEintrag::Schach, -140},
        {"knight check", "4k3/8/8/1N6/8/8/8/4K3 w - - 0 1", "b5", "d6", Phase::Start2,
         &BewertungEintrag::Schach, 0},
    });
}

TEST(BewertungErsterZug, ConfiguredOrChosenFirstMoveReplacesThePawnTerm) {
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    struct Fall {
        const char* text;
        int runde;
        const char* von;
        const char* nach;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"x", 0, "d2", "d4", 250},   {"X", 1, "c2", "c4", 250},    {"x", 2, "e2", "e4", 250},
        {"x", 0, "e2", "e4", 50},    {"E2E4", 0, "e2", "e4", 250}, {"e2e3", 0, "e2", "e3", 250},
        {"Z9Z9", 0, "e2", "e4", 50}, {"E2", 0, "e2", "e4", 50},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.text) + " " + f.von + f.nach);
        GameGuard guard;
        gv_zaehler_history = 0;
        gv_Runde = f.runde;
        const BewertungEintrag e = evaluateMove(start, f.von, f.nach, Phase::Start1, {6, 0, f.text});
        EXPECT_EQ(e.ZugBauer, f.erwartet);
    }
    {
        SCOPED_TRACE("only before the first half-move");
        GameGuard guard;
        gv_zaehler_history = 1;
        EXPECT_EQ(evaluateMove(start, "d2", "d4", Phase::Start1).ZugBauer, 50);
    }
    {
        // White at the top: the names are read as with white at the bottom, then turned.
        SCOPED_TRACE("top side");
        GameGuard guard;
        gv_zaehler_history = 0;
        const Position p = fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", false);
        for (const auto& [text, von, nach] : {std::tuple{"E2E4", "e2", "e4"}, std::tuple{"x", "d2", "d4"}}) {
            gt_Spielinfo info = summaryFor(p, true, Phase::Start1);
            const ZugEintrag zug = moveOf(p, true, square(von, false), square(nach, false));
            EXPECT_EQ(evaluate(p, true, zug, info, {6, 0, text}).ZugBauer, 250) << text;
        }
    }
}

TEST(BewertungTausch, EqualExchangesByKingDistanceScoreAndMaterial) {
    // Nd2xf3: the knight recaptures beside its king on g1 (distance sqrt 5).
    const char* nah = "4k3/8/8/8/8/5n2/3N4/6K1 w - - 0 1";
    // Nd3xf4, king g1: distance sqrt 10.
    const char* mittel = "4k3/8/8/8/5n2/3N4/8/6K1 w - - 0 1";
    const char* fern = "k7/8/8/2n5/8/3N4/8/7K w - - 0 1";  // Nd3xc5, king h1: distance 5.66
    struct Fall {
        const char* name;
        const char* fen;
        const char* von;
        const char* nach;
        int wert;
        int materialEigen;  // 0: as counted
        int ausgangslage;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"close: 90 + 100 + 180 - 200", nah, "d2", "f3", 0, 0, 0, 170},
        {"close with much material", nah, "d2", "f3", 0, 20000, 0, 370},
        {"score exactly -300", nah, "d2", "f3", -300, 20000, 0, 0},
        {"score just above -300", nah, "d2", "f3", -299, 20000, 0, 370},
        {"score exactly round(c / 10)", nah, "d2", "f3", 180, 20000, 0, 0},
        {"score just below round(c / 10)", nah, "d2", "f3", 179, 20000, 0, 370},
        {"middle distance", mittel, "d3", "f4", 0, 20000, 0, 190},
        {"middle distance, little material", mittel, "d3", "f4", 0, 0, 0, -10},
        {"far from the king", fern, "d3", "c5", 0, 20000, 0, -190},
        {"far, little material", fern, "d3", "c5", 0, 0, 0, -390},
        {"far, bad starting situation", fern, "d3", "c5", 0, 0, -50, 0},
        {"close, bad starting situation keeps a bonus", nah, "d2", "f3", 0, 0, -50, 170},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        const Position p = fromFen(f.fen);
        gt_Spielinfo info = summaryFor(p, false, Phase::Mitte);
        if (f.materialEigen != 0) {
            info.MaterialEigen = f.materialEigen;
        }
        info.Ausgangslage = f.ausgangslage;
        ZugEintrag zug = moveOf(p, false, square(f.von), square(f.nach));
        zug.Wert = static_cast<int16_t>(f.wert);
        EXPECT_EQ(evaluate(p, false, zug, info).Tausch, f.erwartet);
    }
}

TEST(BewertungTausch, NeitherCloseNorFarAndUnequalCaptures) {
    struct Fall {
        const char* name;
        const char* fen;
        const char* von;
        const char* nach;
        int materialEigen;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        // e5 to the king on e1: distance 4.
        {"distance 4", "k7/8/8/4n3/8/3N4/8/4K3 w - - 0 1", "d3", "e5", 20000, 0},
        {"distance 4, little material", "k7/8/8/4n3/8/3N4/8/4K3 w - - 0 1", "d3", "e5", 0, -200},
        {"king takes a knight", "k7/8/8/8/8/8/4n3/4K3 w - - 0 1", "e1", "e2", 0, 0},
        {"knight takes a rook", "k7/8/8/4r3/8/3N4/8/4K3 w - - 0 1", "d3", "e5", 0, 0},
        {"quiet move", "k7/8/8/8/8/3N4/8/4K3 w - - 0 1", "d3", "e5", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        const Position p = fromFen(f.fen);
        gt_Spielinfo info = summaryFor(p, false, Phase::Mitte);
        if (f.materialEigen != 0) {
            info.MaterialEigen = f.materialEigen;
        }
        ZugEintrag zug = moveOf(p, false, square(f.von), square(f.nach));
        zug.Wert = 0;
        EXPECT_EQ(evaluate(p, false, zug, info).Tausch, f.erwartet);
    }
}

TEST(BewertungTausch, PawnTakesPawnByTheShields) {
    struct Fall {
        const char* name;
        const char* fen;
        const char* von;
        const char* nach;
        int ausgangslage;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        // Black's shield is f5, g7, h7: exf5 opens it.
        {"into the enemy shield", "6k1/6pp/8/5p2/4P3/8/8/K7 w - - 0 1", "e4", "f5", 0, 600},
        // g2 belongs to the white king's shield.
        {"pawn of the own shield", "6k1/8/8/8/8/7p/5PPP/6K1 w - - 0 1", "g2", "h3", 0, -300},
        {"own shield, bad starting situation", "6k1/8/8/8/8/7p/5PPP/6K1 w - - 0 1", "g2", "h3", -50, 0},
        // Neither shield: the distance term alone (e4 to a1 is far: -100 - 30).
        {"no shield involved", "k7/8/8/3p4/4P3/8/8/K7 w - - 0 1", "e4", "d5", 0, -130},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        GameGuard guard;
        const Position p = fromFen(f.fen);
        gt_Spielinfo info = summaryFor(p, false, Phase::Mitte);
        info.Ausgangslage = f.ausgangslage;
        ZugEintrag zug = moveOf(p, false, square(f.von), square(f.nach));
        zug.Wert = 0;
        EXPECT_EQ(evaluate(p, false, zug, info).Tausch, f.erwartet);
        // A pawn capture that wins material is left to the search score.
        zug.Wert = 600;
        EXPECT_EQ(evaluate(p, false, zug, info).Tausch, 0);
    }
}

TEST(BewertungZugBauer, OpeningPawnMoves) {
    const char* start = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const char* schwarz = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
    runCases({
        {"e-pawn double step", start, "e2", "e4", Phase::Start2, &BewertungEintrag::ZugBauer, 50},
        {"e-pawn single step", start, "e2", "e3", Phase::Start2, &BewertungEintrag::ZugBauer, 25},
        {"d-pawn double step", start, "d2", "d4", Phase::Start2, &BewertungEintrag::ZugBauer, 50},
        {"black d-pawn single step", schwarz, "d7", "d6", Phase::Start2, &BewertungEintrag::ZugBauer, 25},
        {"black e-pawn double step", schwarz, "e7", "e5", Phase::Start2, &BewertungEintrag::ZugBauer, 50},
        {"black e-pawn single step", schwarz, "e7", "e6", Phase::Start2, &BewertungEintrag::ZugBauer, 0},
        {"rook pawn", start, "a2", "a3", Phase::Start2, &BewertungEintrag::ZugBauer, -50},
        {"f-pawn", start, "f2", "f3", Phase::Start2, &BewertungEintrag::ZugBauer, -50},
        {"other double step", start, "c2", "c4", Phase::Start2, &BewertungEintrag::ZugBauer, -50},
        {"other single step", start, "c2", "c3", Phase::Start2, &BewertungEintrag::ZugBauer, 0},
        {"no pawn", start, "g1", "f3", Phase::Start2, &BewertungEintrag::ZugBauer, 0},
    });
}

TEST(BewertungZugBauer, PawnPathsOutsideTheOpening) {
    runCases({
        // Free to the last row: 5 x 40, plus 40 for each of the 2 rows past the middle.
        {"free path", "4k3/8/8/8/3P4/8/8/7K w - - 0 1", "d4", "d5", Phase::Mitte, &BewertungEintrag::ZugBauer,
         280},
        {"blocked by a piece", "4k3/3n4/8/8/3P4/8/8/7K w - - 0 1", "d4", "d5", Phase::Mitte,
         &BewertungEintrag::ZugBauer, 0},
        {"blocked by an enemy pawn beside the path", "4k3/8/4p3/8/3P4/8/8/7K w - - 0 1", "d4", "d5",
         Phase::Mitte, &BewertungEintrag::ZugBauer, 0},
        // The complete enemy shield f7, g7, h7 beside the path ends it well.
        {"reaches the shield", "6k1/5ppp/8/8/4P3/8/8/K7 w - - 0 1", "e4", "e5", Phase::Mitte,
         &BewertungEintrag::ZugBauer, 280},
        {"own piece on the path", "4k3/3N4/8/8/3P4/8/8/7K w - - 0 1", "d4", "d5", Phase::Mitte,
         &BewertungEintrag::ZugBauer, 0},
        {"two own pieces", "3Nk3/3N4/8/8/3P4/8/8/7K w - - 0 1", "d4", "d5", Phase::Mitte,
         &BewertungEintrag::ZugBauer, 0},
        // g2 stands at its king on g1; against 9000 or more the double step leaves the king's zone.
        {"shield pawn leaves the king", "rn1qk3/8/8/8/8/8/6P1/6K1 w - - 0 1", "g2", "g4", Phase::Mitte,
         &BewertungEintrag::ZugBauer, -50},
        {"shield pawn stays near the king", "rn1qk3/8/8/8/8/8/6P1/6K1 w - - 0 1", "g2", "g3", Phase::Mitte,
         &BewertungEintrag::ZugBauer, 0},
        // Against little material a free path counts even beside the king: 200 + 40.
        {"shield pawn runs in the endgame", "4k3/8/8/8/8/8/6P1/6K1 w - - 0 1", "g2", "g4", Phase::Mitte,
         &BewertungEintrag::ZugBauer, 240},
    });
}

TEST(BewertungZugBauer, PromotionAttemptAndNotedPieces) {
    GameGuard guard;
    const Position p = fromFen("4k3/3N4/8/8/3P4/8/8/7K w - - 0 1");
    gt_Spielinfo info = summaryFor(p, false, Phase::Ende);
    const ZugEintrag zug = moveOf(p, false, square("d4"), square("d5"));
    EXPECT_EQ(evaluate(p, false, zug, info).ZugBauer, 0);
    ASSERT_EQ(info.Felder.size(), 1u);
    EXPECT_EQ(info.Felder[0], square("d7"));

    // With the promotion attempt: 40, plus 2 rows of 40.
    info.VersuchWandlung = true;
    EXPECT_EQ(evaluate(p, false, zug, info).ZugBauer, 120);
    EXPECT_EQ(info.Felder.size(), 2u);  // the list grows over the moves of one table

    // A blocked path notes nothing.
    const Position q = fromFen("4k3/3n4/3B4/8/3P4/8/8/7K w - - 0 1");
    gt_Spielinfo infoQ = summaryFor(q, false, Phase::Mitte);
    evaluate(q, false, moveOf(q, false, square("d4"), square("d5")), infoQ);
    EXPECT_TRUE(infoQ.Felder.empty());
}

}  // namespace
