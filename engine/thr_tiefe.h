#pragma once
// A worker of the pool: one search of one root move on its own engine and thread.

#include <atomic>
#include <memory>
#include <thread>

#include "model/spieltypen.h"

class TAnalyse;
class Teilbaeume;
class TTiefe;

// What a worker searches.
struct WorkerAuftrag {
    int Tiefe = 4;
    int Index = 0;  // the root move's index in the analysis's list
    bool WeissUnten = true;
    bool Seite = false;  // the top side moves at the root
    ZugEintrag Zug{};
    int EPFeld = 0;
    ::Stellung Stellung{};
    bool Hash = false;
    bool Taktik = true;
    int Materialbilanz = 0;
    int MaterialUnten = 10800;
    int MaterialOben = 10800;
    TTools::CastlingState Rochade{};
    int KoenigOben = 0;
    int KoenigUnten = 0;
    bool Optimiere = true;
    bool Begrenzt = true;          // the bounded search
    Teilbaeume* Helfer = nullptr;  // idle threads that may share the subtree
};

class TThrTiefe {
public:
    // Sets up the engine and starts the thread, which reports to `analyse` when it is done.
    // A failure to set up or to start is reported to the analysis and leaves the worker
    // finished, so the pool never waits for it.
    TThrTiefe(TAnalyse& analyse, const WorkerAuftrag& auftrag);
    // Tells the search to stop and waits for the thread.
    ~TThrTiefe();
    TThrTiefe(const TThrTiefe&) = delete;
    TThrTiefe& operator=(const TThrTiefe&) = delete;

    void Terminate() { terminated.store(true, std::memory_order_relaxed); }
    // Set after the hand-off (or the failure).
    bool Fertig() const { return fertig.load(std::memory_order_acquire); }
    // The thread did not start.
    bool StartFailed() const { return startFailed; }

private:
    void Execute();

    TAnalyse& analyse;
    std::unique_ptr<TTiefe> tiefe;
    std::atomic<bool> terminated{false};
    std::atomic<bool> fertig{false};
    bool startFailed = false;
    std::thread thread;
};
