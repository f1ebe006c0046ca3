// The bounded search: the rules that read a bounded value (the senseless line on both sides of its
// threshold, stalemate in the tree, mate scores at every distance) and root results equal to the
// full-width search's.

#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/suchregeln.h"
#include "engine_test_support.h"

using namespace engine_test;
using search_rules::Bound;
using search_rules::Window;

namespace {

constexpr int Inf = search_rules::WindowInfinity;

// The score of a legal, not stalemating move at a ply without tactical terms, as the search
// scores it.
int score(int gain, int reply) {
    if (reply <= -WERT_MATTGRENZE) {
        return static_cast<int16_t>(-(reply + 1));
    }
    if (reply >= WERT_MATTGRENZE) {
        return static_cast<int16_t>(-reply);
    }
    return static_cast<int16_t>(gain - reply);
}

struct NodeOut {
    int wert = 0;
    bool sinnlos = false;
    bool patt = false;
    Bound grenze = Bound::Exact;
};

// The node at ply 4 of the engine's board searched within the window, the moves of plies 2
// and 3 noted with the given Halbzuege values.
NodeOut nodeAtPly4(const Position& p, Window w, int halbzug2, int halbzug3, int tiefe = 7) {
    auto t = engineFor(p);
    t->MaxTiefe = tiefe;
    t->Optimiere = true;
    t->Taktik = true;
    t->Begrenzt = true;
    t->Zuege[-1] = ZugEintrag{};
    t->Halbzuege[2].Wert = halbzug2;
    t->Halbzuege[3].Wert = halbzug3;
    NodeOut o;
    int druck = 0;
    bool illegal = false;
    t->SucheImFenster(p.obenAmZug, 3, w, druck, o.sinnlos, o.wert, o.patt, illegal, o.grenze, p.ep, -1);
    return o;
}

// The value and bound agree with the true value v.
void expectConsistent(const NodeOut& o, int v, Window w) {
    switch (o.grenze) {
        case Bound::Exact:
            EXPECT_EQ(o.wert, v);
            break;
        case Bound::Upper:
            EXPECT_LE(v, o.wert);
            EXPECT_LE(o.wert, w.alpha);
            break;
        case Bound::Lower:
            EXPECT_GE(v, o.wert);
            EXPECT_GE(o.wert, w.beta);
            break;
    }
}

}  // namespace

TEST(BoundedRules, TheSenselessThresholdIsWhereTheTestTurns) {
    for (int vorVorher : {-5400, -600, 0, 1801, 3002}) {
        for (int vorher : {-2, 0, 4, 600, 5406}) {
            const int t = search_rules::senselessThreshold(vorVorher, vorher);
            EXPECT_TRUE(search_rules::senselessLine(true, 4, vorVorher, t - 1, vorher));
            EXPECT_FALSE(search_rules::senselessLine(true, 4, vorVorher, t, vorher));
        }
    }
}

TEST(BoundedRules, ANodeWindowHoldsTheThresholdAndKeepsOutOfTheMateValues) {
    const Window fenster[] = {{-Inf, Inf},    {0, 100},       {-5000, -4000},   {14000, Inf},
                              {-Inf, -14999}, {16000, 17000}, {-17000, -16000}, {-20, 20000}};
    for (const Window w : fenster) {
        for (int t : {-20000, -16000, -3000, 0, 50, 150, 15001, 20000}) {
            for (bool test : {false, true}) {
                SCOPED_TRACE(::testing::Message() << w.alpha << ".." << w.beta << " t " << t << " " << test);
                const Window n = search_rules::nodeWindow(w, test, t);
                EXPECT_LE(n.alpha, std::min(w.alpha, search_rules::WindowLimit));  // only wider
                EXPECT_GE(n.beta, std::max(w.beta, -search_rules::WindowLimit));
                EXPECT_LT(n.alpha, n.beta);
                EXPECT_TRUE(n.alpha == -Inf || std::abs(n.alpha) <= search_rules::WindowLimit);
                EXPECT_TRUE(n.beta == Inf || std::abs(n.beta) <= search_rules::WindowLimit);
                if (test) {
                    EXPECT_LT(n.alpha, t);
                    EXPECT_GE(n.beta, t);
                }
            }
        }
    }
}

// Mate values one own move further, mated values, the limits at +-18000 and a 16-bit wrap: the
// range of scores is exactly the range of the scores of the replies in it.
TEST(BoundedRules, TheScoreRangeOfARangeOfRepliesAtEveryMateDistance) {
    const int punkte[] = {INT16_MIN, -18100, -18099, -18098, -18097, -18001, -18000,   -17999,
                          -15001,    -15000, -600,   0,      600,    14999,  15000,    17999,
                          18000,     18001,  18097,  18098,  18099,  18100,  INT16_MAX};
    for (int gain : {0, 1, 600, 1801, 5400, 10200, 20000}) {
        for (int lo : punkte) {
            for (int hi : punkte) {
                if (hi < lo) {
                    continue;
                }
                const search_rules::ScoreRange r = search_rules::scoreRange(gain, lo, hi);
                int min = INT_MAX;
                int max = INT_MIN;
                for (int c : punkte) {
                    if (c >= lo && c <= hi) {
                        min = std::min(min, score(gain, c));
                        max = std::max(max, score(gain, c));
                    }
                }
                SCOPED_TRACE(::testing::Message() << "gain " << gain << " replies " << lo << ".." << hi);
                // Every piece falls with the reply, so its ends (all among the points) give the
                // range exactly; a 16-bit wrap of gain - reply leaves nothing known.
                const int a = std::max(lo, -17999);
                const int b = std::min(hi, 17999);
                if (a <= b && (gain - b < INT16_MIN || gain - a > INT16_MAX)) {
                    EXPECT_EQ(r.lo, INT16_MIN);
                    EXPECT_EQ(r.hi, INT16_MAX);
                } else {
                    EXPECT_EQ(r.lo, min);
                    EXPECT_EQ(r.hi, max);
                }
            }
        }
    }
    EXPECT_EQ(search_rules::scoreRange(0, -18100, -18100).lo, 18099);
    EXPECT_EQ(search_rules::scoreRange(600, -18097, -18097).hi, 18096);
    EXPECT_EQ(search_rules::scoreRange(600, 18098, 18098).lo, -18098);
}

// A node whose value lies next to the senseless threshold, searched with windows above, below and
// around it: the flag is that of the exact value every time.
TEST(BoundedSearch, TheSenselessLineOnBothSidesOfItsThreshold) {
    CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    for (const char* fen : {"r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R w KQkq - 0 1",
                            "2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"}) {
        const Position p = fromFen(fen);
        // With the threshold far away the node's value is not changed by the test.
        const NodeOut offen = nodeAtPly4(p, Window{}, 30000, 0);
        ASSERT_EQ(offen.grenze, Bound::Exact);
        const int v = offen.wert;
        for (int t : {v, v + 1}) {
            // senselessThreshold(h2, 0) = -1200 - h2 = t
            const int h2 = -1200 - t;
            for (const Window w : {Window{}, Window{v + 100, v + 200}, Window{v - 200, v - 100},
                                   Window{v - 1, v + 1}, Window{-Inf, v - 300}, Window{v + 300, Inf}}) {
                SCOPED_TRACE(::testing::Message()
                             << fen << " v " << v << " t " << t << " window " << w.alpha << ".." << w.beta);
                const NodeOut o = nodeAtPly4(p, w, h2, 0);
                EXPECT_EQ(o.sinnlos, v < t);
                expectConsistent(o, v, search_rules::nodeWindow(w, true, t));
            }
        }
    }
}

// A stalemated side at ply 4: -18100 and the stalemate flag whatever the window; a side with one
// legal move is never taken for stalemated.
TEST(BoundedSearch, StalemateInTheTreeIsSeenInEveryWindow) {
    CastlingGuard guard;
    const Window fenster[] = {{-Inf, Inf}, {0, 100}, {-Inf, -14000}, {14000, Inf}, {-16000, -15500}};
    for (const Window w : fenster) {
        const NodeOut patt = nodeAtPly4(fromFen("7k/5Q2/6K1/8/8/8/8/8 b - - 0 1"), w, 30000, 0);
        EXPECT_TRUE(patt.patt);
        EXPECT_EQ(patt.wert, WERT_MATT);
        const NodeOut keinPatt = nodeAtPly4(fromFen("7k/p4Q2/6K1/8/8/8/8/8 b - - 0 1"), w, 30000, 0);
        EXPECT_FALSE(keinPatt.patt);
        EXPECT_GT(keinPatt.wert, WERT_MATT);
    }
}

// Root moves that mate at once, on the next own move and later, that get mated, and that
// stalemate: the bounded search gives every root move the full-width search's value, flags,
// terms and line.
TEST(BoundedSearch, MateAndStalemateScoresAtEveryDistanceAreThoseOfTheFullSearch) {
    CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    std::set<int> gefunden;
    for (const char* fen : {"7k/R7/6K1/8/8/8/3p4/8 b - - 0 1", "8/8/8/8/4q3/8/8/K1k5 b - - 0 1",
                            "8/3q1k2/8/8/8/8/K6p/8 b - - 0 1", "8/8/k7/1q6/2p5/8/K7/8 w - - 0 1",
                            "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1", "8/8/8/8/3Q4/1P6/7k/5K2 b - - 0 1",
                            "7K/8/8/8/4Q3/6P1/8/k7 w - - 0 1"}) {
        const Position p = fromFen(fen);
        for (int tiefe : {6, 7}) {
            auto voll = engineFor(p);
            auto begrenzt = engineFor(p);
            begrenzt->Begrenzt = true;
            WorkerSettings w;
            w.tiefe = tiefe;
            const Result a = workerSearch(*voll, p, w);
            const Result b = workerSearch(*begrenzt, p, w);
            ASSERT_EQ(voll->AnzahlZuege, begrenzt->AnzahlZuege);
            for (int i = 0; i < voll->AnzahlZuege; ++i) {
                SCOPED_TRACE(::testing::Message() << fen << " depth " << tiefe << " move " << i);
                expectSameResult(voll->Zuege[i], begrenzt->Zuege[i]);
                gefunden.insert(voll->Zuege[i].Wert);
            }
            EXPECT_EQ(a.wert, b.wert);
            EXPECT_TRUE(voll->Zeile == begrenzt->Zeile);
        }
    }
    for (int wert : {18099, 18098, 18097, -18099, -18098, WERT_PATT, -WERT_PATT}) {
        EXPECT_TRUE(gefunden.count(wert)) << wert;
    }
}
