// The analysis thread against a main window's side of the hand-off: what each kind of request
// hands over, a deep run's two hand-offs, mate and stalemate, a stop, a failure, a time-out.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/analyse.h"
#include "engine/thr_analyse.h"
#include "engine/uhr.h"
#include "engine_test_support.h"

using namespace engine_test;

namespace {

// The main window's side: records every hand-off, in the GUI (test) thread.
class Empfaenger : public QObject, public AnalyseEmpfaenger {
public:
    std::vector<AnalyseErgebnis> ergebnisse;
    std::vector<quint64> enden;
    std::vector<quint64> fehlgeschlagen;
    std::vector<int> zeitabbrueche;
    QStringList fehler;
    bool analyseEnde = false;

    void SetzeErgebnis(const AnalyseErgebnis& e) override {
        EXPECT_TRUE(enden.empty());
        ergebnisse.push_back(e);
    }
    void ExecuteEnde(quint64 nummer) override { enden.push_back(nummer); }
    void AnalyseEnde(quint64) override { analyseEnde = true; }
    void AnalyseFehler(const QString& text) override { fehler << text; }
    void AnalyseFehlgeschlagen(quint64 nummer) override { fehlgeschlagen.push_back(nummer); }
    void Zeitabbruch(quint64, int anzahl) override { zeitabbrueche.push_back(anzahl); }
};

// The thread with access to its analysis, for the test seams.
class TestThread : public TThrAnalyse {
public:
    using TThrAnalyse::TThrAnalyse;
    TAnalyse& analyse() { return *m_analyse; }
    std::atomic<int>& zaehler() { return m_zaehlerTiefe1; }
};

AnalyseAuftrag auftragFuer(const Position& p, int stufe, bool optimieren = false) {
    AnalyseAuftrag a;
    a.Spiel = snapshotOfGame();
    a.Nummer = 7;
    a.Stellung = p.stellung;
    a.EPFeld = p.ep;
    a.Stufe = stufe;
    a.Optimieren = optimieren;
    a.bfreund = p.obenAmZug;
    a.WeissUnten = p.weissUnten;
    return a;
}

// Starts the thread, lets the GUI thread serve its hand-offs until it has finished, frees it.
void laufen(TestThread* thread) {
    QEventLoop schleife;
    QObject::connect(thread, &QThread::finished, &schleife, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer::singleShot(120000, &schleife, &QEventLoop::quit);
    thread->start();
    schleife.exec();
    ASSERT_TRUE(thread->isFinished());
    delete thread;
}

class SpielGuard {
public:
    SpielGuard() : versetzt(gv_Figuren_versetzt), zaehler(gv_zaehler_history), multi(gv_cfg.MultiThread) {}
    ~SpielGuard() {
        gv_Figuren_versetzt = versetzt;
        gv_zaehler_history = zaehler;
        gv_cfg.MultiThread = multi;
        SetEngineClock(nullptr);
    }

private:
    CastlingGuard rochade;
    bool versetzt;
    uint16_t zaehler;
    int multi;
};

}  // namespace

TEST(ThrAnalyse, LegalMovesRequestHandsOverTheDepthTwoList) {
    SpielGuard guard;
    const Position p = fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    Empfaenger e;
    laufen(new TestThread(auftragFuer(p, -1), &e, &e));
    ASSERT_EQ(e.ergebnisse.size(), 1u);
    EXPECT_EQ(e.enden, std::vector<quint64>{7});
    EXPECT_TRUE(e.analyseEnde);
    const AnalyseErgebnis& r = e.ergebnisse[0];
    EXPECT_EQ(r.Nummer, 7u);
    EXPECT_FALSE(r.SchachMatt);
    EXPECT_FALSE(r.Patt);
    EXPECT_FALSE(r.Fehlgeschlagen);
    EXPECT_EQ(r.IdxZuege, 20);
    EXPECT_EQ(r.Spielinfo.ZuegeTiefe1, 20);
    EXPECT_EQ(r.Spielinfo.ZuegeErlaubt, 20);
    EXPECT_EQ(r.Spielinfo.ZuegeAusgeschlossen, 0);
    EXPECT_EQ(r.Spielinfo.Knoten, 0);
    EXPECT_EQ(r.AnzahlZuegeTiefe1, 0);  // the bottom side moves
    EXPECT_TRUE(r.Stellung == p.stellung);
}

TEST(ThrAnalyse, ADeepRunHandsOverTwiceAndEndsOnce) {
    SpielGuard guard;
    ManualClock uhr;  // never moves: the first pool run takes 0 ms
    SetEngineClock(&uhr);
    gv_Figuren_versetzt = false;
    gv_zaehler_history = 6;  // start phase 2: the deep run is exactly 6 plies at level 3
    const Position p = fromFen("8/8/4k3/8/8/3K4/4P3/8 b - - 0 1");
    Empfaenger e;
    laufen(new TestThread(auftragFuer(p, 3, true), &e, &e));
    ASSERT_EQ(e.ergebnisse.size(), 2u);
    EXPECT_EQ(e.enden.size(), 1u);
    const AnalyseErgebnis& vorher = e.ergebnisse[0];
    EXPECT_TRUE(vorher.Spielinfo.TiefeSuchen);
    EXPECT_EQ(vorher.Spielinfo.MaxTiefe, 6);
    const AnalyseErgebnis& nachher = e.ergebnisse[1];
    EXPECT_EQ(nachher.Spielinfo.MaxTiefe, 6);
    EXPECT_GT(nachher.Spielinfo.Knoten, vorher.Spielinfo.Knoten);
    EXPECT_GE(nachher.IdxZuege, 2);
    EXPECT_EQ(nachher.AnzahlZuegeTiefe1, nachher.Spielinfo.ZuegeBeruecksichtigt);  // the top side moved
    EXPECT_EQ(
        nachher.OptimierungText,
        QString("opt %1/%2").arg(nachher.Spielinfo.ZuegeBeruecksichtigt).arg(nachher.Spielinfo.ZuegeErlaubt));
    EXPECT_EQ(nachher.BerechneteZuege, nachher.Spielinfo.Knoten / 1000);
}

TEST(ThrAnalyse, MateAndStalemateAreHandedOverAfterPhaseOne) {
    SpielGuard guard;
    struct Fall {
        const char* fen;
        bool patt;
    };
    for (const Fall& f :
         {Fall{"6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1", false}, Fall{"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", true}}) {
        SCOPED_TRACE(f.fen);
        Empfaenger e;
        laufen(new TestThread(auftragFuer(fromFen(f.fen), 4), &e, &e));
        ASSERT_EQ(e.ergebnisse.size(), 1u);
        EXPECT_EQ(e.enden.size(), 1u);
        EXPECT_TRUE(e.ergebnisse[0].SchachMatt);
        EXPECT_EQ(e.ergebnisse[0].Patt, f.patt);
        EXPECT_EQ(e.ergebnisse[0].IdxZuege, 0);
    }
}

TEST(ThrAnalyse, AStoppedAnalysisStillHandsOverAndEnds) {
    SpielGuard guard;
    gv_Figuren_versetzt = true;
    gv_cfg.MultiThread = 1;
    const Position p = fromFen("r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8");
    Empfaenger e;
    auto* thread = new TestThread(auftragFuer(p, 4), &e, &e);
    thread->analyse().WorkerHook = [thread](int index, bool imWorker) {
        if (!imWorker && index == 3) {
            thread->Terminate();
        }
    };
    laufen(thread);
    ASSERT_EQ(e.ergebnisse.size(), 1u);  // no deep run after a stop
    EXPECT_EQ(e.enden.size(), 1u);
    EXPECT_EQ(e.ergebnisse[0].IdxZuege, e.ergebnisse[0].Spielinfo.ZuegeErlaubt);
    EXPECT_FALSE(e.ergebnisse[0].Fehlgeschlagen);
    EXPECT_TRUE(e.fehler.isEmpty());
}

TEST(ThrAnalyse, AFailureEndsWithTheFailedHandOffAndNoResult) {
    SpielGuard guard;
    const Position p = fromFen("r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8");
    Empfaenger e;
    auto* thread = new TestThread(auftragFuer(p, 4), &e, &e);
    thread->analyse().WorkerHook = [](int index, bool imWorker) {
        if (imWorker && index == 1) {
            throw std::runtime_error("broken");
        }
    };
    laufen(thread);
    EXPECT_TRUE(e.ergebnisse.empty());
    EXPECT_TRUE(e.enden.empty());
    EXPECT_EQ(e.fehlgeschlagen, std::vector<quint64>{7});
    EXPECT_EQ(e.fehler, QStringList{"TThrTiefe.Execute\rbroken"});
    EXPECT_TRUE(e.analyseEnde);
}

TEST(ThrAnalyse, ATimeOutReachesTheMainWindow) {
    SpielGuard guard;
    gv_cfg.MultiThread = 1;
    const Position p = fromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1");
    Empfaenger e;
    auto* thread = new TestThread(auftragFuer(p, 3, true), &e, &e);
    // 6 s have passed once the pool has collected 12 workers.
    class Uhr final : public Clock {
    public:
        explicit Uhr(const std::atomic<int>& zaehler) : z(zaehler) {}
        int64_t Milliseconds() const override { return z.load() >= 12 ? 6000 : 0; }
        const std::atomic<int>& z;
    } uhr(thread->zaehler());
    SetEngineClock(&uhr);
    laufen(thread);
    EXPECT_EQ(e.zeitabbrueche, std::vector<int>{12});
    ASSERT_EQ(e.ergebnisse.size(), 1u);
    EXPECT_EQ(e.ergebnisse[0].Spielinfo.ZuegeTimeout, 12);
    EXPECT_EQ(e.ergebnisse[0].IdxZuege, 12);
}
