#pragma once
// Stand-in for the analysis thread TThrAnalyse until the computer player's analysis lands: it
// keeps the final interface and the hand-off (engine/analyse_uebergabe.h) but only computes
// the legal moves with the board engine, for every level, without a search.

#include <QThread>

#include <atomic>

#include "engine/analyse_uebergabe.h"

class TThrAnalyse : public QThread {
    Q_OBJECT
public:
    // Created in the GUI thread and started by the main window; the object lives in the GUI
    // thread and is deleted after finished. fenster is the main window as an object.
    TThrAnalyse(const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger, QObject* fenster);
    ~TThrAnalyse() override;

    // The main window's stop request; the search polls it.
    void Terminate() { m_stop.store(true); }
    bool Terminated() const { return m_stop.load(); }
    const std::atomic<bool>& Stopp() const { return m_stop; }

    // Root moves finished by the pool (PzaehlerTiefe1); written by the workers.
    int ZaehlerTiefe1() const { return m_zaehlerTiefe1.load(); }

    quint64 Nummer() const { return m_auftrag.Nummer; }
    const AnalyseAuftrag& Auftrag() const { return m_auftrag; }

protected:
    // Execute: the analysis, the result hand-off, ThreadDone, then the end.
    void run() override;
    // The analysis of the request into the result (the stand-in: the legal moves).
    virtual void Analysiere(AnalyseErgebnis& ergebnis);

    AnalyseAuftrag m_auftrag;
    AnalyseUebergabe m_uebergabe;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_zaehlerTiefe1{0};
};

// The legal moves of the side (true = top) in the position, in the generator's order, with
// the check flag 0x01 on moves that give check. imSchach: the side is in check now.
int LegaleZuege(const Stellung& stellung, bool oben, bool weissUnten, int epFeld, Zugliste& zuege,
                bool& imSchach);
