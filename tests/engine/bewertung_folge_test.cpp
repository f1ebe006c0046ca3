// Follow-up and reply terms from the depth-2 searches, and which attack maps each term sees.

#include <gtest/gtest.h>

#include "bewertung_test_support.h"

namespace {

using namespace eval_test;

TEST(BewertungAngriff, CheckingMoveTakesNoMobilityTerms) {
    for (const Phase phase : {Phase::Mitte, Phase::Start1}) {
        SCOPED_TRACE(phase == Phase::Mitte ? "middle game" : "start phase 1");
        GameGuard guard;
        const BewertungEintrag e = evaluateMove("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1", "a8", phase);
        EXPECT_EQ(e.Bewegl, BW_NICHT_ANWENDBAR);
        EXPECT_EQ(e.Angriff, BW_NICHT_ANWENDBAR);
        EXPECT_EQ(e.GegKoeBeweg, BW_NICHT_ANWENDBAR);
        EXPECT_EQ(e.EigKoeBedrae, BW_NICHT_ANWENDBAR);
        EXPECT_EQ(e.KleinGross, 50);  // the capture value of a check: weight 31 div 2
        // The rook on a8 reaches b8 and c8 in the enemy king's zone.
        EXPECT_EQ(e.MaxAngreifr, phase == Phase::Mitte ? 40 : 0);
    }
}

TEST(BewertungAngriff, KingMoveAndStartPhaseOne) {
    GameGuard guard;
    EXPECT_EQ(evaluateMove("4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "e1", "d1", Phase::Mitte).Bewegl,
              BW_NICHT_ANWENDBAR);

    // The knight could take the rook next: a capture value of 75 (distance 3.6 to the own king),
    // but not in start phase 1, which also leaves the attack terms out.
    const char* fen = "4k3/8/8/8/8/1r6/7P/N3K3 w - - 0 1";
    const BewertungEintrag mitte = evaluateMove(fen, "h2", "h3", Phase::Mitte);
    EXPECT_EQ(mitte.KleinGross, 75);
    const BewertungEintrag start = evaluateMove(fen, "h2", "h3", Phase::Start1);
    EXPECT_EQ(start.KleinGross, 0);
    EXPECT_EQ(start.Angriff, 0);
    EXPECT_EQ(start.MaxAngreifr, 0);
    EXPECT_GT(start.Bewegl, 0);
}

TEST(BewertungAngriff, MobilityByPiece) {
    runCases({
        // 4 quiet moves: 4 + 11 = 15, times weight 13.
        {"knight with four moves", "4k3/8/8/8/8/N7/7P/7K w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Bewegl, 120},
        {"knight with three moves", "4k3/8/8/8/8/8/7P/1N5K w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Bewegl, 112},
        {"rook while castling is possible", "4k3/8/8/8/8/8/P7/4K2R w K - 0 1", "a2", "a3", Phase::Mitte,
         &BewertungEintrag::Bewegl, 72},
        {"rook without castling", "4k3/8/8/8/8/8/P7/4K2R w - - 0 1", "a2", "a3", Phase::Mitte,
         &BewertungEintrag::Bewegl, 160},
        {"pinned knight", "4k3/4r3/8/8/8/8/4N2P/4K3 w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Bewegl, 0},
        {"queen left out in the opening", "4k3/8/8/8/8/8/7P/3QK3 w - - 0 1", "h2", "h3", Phase::Start2,
         &BewertungEintrag::Bewegl, 0},
        // 17 quiet queen moves from d1: 17 + 11.
        {"queen counted later", "4k3/8/8/8/8/8/7P/3QK3 w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Bewegl, 224},
    });
}

TEST(BewertungAngriff, FollowUpMovesNearTheEnemyKing) {
    // The rook's moves to d8, d7, d6 count 3 each, d5 2, d4 1: 12 x 14.
    const char* fen = "4k3/8/8/8/8/8/7P/3R3K w - - 0 1";
    runCases({
        {"rook file towards the king", fen, "h2", "h3", Phase::Mitte, &BewertungEintrag::Angriff, 168},
        {"not in the opening", fen, "h2", "h3", Phase::Start2, &BewertungEintrag::Angriff, 0},
        {"far from the king", "4k3/8/8/8/8/8/7P/N6K w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Angriff, 0},
        // The rook reaches the zone from d1 (c8, d8 and more are empty squares in it).
        {"attacker in reach of the zone", fen, "h2", "h3", Phase::Mitte, &BewertungEintrag::MaxAngreifr, 40},
        {"no attacker", "4k3/8/8/8/8/8/7P/N6K w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::MaxAngreifr, 0},
    });
}

TEST(BewertungAngriff, CaptureValueOfBiggerPieces) {
    runCases({
        // Na1xc2 takes a rook beside the own king (distance 2.2): 100 + 25.
        {"rook near the own king", "4k3/8/8/8/8/8/2r4P/N3K3 w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::KleinGross, 125},
        {"rook far from the own king", "4k3/8/8/8/8/8/2r4P/N6K w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::KleinGross, 25},
        // A knight taking a bishop does not count.
        {"bishop for a knight", "4k3/8/8/8/8/8/2b4P/N3K3 w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::KleinGross, 0},
    });
}

TEST(BewertungGabel, ForksByEnemyPawnsAndKnights) {
    runCases({
        {"pawn fork", "4k3/8/8/3p4/8/2N1N3/7P/7K w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Gabel, -200},
        {"knight fork of king and rook", "7k/8/8/8/3n4/8/7P/4R1K1 w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Gabel, -201},
        // Nc2 and Nf3 both fork: -402 is capped at round(200 x -1.5).
        {"two forks", "7k/8/8/8/3n4/8/7P/R3R1K1 w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Gabel, -300},
        {"fork square attacked and undefended", "7k/5R2/8/8/3n4/8/7P/4R1K1 w - - 0 1", "h2", "h3",
         Phase::Mitte, &BewertungEintrag::Gabel, 0},
        {"fork square attacked and defended", "7k/5R2/8/8/3np3/8/7P/4R1K1 w - - 0 1", "h2", "h3",
         Phase::Mitte, &BewertungEintrag::Gabel, -201},
        {"fork square attacked by a pawn", "7k/8/8/8/3np3/8/6PP/4R1K1 w - - 0 1", "h2", "h3", Phase::Mitte,
         &BewertungEintrag::Gabel, 0},
        {"forks count in the opening", "4k3/8/8/3p4/8/2N1N3/7P/7K w - - 0 1", "h2", "h3", Phase::Start2,
         &BewertungEintrag::Gabel, -200},
    });
}

TEST(BewertungKleinGross, SmallerPieceTakesABiggerOne) {
    runCases({
        // exd4: -(5400 div 32) - 100.
        {"pawn takes the queen", "4k3/8/8/4p3/3Q4/8/8/7K w - - 0 1", "h1", "g1", Phase::Mitte,
         &BewertungEintrag::KleinGross, -268},
        {"not after an own capture", "4k3/8/8/4p3/3Q4/8/8/6nK w - - 0 1", "h1", "g1", Phase::Mitte,
         &BewertungEintrag::KleinGross, 0},
        {"equal pieces", "4k3/8/8/4n3/8/5N2/8/7K w - - 0 1", "h1", "g1", Phase::Mitte,
         &BewertungEintrag::KleinGross, 0},
    });
}

TEST(BewertungGegKoeRand, EnemyKingTowardsTheEdge) {
    runCases({
        // Boxed in on g7: no move, one column and one row from the edges: 2 x 30 twice.
        {"no move, away from the edge", "5bnr/5pkp/5ppp/8/8/8/P7/K7 w - - 0 1", "a2", "a3", Phase::Mitte,
         &BewertungEintrag::GegKoeRand, 120},
        // h8 can only step to h7: the column part is 0, the row part -90.
        {"can leave the edge row", "7k/8/8/8/8/8/P7/K5R1 w - - 0 1", "a2", "a3", Phase::Mitte,
         &BewertungEintrag::GegKoeRand, -90},
        {"mate on the edge", "7k/R7/8/8/8/8/8/KQ4R1 w - - 0 1", "b1", "b8", Phase::Mitte,
         &BewertungEintrag::GegKoeRand, 60},
        {"check, king can leave both edges", "7k/8/8/8/8/8/8/R6K w - - 0 1", "a1", "a8", Phase::Mitte,
         &BewertungEintrag::GegKoeRand, -180},
        {"not in the opening", "7k/8/8/8/8/8/P7/K5R1 w - - 0 1", "a2", "a3", Phase::Start2,
         &BewertungEintrag::GegKoeRand, 0},
        {"enemy king moves", "7k/8/8/8/8/8/P7/K5R1 w - - 0 1", "a2", "a3", Phase::Mitte,
         &BewertungEintrag::GegKoeBeweg, -80},
        {"enemy king moves not counted in the opening", "7k/8/8/8/8/8/P7/K5R1 w - - 0 1", "a2", "a3",
         Phase::Start2, &BewertungEintrag::GegKoeBeweg, 0},
    });
}

TEST(BewertungEigKoeBedrae, AttackedNeighbourSquaresAndFlightPairs) {
    runCases({
        // Only the pair (1, -1) still has a free square: minus weight 20.
        {"no flight pair left", "4k3/8/8/8/8/N7/6PP/7K w - - 0 1", "a3", "b5", Phase::Mitte,
         &BewertungEintrag::EigKoeBedrae, -150},
        // Ne3-f1 and Nxg2 reach two neighbour squares; one flight pair remains.
        {"knight replies next to the king", "4k3/8/8/8/8/N3n3/5PPP/6K1 w - - 0 1", "a3", "b5", Phase::Mitte,
         &BewertungEintrag::EigKoeBedrae, -310},
        // The pawn on e3 covers the empty f2; two flight pairs remain.
        {"enemy pawn covers a neighbour", "4k3/8/8/8/8/N3p3/7P/6K1 w - - 0 1", "a3", "b5", Phase::Mitte,
         &BewertungEintrag::EigKoeBedrae, -80},
        {"castling right: no pair test", "4k3/8/8/8/8/N7/3PPP2/4K2R w K - 0 1", "a3", "b5", Phase::Mitte,
         &BewertungEintrag::EigKoeBedrae, 0},
        {"no castling right", "4k3/8/8/8/8/N7/3PPP2/4K2R w - - 0 1", "a3", "b5", Phase::Mitte,
         &BewertungEintrag::EigKoeBedrae, -150},
    });
}

bool gleich(const TFlaeche& a, const TFlaeche& b) {
    return a.FlaecheEigen.Feld == b.FlaecheEigen.Feld && a.FlaecheGegner.Feld == b.FlaecheGegner.Feld;
}

// The maps a fresh build of the position gives.
TFlaeche karten(bool seite, const Stellung& stellung) {
    TFlaeche f;
    f.BerechneFlaecheNeu(seite, stellung);
    return f;
}

TEST(BewertungReihenfolge, EachTermSeesTheMapsItsStepBuilt) {
    GameGuard guard;
    gv_zaehler_history = 1;
    // After h2-h3 black's d5-d4 forks the knights on c3 and e3.
    const Position gabel = fromFen("4k3/8/8/3p4/8/2N1N3/7P/7K w - - 0 1");
    const Position ruhig = fromFen("4k3/8/8/3p4/8/2N5/7P/7K w - - 0 1");
    struct Fall {
        const char* name;
        const Position& p;
        Phase phase;
    };
    for (const Fall& f :
         {Fall{"fork, opening", gabel, Phase::Start2}, Fall{"quiet, opening", ruhig, Phase::Start2},
          Fall{"fork, middle game", gabel, Phase::Mitte}, Fall{"quiet, middle game", ruhig, Phase::Mitte}}) {
        SCOPED_TRACE(f.name);
        gt_Spielinfo info = summaryFor(f.p, false, f.phase);
        const ZugEintrag zug = moveOf(f.p, false, square("h2"), square("h3"));
        Stellung nachher = f.p.stellung;
        TTools::ZugSetzen(nachher, zug, DAME);

        RandomSource zufall(1);
        EvaluationContext kontext({6, 0, "x"}, zufall);
        kontext.Flaeche.BerechneFlaecheNeu(false, f.p.stellung);  // the table's root maps
        BewertungEintrag e;
        kontext.BewerteZug(false, nachher, zug, info, 0, -BAUER, e);

        const bool eroeffnung = f.phase == Phase::Start2;
        const bool mitGabel = &f.p == &gabel;
        if (!eroeffnung) {
            // The coverage term rebuilt the maps for the position after the move, after the fork
            // test had built its own: the knights count as undefended (on the fork test's maps
            // the black pawn on d4 would have marked them).
            EXPECT_TRUE(gleich(kontext.Flaeche, karten(false, nachher)));
            EXPECT_EQ(e.DeckgFreund, 0);
        } else if (mitGabel) {
            // The fork test built them for the enemy after its reply d5-d4.
            Stellung antwort = nachher;
            antwort[square("d4")] = antwort[square("d5")];
            antwort[square("d5")] = LEER;
            EXPECT_TRUE(gleich(kontext.Flaeche, karten(true, antwort)));
        } else {
            // No term rebuilt them: still the root's.
            EXPECT_TRUE(gleich(kontext.Flaeche, karten(false, f.p.stellung)));
        }
        EXPECT_EQ(e.Gabel, mitGabel ? -200 : 0);
    }
}

}  // namespace
