// The worker pool: one search thread per root move, started in list order, collected
// round-robin, waiting between rounds for a worker to finish.

#include <QString>

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>

#include "engine/analyse.h"
#include "engine/hashtabelle.h"
#include "engine/teilbaum.h"
#include "engine/thr_tiefe.h"
#include "engine/tiefe.h"
#include "engine/uhr.h"
#include "model/meldung.h"

namespace {

// Longest wait between two rounds when no worker reports its end.
constexpr auto RundenPause = std::chrono::milliseconds(4);

QString ausnahmeText(const std::exception& e) {
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

TThrTiefe::TThrTiefe(TAnalyse& a, const WorkerAuftrag& auftrag) : analyse(a) {
    try {
        tiefe = std::make_unique<TTiefe>();
        TTiefe& t = *tiefe;
        t.Stellung = auftrag.Stellung;
        t.SuchZug = auftrag.Zug;
        t.MaxTiefe = auftrag.Tiefe;
        t.SuchZugIndex = auftrag.Index;
        t.AmZug = auftrag.Seite;
        t.EPFeld = auftrag.EPFeld;
        t.HashAktiv = auftrag.Hash;
        t.Tabelle = auftrag.Hash ? &analyse.table() : nullptr;
        t.Taktik = auftrag.Taktik;
        t.Materialbilanz = auftrag.Materialbilanz;
        t.MaterialUnten = auftrag.MaterialUnten;
        t.MaterialOben = auftrag.MaterialOben;
        t.Rochade = auftrag.Rochade;
        t.KoenigOben = auftrag.KoenigOben;
        t.KoenigUnten = auftrag.KoenigUnten;
        t.Optimiere = auftrag.Optimiere;
        t.Begrenzt = auftrag.Begrenzt;
        t.Helfer = auftrag.Helfer;
        t.WeissUnten = auftrag.WeissUnten;
        t.Statistik.Leeren();
        t.HashStatistik.Leeren();
        t.AnzahlZuege = 0;
        t.Abbruch = &terminated;
        if (analyse.WorkerHook) {
            analyse.WorkerHook(auftrag.Index, false);
        }
        thread = std::thread([this] { Execute(); });
    } catch (const std::exception& e) {
        startFailed = true;
        fertig.store(true, std::memory_order_release);
        analyse.workerFailed("TThrTiefe.Create\r" + ausnahmeText(e));
    }
}

TThrTiefe::~TThrTiefe() {
    Terminate();
    if (thread.joinable()) {
        try {
            thread.join();
        } catch (const std::exception& e) {
            analyse.workerFailed("TThrTiefe.Destroy\r" + ausnahmeText(e));
            thread.detach();
        }
    }
}

void TThrTiefe::Execute() {
    try {
        TTiefe& t = *tiefe;
        if (analyse.WorkerHook) {
            analyse.WorkerHook(t.SuchZugIndex, true);
        }
        int druck = 0;
        int wert = 0;
        bool sinnlos = false;
        bool patt = false;
        bool illegal = false;
        t.Suche(t.AmZug, 0, druck, sinnlos, wert, patt, illegal, t.EPFeld, -1);
        for (int k = 0; k < t.AnzahlZuege; ++k) {
            const ZugEintrag& zug = t.Zuege[k];
            if (zug.Von == t.SuchZug.Von && zug.Nach == t.SuchZug.Nach) {
                analyse.ErgebnisUebernehmen(t.Statistik, t.Zeile, zug, t.SuchZugIndex, t.HashStatistik);
                break;
            }
        }
    } catch (const std::exception& e) {
        analyse.workerFailed("TThrTiefe.Execute\r" + ausnahmeText(e));
    }
    fertig.store(true, std::memory_order_release);
    analyse.workerFinished();
}

void TAnalyse::ErgebnisUebernehmen(const Spielstatistik& statistik, const SuchZeile& zeile,
                                   const ZugEintrag& zug, int index, const HashZaehler& hash) {
    std::lock_guard<std::mutex> lock(*ErgebnisSperre);
    if (!stopRequested()) {
        Statistik.Addiere(statistik);
        hashZaehler.Addiere(hash);
    }
    if (index >= 0 && index < Zugliste::Kapazitaet) {
        Zuege[index] = zug;
    }
    if (index >= 0 && index < static_cast<int>(Zeilen.size())) {
        Zeilen[index] = zeile;
    }
}

void TAnalyse::workerFinished() {
    {
        std::lock_guard<std::mutex> lock(signalLock);
        ++finishedSignals;
    }
    signal.notify_one();
}

void TAnalyse::workerFailed(const QString& text) {
    fail(text);
    // Wake the pool at once: it ends its run on a failure.
    workerFinished();
}

void TAnalyse::Multithreads(bool seite, int tiefe) {
    TraceEintrag(QString("TAnalyse.Multithreads PIdxZuege1=%1").arg(PIdxZuege1));
    std::vector<std::unique_ptr<TThrTiefe>> liste;
    // Once every root move has its worker, the threads left over help the workers still running.
    const int grenze = std::clamp(Settings.MultiThread, 1, 30);
    std::unique_ptr<Teilbaeume> teilbaeume;
    if (Settings.Begrenzt && grenze > 1) {
        teilbaeume = std::make_unique<Teilbaeume>();
    }
    std::vector<std::thread> helfer;
    const auto endeHelfer = [&] {
        if (teilbaeume) {
            teilbaeume->Beenden();
        }
        for (std::thread& h : helfer) {
            h.join();
        }
        helfer.clear();
    };
    int i = 0;
    try {
        Statistik.Leeren();
        {
            std::lock_guard<std::mutex> lock(*ErgebnisSperre);
            hashZaehler.Leeren();
        }
        Zeilen.assign(static_cast<size_t>(std::max(PIdxZuege1, 0)), SuchZeile{});
        ZaehlerTiefe1->store(0);
        QString startliste;
        const bool taktik = !(Spielinfo.Startphase2 || Spielinfo.VersuchWandlung);
        Schnappschuss = false;
        table().Leeren();
        Spielinfo.ThreadsIst = 0;
        liste.reserve(static_cast<size_t>(grenze));
        const int64_t startMs = EngineClock().Milliseconds();
        uint64_t gesehen = 0;
        {
            std::lock_guard<std::mutex> lock(signalLock);
            gesehen = finishedSignals;
        }

        int a = 0;
        int live = 0;
        bool bewegt = false;
        if (FesterZeitabbruch > 0 && ZeitabbruchFaellig(Schwierigkeit, 5001, Spielinfo.ZuegeTimeout,
                                                        FesterZeitabbruch, PIdxZuege1, PruefeSinnvoll)) {
            // The moves are started in list order, so the time-out keeps the first ones.
            PIdxZuege1 = FesterZeitabbruch;
            Spielinfo.ZuegeTimeout = FesterZeitabbruch;
            if (ReportTimeout) {
                ReportTimeout(FesterZeitabbruch);
            }
        }
        while ((a < PIdxZuege1 || !liste.empty()) && !stopRequested()) {
            while (live < grenze && a < PIdxZuege1) {
                WorkerAuftrag auftrag;
                auftrag.Tiefe = tiefe;
                auftrag.Index = a;
                auftrag.WeissUnten = WeissUnten;
                auftrag.Seite = seite;
                auftrag.Zug = Zuege[a];
                auftrag.EPFeld = EPFeld;
                auftrag.Stellung = Stellung;
                auftrag.Hash = Settings.Hash;
                auftrag.Taktik = taktik;
                auftrag.Materialbilanz = Materialbilanz;
                auftrag.MaterialUnten = MaterialUnten;
                auftrag.MaterialOben = MaterialOben;
                auftrag.Rochade = Spiel.Rochade;
                auftrag.KoenigOben = KoenigOben;
                auftrag.KoenigUnten = KoenigUnten;
                auftrag.Optimiere = PruefeSinnvoll;
                auftrag.Begrenzt = Settings.Begrenzt;
                auftrag.Helfer = teilbaeume.get();
                startliste += QString("%1%2W%3;").arg(Zuege[a].Von).arg(Zuege[a].Nach).arg(Zuege[a].Wert);
                liste.push_back(std::make_unique<TThrTiefe>(*this, auftrag));
                ++a;
                ++live;
                bewegt = true;
                Spielinfo.ThreadsIst = std::max(Spielinfo.ThreadsIst, live);
            }
            while (teilbaeume && a >= PIdxZuege1 && live + static_cast<int>(helfer.size()) < grenze) {
                helfer.emplace_back([t = teilbaeume.get()] { t->Helfen(); });
            }
            if (i < static_cast<int>(liste.size()) && liste[i]->Fertig()) {
                liste[i]->Terminate();
                liste.erase(liste.begin() + i);
                ZaehlerTiefe1->fetch_add(1);
                --live;
                bewegt = true;
            }
            ++i;
            if (i >= static_cast<int>(liste.size())) {
                i = 0;
                if (FesterZeitabbruch < 0 &&
                    ZeitabbruchFaellig(Schwierigkeit, EngineClock().Milliseconds() - startMs,
                                       Spielinfo.ZuegeTimeout, a, PIdxZuege1, PruefeSinnvoll)) {
                    PIdxZuege1 = a;
                    Spielinfo.ZuegeTimeout = a;
                    if (ReportTimeout) {
                        ReportTimeout(a);
                    }
                }
                Spielinfo.ThreadsIst = std::max(Spielinfo.ThreadsIst, live);
                if (!bewegt && !liste.empty()) {
                    std::unique_lock<std::mutex> lock(signalLock);
                    signal.wait_for(lock, RundenPause, [&] { return finishedSignals != gesehen; });
                    gesehen = finishedSignals;
                }
                bewegt = false;
            }
        }

        // Every worker has ended before anything of the run is read.
        for (auto& w : liste) {
            w->Terminate();
        }
        liste.clear();
        endeHelfer();
        TraceEintrag("TAnalyse.Multithreads " + startliste);
    } catch (const std::exception& e) {
        const QString text = QString("TAnalyse.Multithreads\r%1; %2; %3")
                                 .arg(liste.size())
                                 .arg(i)
                                 .arg(QString::fromLocal8Bit(e.what()));
        for (auto& w : liste) {
            w->Terminate();
        }
        liste.clear();
        endeHelfer();
        fail(text);
        return;
    }
    if (Failed()) {
        return;
    }

    Spielstatistik::Zeile& wurzel = Statistik[1];
    wurzel[SZ_ZUEGE] = Spielinfo.ZuegeTiefe1;
    wurzel[SZ_ILLEGAL] = Spielinfo.ZuegeAusgeschlossen;
    wurzel[SZ_SINNLOS] =
        Spielinfo.ZuegeTiefe1 - Spielinfo.ZuegeAusgeschlossen - Spielinfo.ZuegeBeruecksichtigt;
    hashZaehler.EinrechnenIn(Statistik);
    int64_t knoten = 0;
    for (int p = 1; p <= MaxHalbzuege; ++p) {
        knoten += Statistik[p][SZ_ZUEGE];
    }
    Spielinfo.Knoten = knoten;
}

bool ZeitabbruchFaellig(int stufe, int64_t vergangenMs, int zuegeTimeout, int gestartet, int anzahl,
                        bool optimiere) {
    return stufe == 3 && vergangenMs > 5000 && zuegeTimeout == 0 && gestartet < anzahl && optimiere &&
           gestartet > anzahl / 2 && gestartet > 5;
}
