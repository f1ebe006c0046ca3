#pragma once
// The analysis thread: runs one analysis of the main window's request and hands its result to
// the main window through the hand-off (engine/analyse_uebergabe.h).

#include <QThread>

#include <atomic>
#include <memory>

#include "engine/analyse_uebergabe.h"

class TAnalyse;

class TThrAnalyse : public QThread {
    Q_OBJECT
public:
    // Created in the GUI thread and started by the main window; the object lives in the GUI
    // thread and is deleted after finished. fenster is the main window as an object. Creates
    // the analysis, which takes its settings from gv_cfg here.
    TThrAnalyse(const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger, QObject* fenster);
    ~TThrAnalyse() override;

    // The main window's stop request; the pool and the searches poll it.
    void Terminate() { m_stop.store(true); }
    bool Terminated() const { return m_stop.load(); }
    const std::atomic<bool>& Stopp() const { return m_stop; }

    // Root moves finished by the pool (PzaehlerTiefe1).
    int ZaehlerTiefe1() const { return m_zaehlerTiefe1.load(); }

    quint64 Nummer() const { return m_auftrag.Nummer; }
    const AnalyseAuftrag& Auftrag() const { return m_auftrag; }

protected:
    // Execute: the analysis, the result hand-off and ThreadDone (or the hand-off of a
    // failure), then the end: the analysis is freed and the main window told.
    void run() override;
    // The analysis of the request into the result, with the hand-off before a deep run. A
    // failed analysis marks the result Fehlgeschlagen.
    virtual void Analysiere(AnalyseErgebnis& ergebnis);

    AnalyseAuftrag m_auftrag;
    AnalyseUebergabe m_uebergabe;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_zaehlerTiefe1{0};
    std::unique_ptr<TAnalyse> m_analyse;

private:
    // SetzeErgebnis's copy of the analysis.
    void ergebnisFuellen(AnalyseErgebnis& ergebnis) const;
};
