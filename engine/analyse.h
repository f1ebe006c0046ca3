#pragma once
// The analysis of one position: the legality pass, the pool run over the root moves, the list
// cut, the deep-run decision and the final ordering. One object serves one request.

#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/htmlshow.h"
#include "engine/suchtypen.h"
#include "model/spieltypen.h"

class BewertungsSeite;
class HashTabelle;
class RandomSource;
class TTiefe;

// The configuration values an analysis reads, copied when it is created so that the analysis
// thread never reads gv_cfg while the GUI thread may change it.
struct AnalyseSettings {
    bool Hash = true;           // "Hash"
    int HashSize = 130;         // "Hash size", megabytes
    int MultiThread = 6;        // "Multi thread", 1..30
    int StartEnde = 6;          // "End of start phase"
    bool Eroeffnung = true;     // "Opening request"
    int Zufall = 100;           // "Random"
    QString ErsterZugWs = "x";  // "Opening draw"
    bool HtmlWertetab = false;  // "HTML evaluation table"
    // The bounded search; false: the full-width search, kept as the reference.
    bool Begrenzt = true;

    static AnalyseSettings fromConfig();  // from gv_cfg
};

class TAnalyse {
public:
    TAnalyse();
    ~TAnalyse();
    TAnalyse(const TAnalyse&) = delete;
    TAnalyse& operator=(const TAnalyse&) = delete;

    // The request.
    ::Stellung Stellung{};
    bool WeissUnten = true;
    bool PruefeSinnvoll = false;  // optimise flag
    int Schwierigkeit = -1;       // -1 legal moves only, 1 to 5
    int EPFeld = 0;
    bool Schnappschuss = false;
    bool bfreund = false;  // the top side is to move
    // The game as the GUI thread had it when the request was made: history, castling rights,
    // limits, round, opening book. The book lookup fills the ECO slots of this copy.
    GameSnapshot Spiel;

    // The result.
    Zugliste Zuege{};
    int PIdxZuege1 = 0;
    Spielstatistik Statistik{};
    std::vector<SuchZeile> Zeilen;  // best line of each root move of the last pool run
    bool KeinZug = false;
    bool IstPatt = false;
    gt_Spielinfo Spielinfo;

    // Engine of the legality pass, alive only inside AnaMain1.
    std::unique_ptr<TTiefe> Tiefe;
    // The stop flag: the analysis thread's, or EigenerAbbruch.
    const std::atomic<bool>* Abbruch = &EigenerAbbruch;
    std::atomic<bool> EigenerAbbruch{false};
    int KoenigUnten = 0;
    int KoenigOben = 0;
    int Materialbilanz = 0;  // top minus bottom material, kings excluded
    // Both sides' material, kings excluded (10800 each at level -1): the search's stalemate
    // rule reads it, and the GUI thread stores it for the draw rules.
    int MaterialUnten = 0;
    int MaterialOben = 0;

    // Our own plumbing.
    AnalyseSettings Settings = AnalyseSettings::fromConfig();
    // The table the workers share (the main window's); null: the analysis makes its own.
    HashTabelle* Tabelle = nullptr;
    // The lock of the result merge (PErgebnisSperre); by default the analysis's own.
    std::mutex* ErgebnisSperre = &eigeneErgebnisSperre;
    // Root moves finished by the pool (the progress bar of the main window); by default its own.
    std::atomic<int>* ZaehlerTiefe1 = &eigenerZaehler;
    // The HTML pages of this analysis; they take "HTML evaluation table" from Settings.
    HtmlShow Html;
    // The writers of the evaluation page; null: Html.
    BewertungsSeite* Seite = nullptr;
    // The source of the evaluation's chance; null: EngineRandom().
    RandomSource* Zufallsquelle = nullptr;
    // Pins for comparing searches, whose speed would otherwise change the result: above 0, the
    // deep run's depth (and at level 3 the deep run follows whatever ZeitTiefe5 says); 0: the clock.
    int FesteTiefe = 0;
    // The level-3 time-out: -1 by the clock; 0 never; N > 0 as if it came when N moves had started.
    int FesterZeitabbruch = -1;
    // Milliseconds the last evaluation table took (by the engine's clock), for the bench.
    int64_t ZeitBewertung = 0;
    // The GUI thread shows a failure text in a message box; called from any thread. Unset:
    // failures are traced only.
    std::function<void(const QString&)> ReportFailure;
    // The GUI thread sets the progress bar's maximum to the moves kept by a level-3 time-out.
    std::function<void(int)> ReportTimeout;
    // Test seam: called in the analysis thread before worker `index` starts and in the worker
    // before its search; a throw there is a failing start or search.
    std::function<void(int index, bool inWorker)> WorkerHook;

    // Phase 1: legal moves, their order and marks; at levels 1 to 5 the depth-4/5 pool run.
    void AnaMain1(bool& patt, bool& keinZug, int stufe, int epFeld, bool seite);
    // Phase 2: check, book, list cut, promotion attempt, deep-run decision.
    void AnaMain2(bool seite);
    // Phase 3: starting situation, evaluation terms, final order.
    void AnaMain3(bool seite);

    // Steps 1 to 6 of phase 1: set-up, depth-2 pass, order, counts and marks.
    void LegalityPass(bool& patt, bool& keinZug, int stufe, int epFeld, bool seite);

    void Initialisiere(bool seite, int stufe);
    void SortiereZuege(bool seite, bool& keinZug, bool& patt);
    void MarkiereMehrdeutige();
    void KuerzeZugliste(int& beruecksichtigt);
    int BerechneAusgangslage(int beruecksichtigt);
    // The opening book's move for the game so far, placed first with the book flag: True when
    // there is one. Fills the book's ECO slots and writes the hint page.
    bool Eroeffnungsbuch(bool seite);
    // Evaluates every root move statically, adds each move's term sum to its score (mate
    // scores excepted) and writes the evaluation page; fills the shield lists and Felder of the
    // summary and may clear KoenigAnRand.
    void Bewertungstabelle(bool seite, int stufe);

    // The pool: one worker per root move, at most "Multi thread" at once.
    void Multithreads(bool seite, int tiefe);
    // A worker's result, merged under the result lock.
    void ErgebnisUebernehmen(const Spielstatistik& statistik, const SuchZeile& zeile, const ZugEintrag& zug,
                             int index, const HashZaehler& hash);

    // The whole flow of an analysis thread's Execute up to its final hand-off: phase 1 and, at
    // levels 1 to 5 with a legal move, phase 2, the deep run and phase 3. beforeDeepRun runs
    // right before the deep run (the first hand-off). Stops early when the analysis failed.
    void Run(const std::function<void()>& beforeDeepRun);

    // A worker or the pool failed: the result is not to be used.
    bool Failed() const { return failed.load(); }
    QString FailureText() const;

    // The stop flag is set, or the analysis failed.
    bool stopRequested() const { return Abbruch->load() || failed.load(); }
    // Worker side: a failure to report, and the end of a worker.
    void workerFailed(const QString& text);
    void workerFinished();

    HashTabelle& table();

private:
    std::atomic<int> eigenerZaehler{0};
    std::unique_ptr<HashTabelle> eigeneTabelle;
    std::mutex eigeneErgebnisSperre;
    HashZaehler hashZaehler;  // table counts merged by the workers, folded in after the pool
    std::atomic<bool> failed{false};
    mutable std::mutex failureLock;
    QString failureText;

    // The pool waits on this between its rounds; a finishing worker signals it.
    std::mutex signalLock;
    std::condition_variable signal;
    uint64_t finishedSignals = 0;

    void fail(const QString& text);
};

// The moves the list cut considers from position j on: the allowed drop to the predecessor.
int KuerzeSchwelle(int j);
// Whether the level-3 time-out cuts the pool run now.
bool ZeitabbruchFaellig(int stufe, int64_t vergangenMs, int zuegeTimeout, int gestartet, int anzahl,
                        bool optimiere);
// A move's score plus an evaluation sum, kept within the values a legal move may hold.
int16_t WertPlusSumme(int16_t wert, int summe);
