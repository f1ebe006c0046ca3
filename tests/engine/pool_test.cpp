// The worker pool: order and concurrency of the workers, the level-3 time-out, a stop, the
// statistics and their fix-ups, the table counters, equal results for any thread count, and
// workers that fail to start or to search.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/analyse.h"
#include "engine/hashtabelle.h"
#include "engine/uhr.h"
#include "engine_test_support.h"

using namespace engine_test;

namespace {

const char* const kMittelspiel = "r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8";
const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// An analysis after its legality pass, ready for a pool run.
std::unique_ptr<TAnalyse> bereit(const Position& p, int stufe, int threads, bool hash) {
    auto a = std::make_unique<TAnalyse>();
    a->Spiel = snapshotOfGame();
    a->Stellung = p.stellung;
    a->WeissUnten = p.weissUnten;
    a->Settings.MultiThread = threads;
    a->Settings.Hash = hash;
    a->Settings.HashSize = 30;
    bool patt = false;
    bool keinZug = false;
    a->LegalityPass(patt, keinZug, stufe, p.ep, p.obenAmZug);
    a->PruefeSinnvoll = true;
    return a;
}

// The clock reads 6 s once the pool has collected `ab` workers.
class FortschrittsUhr final : public Clock {
public:
    FortschrittsUhr(const std::atomic<int>& gesammelt, int schwelle) : zaehler(gesammelt), ab(schwelle) {}
    int64_t Milliseconds() const override { return zaehler.load() >= ab ? 6000 : 0; }

private:
    const std::atomic<int>& zaehler;
    int ab;
};

class UhrGuard {
public:
    explicit UhrGuard(Clock* uhr) { SetEngineClock(uhr); }
    ~UhrGuard() { SetEngineClock(nullptr); }
};

void erwarteGleich(const TAnalyse& a, const TAnalyse& b) {
    ASSERT_EQ(a.PIdxZuege1, b.PIdxZuege1);
    for (int i = 0; i < a.PIdxZuege1; ++i) {
        SCOPED_TRACE(i);
        expectSameResult(a.Zuege[i], b.Zuege[i]);
    }
    EXPECT_TRUE(a.Statistik == b.Statistik);
    EXPECT_TRUE(a.Zeilen == b.Zeilen);
    EXPECT_EQ(a.Spielinfo.Knoten, b.Spielinfo.Knoten);
}

}  // namespace

TEST(Pool, OneThreadSearchesTheRootMovesOneAfterAnotherInListOrder) {
    CastlingGuard guard;
    auto a = bereit(fromFen(kStart), 4, 1, false);
    std::vector<int> gestartet;
    std::vector<int> gesammeltBeimStart;
    a->WorkerHook = [&](int index, bool imWorker) {
        if (!imWorker) {
            gestartet.push_back(index);
            gesammeltBeimStart.push_back(a->ZaehlerTiefe1->load());
        }
    };
    a->Multithreads(false, 4);
    ASSERT_EQ(gestartet.size(), 20u);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(gestartet[i], i);
        EXPECT_EQ(gesammeltBeimStart[i], i);  // the previous worker was collected first
    }
    EXPECT_EQ(a->Spielinfo.ThreadsIst, 1);
    EXPECT_EQ(a->ZaehlerTiefe1->load(), 20);
    EXPECT_FALSE(a->Failed());
}

TEST(Pool, ThreeMovesWithSixThreadsStartAtOnce) {
    CastlingGuard guard;
    auto a = bereit(fromFen("7k/8/8/8/8/8/8/1K6 b - - 0 1"), 4, 6, false);
    ASSERT_EQ(a->PIdxZuege1, 3);
    std::vector<int> gesammeltBeimStart;
    a->WorkerHook = [&](int, bool imWorker) {
        if (!imWorker) {
            gesammeltBeimStart.push_back(a->ZaehlerTiefe1->load());
        }
    };
    a->Multithreads(true, 5);
    EXPECT_EQ(gesammeltBeimStart, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(a->Spielinfo.ThreadsIst, 3);
    EXPECT_EQ(a->ZaehlerTiefe1->load(), 3);
}

TEST(Pool, LevelThreeTimeOutKeepsTheMovesStarted) {
    CastlingGuard guard;
    auto a = bereit(fromFen(kStart), 3, 1, false);
    ASSERT_EQ(a->PIdxZuege1, 20);
    const Zugliste vorher = a->Zuege;
    FortschrittsUhr uhr(*a->ZaehlerTiefe1, 12);
    UhrGuard uhrGuard(&uhr);
    std::vector<int> gemeldet;
    a->ReportTimeout = [&](int anzahl) { gemeldet.push_back(anzahl); };
    a->Multithreads(false, 4);
    EXPECT_EQ(a->PIdxZuege1, 12);
    EXPECT_EQ(a->Spielinfo.ZuegeTimeout, 12);
    EXPECT_EQ(gemeldet, std::vector<int>{12});
    EXPECT_EQ(a->ZaehlerTiefe1->load(), 12);
    // The moves that were never started keep their depth-2 records.
    for (int i = 12; i < 20; ++i) {
        EXPECT_EQ(a->Zuege[i].Wert, vorher[i].Wert);
        EXPECT_EQ(a->Zuege[i].Status, vorher[i].Status);
    }
}

TEST(Pool, TimeOutRule) {
    struct Fall {
        int stufe;
        int64_t ms;
        int timeout;
        int gestartet;
        int anzahl;
        bool optimiere;
        bool faellig;
    };
    const Fall faelle[] = {
        {3, 6000, 0, 12, 20, true, true},   {3, 6000, 0, 10, 20, true, false},   // not more than half
        {3, 6000, 0, 5, 8, true, false},    {3, 6000, 0, 6, 8, true, true},      // more than 5
        {3, 5000, 0, 12, 20, true, false},  {3, 5001, 0, 12, 20, true, true},    // more than 5 s
        {4, 6000, 0, 12, 20, true, false},  {3, 6000, 0, 12, 20, false, false},  // level 3, optimised
        {3, 6000, 12, 14, 20, true, false}, {3, 6000, 0, 20, 20, true, false},   // once; moves left
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZeitabbruchFaellig(f.stufe, f.ms, f.timeout, f.gestartet, f.anzahl, f.optimiere), f.faellig)
            << f.stufe << " " << f.ms << " " << f.timeout << " " << f.gestartet << "/" << f.anzahl;
    }
}

TEST(Pool, AStopKeepsWhatWasMergedBeforeIt) {
    CastlingGuard guard;
    const Position p = fromFen(kStart);
    auto referenz = bereit(p, 4, 1, false);
    referenz->PIdxZuege1 = 5;
    referenz->Multithreads(false, 4);

    auto a = bereit(p, 4, 1, false);
    const Zugliste vorher = a->Zuege;
    a->WorkerHook = [&](int index, bool imWorker) {
        if (!imWorker && index == 5) {
            a->EigenerAbbruch.store(true);
        }
    };
    a->Multithreads(false, 4);
    EXPECT_FALSE(a->Failed());
    for (int ply = 2; ply <= MaxHalbzuege; ++ply) {
        EXPECT_TRUE(a->Statistik[ply] == referenz->Statistik[ply]) << ply;
    }
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(a->Zuege[i].Wert, referenz->Zuege[i].Wert);
    }
    for (int i = 6; i < 20; ++i) {
        EXPECT_EQ(a->Zuege[i].Wert, vorher[i].Wert);
        EXPECT_EQ(a->Zuege[i].Status, vorher[i].Status);
    }
    EXPECT_EQ(a->PIdxZuege1, 20);
}

// From depth 5 on the threads left over take the nodes after a running worker's replies (and from
// depth 7 on after their answers): every result, line and counter is that of one thread.
TEST(Pool, SharedSubtreesGiveTheResultOfOneThread) {
    CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    for (const char* fen :
         {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
          "r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 1"}) {
        for (int tiefe : {5, 7}) {
            if (fen[0] == 'r' && tiefe == 7) {
                continue;  // a middlegame at depth 7 takes too long for a test
            }
            SCOPED_TRACE(QString("%1 depth %2").arg(fen).arg(tiefe).toStdString());
            const Position p = fromFen(fen);
            auto eins = bereit(p, 4, 1, false);
            eins->Multithreads(p.obenAmZug, tiefe);
            auto sechs = bereit(p, 4, 6, false);
            sechs->Multithreads(p.obenAmZug, tiefe);
            erwarteGleich(*eins, *sechs);
            EXPECT_FALSE(sechs->Failed());
        }
    }
}

TEST(Pool, HashOffGivesTheSameResultForOneAndSixThreads) {
    CastlingGuard guard;
    const Position p = fromFen(kMittelspiel);
    auto eins = bereit(p, 4, 1, false);
    eins->Multithreads(p.obenAmZug, 4);
    auto sechs = bereit(p, 4, 6, false);
    sechs->Multithreads(p.obenAmZug, 4);
    erwarteGleich(*eins, *sechs);
    EXPECT_EQ(sechs->Spielinfo.ThreadsIst, 6);

    // Row 1 shows the root moves generated, excluded and cut instead of the workers' sums.
    const gt_Spielinfo& info = eins->Spielinfo;
    EXPECT_EQ(eins->Statistik[1][SZ_ZUEGE], info.ZuegeTiefe1);
    EXPECT_EQ(eins->Statistik[1][SZ_ILLEGAL], info.ZuegeAusgeschlossen);
    EXPECT_EQ(eins->Statistik[1][SZ_SINNLOS],
              info.ZuegeTiefe1 - info.ZuegeAusgeschlossen - info.ZuegeBeruecksichtigt);
    int64_t summe = 0;
    for (int ply = 1; ply <= MaxHalbzuege; ++ply) {
        summe += eins->Statistik[ply][SZ_ZUEGE];
        EXPECT_EQ(eins->Statistik[ply][SZ_HASH_LAEUFE], 0);
    }
    EXPECT_EQ(info.Knoten, summe);
    EXPECT_GT(info.Knoten, 1000);
}

TEST(Pool, TableCountsAreFoldedInAfterTheRun) {
    CastlingGuard guard;
    const Position p = fromFen(kMittelspiel);
    HashTabelle tabelle(30);
    auto a = bereit(p, 4, 4, true);
    a->Tabelle = &tabelle;
    a->Multithreads(p.obenAmZug, 5);
    ASSERT_FALSE(a->Failed());
    int64_t laeufe = 0;
    for (int ply = 1; ply <= MaxHalbzuege; ++ply) {
        const bool tabellenTiefe = ply == 3 || ply == 4;
        if (!tabellenTiefe) {
            EXPECT_EQ(a->Statistik[ply][SZ_HASH_LAEUFE], 0) << ply;
        }
        EXPECT_LE(a->Statistik[ply][SZ_HASH_TREFFER], a->Statistik[ply][SZ_HASH_LAEUFE]);
        laeufe += a->Statistik[ply][SZ_HASH_LAEUFE];
    }
    EXPECT_GT(laeufe, 0);
    EXPECT_GT(tabelle.Anzahl(), 0);
    // The next run starts with an empty table.
    auto b = bereit(p, 4, 1, true);
    b->Tabelle = &tabelle;
    b->PIdxZuege1 = 0;
    b->Multithreads(p.obenAmZug, 5);
    EXPECT_EQ(tabelle.Anzahl(), 0);
}

TEST(Pool, AWorkerThatFailsToStartNeverHoldsThePoolUp) {
    CastlingGuard guard;
    auto a = bereit(fromFen(kMittelspiel), 4, 4, false);
    std::mutex sperre;
    std::vector<QString> meldungen;
    a->ReportFailure = [&](const QString& text) {
        std::lock_guard<std::mutex> lock(sperre);
        meldungen.push_back(text);
    };
    a->WorkerHook = [](int index, bool imWorker) {
        if (!imWorker && index == 5) {
            throw std::runtime_error("no thread");
        }
    };
    a->Multithreads(true, 5);
    EXPECT_TRUE(a->Failed());
    EXPECT_EQ(a->FailureText(), "TThrTiefe.Create\rno thread");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], "TThrTiefe.Create\rno thread");
    // Every worker has ended: the analysis can go at once.
    a.reset();
}

TEST(Pool, AWorkerThatFailsToSearchFailsTheAnalysis) {
    CastlingGuard guard;
    auto a = bereit(fromFen(kMittelspiel), 4, 3, false);
    a->WorkerHook = [](int index, bool imWorker) {
        if (imWorker && index == 2) {
            throw std::runtime_error("out of moves");
        }
    };
    a->Multithreads(true, 5);
    EXPECT_TRUE(a->Failed());
    EXPECT_EQ(a->FailureText(), "TThrTiefe.Execute\rout of moves");
    EXPECT_EQ(a->Spielinfo.Knoten, 0);  // no fix-ups
}
