// The node search: values at depth 2, the captures-only node, the illegal exit, ties, the stop
// flag and the outputs a node leaves behind.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine_test_support.h"

using namespace engine_test;

namespace {

struct ZugWert {
    const char* von;
    const char* nach;
    int wert;
    uint16_t status;
    int sturm1;
    int sturm2;
};

void expectMoves(const TTiefe& t, bool weissUnten, std::initializer_list<ZugWert> erwartet, const char* fen) {
    for (const ZugWert& z : erwartet) {
        const int i = findMove(t, square(z.von, weissUnten), square(z.nach, weissUnten));
        ASSERT_GE(i, 0) << fen << " " << z.von << z.nach;
        const ZugEintrag& m = t.Zuege[i];
        EXPECT_EQ(m.Wert, z.wert) << fen << " " << z.von << z.nach;
        EXPECT_EQ(m.Status, z.status) << fen << " " << z.von << z.nach;
        EXPECT_EQ(m.Sturm1, z.sturm1) << fen << " " << z.von << z.nach;
        EXPECT_EQ(m.Sturm2, z.sturm2) << fen << " " << z.von << z.nach;
    }
}

}  // namespace

// Worked by hand (white at the bottom, so a8 = 21, e8 = 25, d5 = 54, d2 = 84, e1 = 95):
// Qxd5: 3000 grows by 3000 div 32 + 200 to 3293; no black capture (reply 0); the queen comes
//   from beyond 5.5 to sqrt(10) of the black king: Round((23.377 + 3.8377^2) x 6) = 229: 3522.
// Qe2+: quiet check: 0 - 0 + weight 11 (202); both squares beyond 5.5 of the king, no term: 202.
// Qd4: Rxd4 at ply 2 gains 5400 + 168 + 200 = 5768, nothing recaptures, the rook comes from
//   sqrt(17) to sqrt(10) of the white king: Round((9.608 + 14.728) x 3) = 73: 5841 for black;
//   the queen's own approach from 5.5 to sqrt(17): Round((13.769 + 8.277) x 6) = 132: -5709.
// Qd1: Rxd1 5768 minus the king's recapture 3000, plus the rook's approach 202: -2970.
// Qg5: Rxg5 takes the rook away from the white king: its term is negative, Round(-35.3) = -35.
// Nxe6 (black): the pawn on row 4 is worth 600 + 600 = 1200, so the approach is not computed
//   (-1): 1200 + 37 + 200 - 1 = 1436.
// Nc2+ (black): 202 for the check plus the knight's approach from sqrt(10) to sqrt(5): 64: 266.
TEST(Suche, DepthTwoValuesCarryCaptureBonusCheckBonusApproachAndExchange) {
    CastlingGuard guard;
    {
        const char* fen = "4k3/8/8/3r4/8/8/3Q4/4K3 w - - 0 1";
        const Position p = fromFen(fen);
        auto t = engineFor(p);
        bool patt = false, illegal = false;
        t->SucheStart(p.obenAmZug, 2, patt, illegal, p.ep);
        EXPECT_EQ(t->AnzahlZuege, 23);
        expectMoves(*t, true,
                    {{"d2", "d5", 3522, 0, 229, 0},
                     {"d2", "e2", 202, ST_SCHACH, 0, 0},
                     {"d2", "e3", 256, ST_SCHACH, 54, 0},
                     {"d2", "d4", -5709, 0, 132, 73},
                     {"d2", "d3", -5847, 0, 46, 125},
                     {"d2", "d1", -2970, 0, 0, 202},
                     {"d2", "a5", -5648, 0, 54, -66},
                     {"d2", "g5", -5550, 0, 183, -35},
                     {"d2", "h6", 183, 0, 183, 0},
                     {"e1", "f2", -5891, 0, 0, 123},
                     {"e1", "f1", -5903, 0, 0, 135},
                     {"e1", "d1", -2966, 0, 0, 198}},
                    fen);
        const ZugEintrag& qe2 = t->Zuege[findMove(*t, square("d2"), square("e2"))];
        EXPECT_EQ(qe2.Drohe, 202);
        // The best line: Qxd5, then a captures-only ply without a capture.
        EXPECT_EQ(t->Zeile[1], (SuchZeilenEintrag{84, 54, 0, 0, 3522, 0}));
        EXPECT_EQ(t->Zeile[2], (SuchZeilenEintrag{0, 0, 0, MK_ZEILENENDE, 0, 0}));
    }
    {
        const char* fen = "4k3/8/4P3/8/3n4/8/8/4K3 b - - 0 1";
        const Position p = fromFen(fen);
        auto t = engineFor(p);
        bool patt = false, illegal = false;
        t->SucheStart(p.obenAmZug, 2, patt, illegal, p.ep);
        expectMoves(*t, true,
                    {{"d4", "e6", 1436, 0, -1, 0},
                     {"d4", "c2", 266, ST_SCHACH, 64, 0},
                     {"d4", "f3", 266, ST_SCHACH, 64, 0},
                     {"d4", "e2", -1941, 0, 115, 0},
                     {"e8", "d7", -18100, ST_MATT, 0, 0},
                     {"e8", "f7", -18100, ST_MATT, 0, 0},
                     {"e8", "d8", 0, 0, 0, 0}},
                    fen);
        // The same position turned gives the same values on the mirrored squares.
        const Position q = fromFen(fen, false);
        auto u = engineFor(q);
        u->SucheStart(q.obenAmZug, 2, patt, illegal, q.ep);
        ASSERT_EQ(u->AnzahlZuege, t->AnzahlZuege);
        for (int i = 0; i < t->AnzahlZuege; ++i) {
            const ZugEintrag& a = t->Zuege[i];
            const int j = findMove(*u, 119 - a.Von, 119 - a.Nach);
            ASSERT_GE(j, 0);
            EXPECT_EQ(u->Zuege[j].Wert, a.Wert) << a.Von << "-" << a.Nach;
            EXPECT_EQ(u->Zuege[j].Status, a.Status) << a.Von << "-" << a.Nach;
        }
    }
}

TEST(Suche, EqualValuesKeepTheMoveFoundFirst) {
    CastlingGuard guard;
    // Nc2+ and Nf3+ are both worth 266; Nxe6 is better, so look at a position without it.
    const Position p = fromFen("4k3/8/8/8/3n4/8/8/4K3 b - - 0 1");
    auto t = engineFor(p);
    bool patt = false, illegal = false;
    t->SucheStart(p.obenAmZug, 2, patt, illegal, p.ep);
    const int c2 = findMove(*t, square("d4"), square("c2"));
    const int f3 = findMove(*t, square("d4"), square("f3"));
    ASSERT_GE(c2, 0);
    ASSERT_GE(f3, 0);
    ASSERT_EQ(t->Zuege[c2].Wert, t->Zuege[f3].Wert);
    const int erster = std::min(c2, f3);
    EXPECT_EQ(t->Zeile[1].Nach, t->Zuege[erster].Nach);
    for (int i = 0; i < t->AnzahlZuege; ++i) {
        EXPECT_LE(t->Zuege[i].Wert, t->Zuege[erster].Wert);
    }
}

TEST(Suche, EnemyKingCapturableReturnsIllegalAndSearchesNothing) {
    CastlingGuard guard;
    // Black to move can take the white king on e1 with the rook.
    const Position p = fromFen("4k3/8/8/8/8/8/8/r3K3 b - - 0 1");
    auto t = engineFor(p);
    t->Zeile[1] = SuchZeilenEintrag{11, 12, 13, 14, 15, 16};
    WorkerSettings w;
    const Result r = workerSearch(*t, p, w);
    EXPECT_EQ(r.wert, 18100);
    EXPECT_TRUE(r.illegal);
    EXPECT_FALSE(r.patt);
    EXPECT_EQ(t->AnzahlZuege, 0);
    EXPECT_EQ(t->Statistik, Spielstatistik{});
    EXPECT_EQ(t->Zeile[1], SuchZeilenEintrag{});
    EXPECT_FALSE(t->Halbzuege[1].NurSchlagen);
}

TEST(Suche, CapturesOnlyNodeWithoutGoodCaptureIsWorthNothing) {
    CastlingGuard guard;
    // White to move; the only capture Qxd5 loses the queen to the pawn on e6 (5400 > 3000).
    const Position p = fromFen("4k3/8/4p3/3r4/8/8/3Q4/4K3 w - - 0 1");
    auto t = engineFor(p);
    t->MaxTiefe = 4;
    t->Taktik = true;
    t->Halbzuege[4].NurSchlagen = true;
    t->Zeile[4] = SuchZeilenEintrag{11, 12, 13, 14, 15, 16};
    int druck = 0, wert = 0;
    bool sinnlos = false, patt = false, illegal = false;
    t->Suche(p.obenAmZug, 3, druck, sinnlos, wert, patt, illegal, 0, -1);
    // Qxd5 gains 3000; exd5 wins 5400 back: 3000 - 5400 = -2400 < 0, so declining is best.
    EXPECT_EQ(wert, 0);
    EXPECT_EQ(t->Zeile[4], (SuchZeilenEintrag{0, 0, 0, MK_ZEILENENDE, 0, 0}));
    ASSERT_EQ(t->AnzahlZuege, 1);
    EXPECT_EQ(t->Zuege[0].Wert, -2400);
    // The node clears its own ply.
    EXPECT_FALSE(t->Halbzuege[4].NurSchlagen);
    EXPECT_EQ(t->Halbzuege[4].Wert, 0);
}

TEST(Suche, CaptureNotExaminedWhenItCannotBeatTheBestKeepsItsGain) {
    CastlingGuard guard;
    // Qxd5 (3000, undefended) comes first: the queen stands on a lower square than the rook.
    // Rxh3 gains 600 + 600 for the far-advanced pawn; the bishop would win the rook back, but
    // 1200 - 1 does not exceed 3000, so the exchange is never looked at.
    const Position p = fromFen("4k3/8/8/Q2r4/6b1/7p/8/4K2R w - - 0 1");
    auto t = engineFor(p);
    t->MaxTiefe = 4;
    t->Halbzuege[4].NurSchlagen = true;
    int druck = 0, wert = 0;
    bool sinnlos = false, patt = false, illegal = false;
    t->Suche(p.obenAmZug, 3, druck, sinnlos, wert, patt, illegal, 0, -1);
    ASSERT_EQ(t->AnzahlZuege, 2);
    EXPECT_EQ(t->Zuege[0].Nach, square("d5"));
    EXPECT_EQ(t->Zuege[0].Wert, 3000);
    EXPECT_EQ(t->Zuege[1].Nach, square("h3"));
    EXPECT_EQ(t->Zuege[1].Wert, 1200);
    EXPECT_EQ(wert, 3000);
    EXPECT_EQ(t->Zeile[4], (SuchZeilenEintrag{51, 54, 0, MK_ZEILENENDE, 3000, 0}));
}

TEST(Suche, StopFlagSetBeforeTheSearchScoresNothing) {
    CastlingGuard guard;
    const Position p = fromFen("r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R w KQkq - 0 1");
    auto generiert = engineFor(p);
    generiert->MaxTiefe = 4;
    bool koenigSchlagbar = false, keinAusweg = false;
    generiert->GeneriereZuege(p.obenAmZug, 1, -1, p.ep, true, koenigSchlagbar, keinAusweg);

    auto t = engineFor(p);
    std::atomic<bool> stop{true};
    t->Abbruch = &stop;
    t->MaxTiefe = 4;
    t->Optimiere = true;
    t->Taktik = true;
    Result r;
    t->Suche(p.obenAmZug, 0, r.druck, r.sinnlos, r.wert, r.patt, r.illegal, p.ep, -1);
    EXPECT_EQ(r.wert, -32000);
    EXPECT_FALSE(r.patt);
    EXPECT_EQ(t->Statistik, Spielstatistik{});
    ASSERT_EQ(t->AnzahlZuege, generiert->AnzahlZuege);
    for (int i = 0; i < t->AnzahlZuege; ++i) {
        EXPECT_EQ(t->Zuege[i].Wert, generiert->Zuege[i].Wert);
        EXPECT_EQ(t->Zuege[i].Status, generiert->Zuege[i].Status);
    }
    EXPECT_EQ(t->Zeile[1], SuchZeilenEintrag{});
    EXPECT_EQ(t->Stellung, p.stellung);
}

TEST(Suche, StopFlagSetFromAnotherThreadEndsADeepSearch) {
    CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    const Position p = fromFen("r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 1");
    auto t = engineFor(p);
    std::atomic<bool> stop{false};
    std::atomic<bool> fertig{false};
    t->Abbruch = &stop;
    Result r;
    // Depth 11 without the optimise rule would run for ages; only the flag can end it.
    std::thread suche([&] {
        t->MaxTiefe = 11;
        t->Optimiere = false;
        t->Taktik = true;
        t->Suche(p.obenAmZug, 0, r.druck, r.sinnlos, r.wert, r.patt, r.illegal, p.ep, -1);
        fertig = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(fertig.load());
    stop = true;
    suche.join();
    EXPECT_TRUE(fertig.load());
    // The board and the per-ply marks are back as they were.
    EXPECT_EQ(t->Stellung, p.stellung);
    for (int ply = 0; ply <= 20; ++ply) {
        EXPECT_EQ(t->Halbzuege[ply].Wert, 0);
        EXPECT_FALSE(t->Halbzuege[ply].NurSchlagen);
    }
}

// Outputs set by an earlier search (or a sibling) never survive the start of a node.
TEST(Suche, NodeClearsItsOutputsAndItsLineEntryOnEveryPath) {
    CastlingGuard guard;
    const SuchZeilenEintrag alt{11, 12, 13, 14, 15, 16};
    {
        // A quiet captures-only node: no capture, value 0.
        const Position p = fromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
        auto t = engineFor(p);
        t->MaxTiefe = 4;
        t->Halbzuege[4].NurSchlagen = true;
        t->Zeile[4] = alt;
        int druck = 77, wert = 99;
        bool sinnlos = true, patt = true, illegal = true;
        t->Suche(p.obenAmZug, 3, druck, sinnlos, wert, patt, illegal, 0, -1);
        EXPECT_EQ(wert, 0);
        EXPECT_EQ(druck, 0);
        EXPECT_FALSE(sinnlos);
        EXPECT_FALSE(patt);
        EXPECT_FALSE(illegal);
        EXPECT_EQ(t->Zeile[4], (SuchZeilenEintrag{0, 0, 0, MK_ZEILENENDE, 0, 0}));
    }
    {
        // A full node that tries no move (stopped) writes back no line: its entry and the entries
        // below it are cleared (no other line's entries stay there), those above stay as they were.
        const Position p = fromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
        auto t = engineFor(p);
        std::atomic<bool> stop{true};
        t->Abbruch = &stop;
        t->MaxTiefe = 6;
        for (int ply = 1; ply <= 6; ++ply) {
            t->Zeile[ply] = alt;
        }
        int druck = 77, wert = 99;
        bool sinnlos = true, patt = true, illegal = true;
        t->Suche(p.obenAmZug, 2, druck, sinnlos, wert, patt, illegal, 0, -1);
        EXPECT_EQ(wert, -32000);
        EXPECT_FALSE(sinnlos);
        EXPECT_FALSE(patt);
        EXPECT_FALSE(illegal);
        for (int ply : {3, 4, 5, 6}) {
            EXPECT_EQ(t->Zeile[ply], SuchZeilenEintrag{}) << ply;
        }
        for (int ply : {1, 2}) {
            EXPECT_EQ(t->Zeile[ply], alt) << ply;
        }
    }
}

// A node whose value comes from the table clears its outputs before it returns: a stalemate flag
// left from an earlier node must not turn the stored value into a stalemate.
TEST(Suche, TableHitClearsStaleOutputs) {
    CastlingGuard guard;
    const Position p = fromFen("4k3/8/8/8/8/8/8/R3K3 w - - 0 1");
    struct Fall {
        int gespeichert;
        int wert;
        bool patt;
        bool illegal;
    };
    const Fall faelle[] = {
        {100, 100, false, false},
        {-18200, -18200, true, false},
        {18100, 18100, false, true},
    };
    for (const Fall& f : faelle) {
        auto t = engineFor(p);
        HashTabelle tabelle(2);
        HashEintrag k = HashSchluessel(p.stellung);
        k.Wert = f.gespeichert;
        tabelle.Hash(k, 3, false);
        t->MaxTiefe = 6;
        t->HashAktiv = true;
        t->Tabelle = &tabelle;
        t->Zeile[4] = SuchZeilenEintrag{11, 12, 13, 14, 15, 16};
        int druck = 77, wert = 0;
        bool sinnlos = true, patt = !f.patt, illegal = !f.illegal;
        t->Suche(p.obenAmZug, 3, druck, sinnlos, wert, patt, illegal, 0, -1);
        EXPECT_EQ(wert, f.wert);
        EXPECT_EQ(patt, f.patt) << f.gespeichert;
        EXPECT_EQ(illegal, f.illegal) << f.gespeichert;
        EXPECT_FALSE(sinnlos);
        EXPECT_EQ(druck, 0);
        EXPECT_EQ(t->Zeile[4],
                  (SuchZeilenEintrag{0, 0, 0, MK_TABELLE, 0, static_cast<int16_t>(f.gespeichert)}));
        EXPECT_EQ(t->AnzahlZuege, 0);  // nothing searched
        EXPECT_EQ(t->HashStatistik.Laeufe[2], 1);
        EXPECT_EQ(t->HashStatistik.Treffer[2], 1);
    }
}
