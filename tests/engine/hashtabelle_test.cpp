// The transposition table: exact keys, per-distance entries, first value wins, the cap, the
// emptying, growth, concurrent use, and the search's use of it.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine_test_support.h"

using namespace engine_test;

namespace {

// A key that differs for every n (distinct occupancy patterns).
HashEintrag keyOf(int64_t n, int32_t wert = 0) {
    HashEintrag k;
    k.Belegung = n + 1;
    k.Figuren[0] = static_cast<uint32_t>(n * 2654435761u);
    k.Wert = wert;
    return k;
}

int64_t lookup(HashTabelle& t, HashEintrag k, int distanz) {
    k.Wert = -32000;
    return t.Hash(k, distanz, true) ? k.Wert : -99999;
}

}  // namespace

TEST(HashSchluessel, OccupancyBitsAndPieceNibblesInSquareOrder) {
    Stellung s = gc_Grundstellung;
    for (int sq = 21; sq <= 98; ++sq) {
        if (istBrettFeld(sq)) {
            s[sq] = LEER;
        }
    }
    s[21] = -BAUER;   // bit 0, first nibble
    s[28] = KOENIG;   // bit 7
    s[31] = -KOENIG;  // bit 8
    for (int sq = 41; sq <= 46; ++sq) {
        s[sq] = TURM;  // bits 16..21, nibbles 3..8: the 9th piece (46) opens the second word
    }
    s[98] = DAME;  // bit 63, the tenth nibble
    const HashEintrag k = HashSchluessel(s);
    EXPECT_EQ(static_cast<uint64_t>(k.Belegung),
              (1ull << 0) | (1ull << 7) | (1ull << 8) | (0x3full << 16) | (1ull << 63));
    EXPECT_EQ(k.Figuren[0], 0xAAAAA6C1u);
    EXPECT_EQ(k.Figuren[1], 0xBAu);
    EXPECT_EQ(k.Figuren[2], 0u);
    EXPECT_EQ(k.Figuren[3], 0u);
    EXPECT_EQ(k.Wert, -32000);

    const int codes[] = {-600, -1800, -1801, -3000, -5400, -9000, 600, 1800, 1801, 3000, 5400, 9000};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(HashNibble(codes[i]), static_cast<uint32_t>(i + 1));
    }
    EXPECT_EQ(HashNibble(0), 0u);
}

TEST(HashSchluessel, EqualForTranspositionsOnly) {
    CastlingGuard guard;
    const Position start = fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    auto zuege = [&](std::initializer_list<std::pair<const char*, const char*>> folge) {
        auto t = engineFor(start);
        for (const auto& [von, nach] : folge) {
            ZugEintrag z;
            z.Von = static_cast<int16_t>(square(von));
            z.Nach = static_cast<int16_t>(square(nach));
            TTools::ZugSetzen(t->Stellung, z, DAME);
        }
        HashEintrag k;
        EXPECT_TRUE(t->StellungsSchluessel(k));
        return k;
    };
    const HashEintrag a = zuege({{"g1", "f3"}, {"g8", "f6"}, {"b1", "c3"}});
    const HashEintrag b = zuege({{"b1", "c3"}, {"g8", "f6"}, {"g1", "f3"}});
    EXPECT_TRUE(a.GleicherSchluessel(b));
    const HashEintrag c = zuege({{"g1", "f3"}, {"b8", "c6"}, {"b1", "c3"}});
    EXPECT_FALSE(a.GleicherSchluessel(c));
    // Same occupancy, different pieces: a knight and a bishop swapped.
    Stellung s = start.stellung;
    std::swap(s[square("b1")], s[square("c1")]);
    EXPECT_EQ(HashSchluessel(s).Belegung, HashSchluessel(start.stellung).Belegung);
    EXPECT_FALSE(HashSchluessel(s).GleicherSchluessel(HashSchluessel(start.stellung)));
}

TEST(HashTabelle, FirstValueWinsPerDistance) {
    HashTabelle t(2);
    HashEintrag k = keyOf(7, 123);
    EXPECT_FALSE(t.Hash(k, 4, false));
    EXPECT_EQ(lookup(t, k, 4), 123);
    // Not at the other distances.
    EXPECT_EQ(lookup(t, k, 3), -99999);
    EXPECT_EQ(lookup(t, k, 5), -99999);
    // A second store changes nothing, not even the value.
    HashEintrag zweiter = keyOf(7, 456);
    EXPECT_TRUE(t.Hash(zweiter, 4, false));
    EXPECT_EQ(lookup(t, k, 4), 123);
    EXPECT_EQ(t.Anzahl(), 1);
    // The same position at another distance is an entry of its own.
    EXPECT_FALSE(t.Hash(zweiter, 3, false));
    EXPECT_EQ(lookup(t, k, 3), 456);
    EXPECT_EQ(t.Anzahl(), 2);
    // A missing key leaves the value alone.
    HashEintrag fehlt = keyOf(8);
    fehlt.Wert = 5;
    EXPECT_FALSE(t.Hash(fehlt, 4, true));
    EXPECT_EQ(fehlt.Wert, 5);
    EXPECT_THROW(t.Hash(k, 2, true), std::out_of_range);
    EXPECT_THROW(t.Hash(k, 6, false), std::out_of_range);
}

// "Hash size" bounds the memory: at the cap no distance stores any more; lookups go on.
TEST(HashTabelle, CapStopsStoresAtEveryDistanceAndBoundsTheMemory) {
    EXPECT_EQ(HashTabelle(130).MaxAnzahl(), 2437500);
    HashTabelle t(2);
    const int64_t cap = 2 * 600000 / 32;
    ASSERT_EQ(t.MaxAnzahl(), cap);
    for (int64_t n = 0; n < cap; ++n) {
        HashEintrag k = keyOf(n, static_cast<int32_t>(n % 1000));
        ASSERT_FALSE(t.Hash(k, 3 + static_cast<int>(n % 3), false));
    }
    EXPECT_EQ(t.Anzahl(), cap);
    for (int d = 3; d <= 5; ++d) {
        HashEintrag neu = keyOf(cap + d, 1);
        EXPECT_FALSE(t.Hash(neu, d, false));
        EXPECT_EQ(lookup(t, neu, d), -99999) << d;
    }
    EXPECT_EQ(t.Anzahl(), cap);
    for (int64_t n : {int64_t{0}, cap / 2, cap - 1}) {
        EXPECT_EQ(lookup(t, keyOf(n), 3 + static_cast<int>(n % 3)), n % 1000);
    }
    EXPECT_LE(t.Speicherbedarf(), std::size_t{2} * 1024 * 1024);
    // A smaller cap that no longer fits the memory frees the table.
    t.SetzeHashSize(1);
    EXPECT_EQ(t.Anzahl(), 0);
    EXPECT_LE(t.Speicherbedarf(), std::size_t{1} * 1024 * 1024);
}

TEST(HashTabelle, GrowsGeometrically) {
    HashTabelle t(130);
    EXPECT_EQ(t.Kapazitaet(), 0);
    std::vector<int64_t> stufen;
    for (int64_t n = 0; n < 70000; ++n) {
        HashEintrag k = keyOf(n);
        t.Hash(k, 3, false);
        if (stufen.empty() || stufen.back() != t.Kapazitaet()) {
            stufen.push_back(t.Kapazitaet());
        }
    }
    EXPECT_EQ(stufen, (std::vector<int64_t>{4096, 8192, 16384, 32768, 65536, 131072, 262144}));
    for (int64_t n = 0; n < 70000; n += 997) {
        EXPECT_EQ(lookup(t, keyOf(n), 3), 0);
    }
}

TEST(HashTabelle, EmptyingForgetsEverythingAndKeepsTheMemory) {
    HashTabelle t(2);
    for (int n = 0; n < 100; ++n) {
        HashEintrag k = keyOf(n, n);
        t.Hash(k, 5, false);
    }
    const int64_t kapazitaet = t.Kapazitaet();
    t.Leeren();
    EXPECT_EQ(t.Anzahl(), 0);
    EXPECT_EQ(t.Kapazitaet(), kapazitaet);
    EXPECT_EQ(lookup(t, keyOf(3), 5), -99999);
    HashEintrag k = keyOf(3, 9);
    EXPECT_FALSE(t.Hash(k, 5, false));
    EXPECT_EQ(lookup(t, keyOf(3), 5), 9);
    // The emptying stamp goes round after 65535 runs; old entries still count as gone.
    for (int i = 0; i < 70000; ++i) {
        t.Leeren();
        if (i == 65533) {
            HashEintrag alt = keyOf(4, 4);
            t.Hash(alt, 5, false);
        }
    }
    EXPECT_EQ(lookup(t, keyOf(4), 5), -99999);
    EXPECT_EQ(lookup(t, keyOf(3), 5), -99999);
    t.Freigeben();
    EXPECT_EQ(t.Kapazitaet(), 0);
    EXPECT_EQ(lookup(t, keyOf(3), 5), -99999);
}

TEST(HashTabelle, ConcurrentStoresKeepOneValuePerPosition) {
    HashTabelle t(8);
    constexpr int kThreads = 6;
    constexpr int kKeys = 20000;
    std::vector<std::thread> threads;
    for (int id = 1; id <= kThreads; ++id) {
        threads.emplace_back([&t, id] {
            for (int n = 0; n < kKeys; ++n) {
                HashEintrag k = keyOf(n, id);
                t.Hash(k, 4, false);
                HashEintrag q = keyOf(n);
                EXPECT_TRUE(t.Hash(q, 4, true));
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    EXPECT_EQ(t.Anzahl(), kKeys);
    for (int n = 0; n < kKeys; ++n) {
        const int64_t w = lookup(t, keyOf(n), 4);
        EXPECT_GE(w, 1);
        EXPECT_LE(w, kThreads);
    }
}

// At depth 4 the nodes at distances 3 and 4 are all captures-only, so the table is never used.
TEST(HashTabelle, OnAndOffGiveTheSameSearchAtDepthFour) {
    CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    for (const char* fen : {"r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R w KQkq - 0 1",
                            "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"}) {
        const Position p = fromFen(fen);
        HashTabelle tabelle(4);
        auto mit = engineFor(p);
        auto ohne = engineFor(p);
        WorkerSettings w;
        w.tiefe = 4;
        w.materialbilanz = 0;
        w.hash = true;
        w.tabelle = &tabelle;
        const Result a = workerSearch(*mit, p, w);
        w.hash = false;
        const Result b = workerSearch(*ohne, p, w);
        EXPECT_EQ(a.wert, b.wert);
        ASSERT_EQ(mit->AnzahlZuege, ohne->AnzahlZuege);
        for (int i = 0; i < mit->AnzahlZuege; ++i) {
            EXPECT_EQ(mit->Zuege[i].Wert, ohne->Zuege[i].Wert) << fen << " " << i;
            EXPECT_EQ(mit->Zuege[i].Status, ohne->Zuege[i].Status) << fen << " " << i;
        }
        EXPECT_EQ(mit->Statistik, ohne->Statistik);
        EXPECT_EQ(mit->Zeile, ohne->Zeile);
        EXPECT_EQ(tabelle.Anzahl(), 0);
        for (int d = 0; d < 20; ++d) {
            EXPECT_EQ(mit->HashStatistik.Laeufe[d], 0);
        }
    }
}

// Deeper, the search probes and fills distances 3 and 4 (5 only from depth 8), counts its
// lookups and hits apart from the statistics, and the same table serves a second search.
TEST(HashTabelle, SearchProbesAndFillsTheTableAtItsDistances) {
    CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    const Position p = fromFen("4k3/1pp5/8/3n4/8/2N5/1P6/4K3 w - - 0 1");
    HashTabelle tabelle(4);
    auto t = engineFor(p);
    WorkerSettings w;
    w.tiefe = 6;
    w.hash = true;
    w.tabelle = &tabelle;
    workerSearch(*t, p, w);
    const HashZaehler& z = t->HashStatistik;
    EXPECT_GT(z.Laeufe[2], 0);  // distance 3
    EXPECT_GT(z.Laeufe[3], 0);  // distance 4
    EXPECT_GT(z.Treffer[2], 0);
    for (int d = 0; d < 20; ++d) {
        EXPECT_LE(z.Treffer[d], z.Laeufe[d]);
        if (d != 2 && d != 3) {
            EXPECT_EQ(z.Laeufe[d], 0) << d + 1;
        }
    }
    EXPECT_GT(tabelle.Anzahl(), 0);
    for (int ply = 1; ply <= 20; ++ply) {
        EXPECT_EQ(t->Statistik[ply][SZ_HASH_LAEUFE], 0);
        EXPECT_EQ(t->Statistik[ply][SZ_HASH_TREFFER], 0);
    }
    // What the pool does after its run: fold the counters into the merged statistics.
    Spielstatistik gesamt = t->Statistik;
    z.EinrechnenIn(gesamt);
    EXPECT_EQ(gesamt[3][SZ_HASH_LAEUFE], z.Laeufe[2]);
    EXPECT_EQ(gesamt[4][SZ_HASH_TREFFER], z.Treffer[3]);

    // A second search of the same root finds what the first stored.
    auto zweite = engineFor(p);
    workerSearch(*zweite, p, w);
    EXPECT_GT(zweite->HashStatistik.Treffer[2], z.Treffer[2]);
    EXPECT_GT(zweite->HashStatistik.Treffer[2], zweite->HashStatistik.Laeufe[2] * 3 / 4);
}
