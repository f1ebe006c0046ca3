#include "engine/thr_analyse.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/analyse.h"
#include "model/meldung.h"
#include "model/meldungsbox.h"
#include "model/notation.h"

namespace {

// The fields the main window reads only when the top side moved.
void fortschrittSetzen(AnalyseErgebnis& e) {
    if (!e.bfreund) {
        return;
    }
    const gt_Spielinfo& info = e.Spielinfo;
    e.AnzahlZuegeTiefe1 = info.ZuegeBeruecksichtigt;
    if (e.Optimieren) {
        e.OptimierungText =
            QString("opt %1/%2").arg(info.ZuegeBeruecksichtigt).arg(info.ZuegeErlaubt).left(20);
    }
    e.BerechneteZuege = static_cast<int>(info.Knoten / 1000);
}

}  // namespace

TThrAnalyse::TThrAnalyse(const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger, QObject* fenster)
    : m_auftrag(auftrag), m_uebergabe(auftrag.Nummer, empfaenger, fenster, this) {
    try {
        m_analyse = std::make_unique<TAnalyse>();
        TAnalyse& a = *m_analyse;
        a.Abbruch = &m_stop;
        a.Stellung = auftrag.Stellung;
        a.WeissUnten = auftrag.WeissUnten;
        a.PruefeSinnvoll = auftrag.Optimieren;
        a.EPFeld = auftrag.EPFeld;
        a.Schwierigkeit = auftrag.Stufe;
        a.Schnappschuss = auftrag.Schnappschuss;
        a.bfreund = auftrag.bfreund;
        a.Spiel = auftrag.Spiel;
        a.Tabelle = auftrag.Tabelle.get();
        if (auftrag.ErgebnisSperre) {
            a.ErgebnisSperre = auftrag.ErgebnisSperre.get();
        }
        a.ZaehlerTiefe1 = &m_zaehlerTiefe1;
        // Workers and the pool hand their failures and the time-out to the GUI thread.
        a.ReportFailure = [this](const QString& text) { m_uebergabe.Fehler(text); };
        a.ReportTimeout = [this](int anzahl) { m_uebergabe.Zeitabbruch(anzahl); };
    } catch (const std::exception& fehler) {
        m_analyse.reset();
        const QString text = "TThrAnalyse.Create\r" + QString::fromLocal8Bit(fehler.what());
        TraceEintrag(text);
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, text);
    }
}

TThrAnalyse::~TThrAnalyse() = default;

void TThrAnalyse::ergebnisFuellen(AnalyseErgebnis& ergebnis) const {
    const TAnalyse& a = *m_analyse;
    ergebnis.SchachMatt = a.KeinZug;
    ergebnis.Patt = a.IstPatt;
    ergebnis.Spielinfo = a.Spielinfo;
    ergebnis.Stellung = a.Stellung;
    ergebnis.Zuege = a.Zuege;
    ergebnis.IdxZuege = a.PIdxZuege1;
    ergebnis.MaterialUnten = a.MaterialUnten;
    ergebnis.MaterialOben = a.MaterialOben;
    const std::vector<uint8_t>& buch = a.Spiel.Eroeffnungsbuch;
    ergebnis.BuchKopf.assign(buch.begin(), buch.begin() + std::min<size_t>(buch.size(), 7));
    ergebnis.Fehlgeschlagen = a.Failed();
}

void TThrAnalyse::Analysiere(AnalyseErgebnis& ergebnis) {
    if (!m_analyse) {
        throw std::runtime_error("no analysis");
    }
    TAnalyse& a = *m_analyse;
    a.Run([&] {
        auto zwischen = std::make_unique<AnalyseErgebnis>();
        zwischen->Nummer = ergebnis.Nummer;
        zwischen->bfreund = ergebnis.bfreund;
        zwischen->Optimieren = ergebnis.Optimieren;
        ergebnisFuellen(*zwischen);
        fortschrittSetzen(*zwischen);
        TraceEintrag("TThrAnalyse.SetzeErgebnis bfreund=" + TTools::JaNeinText(zwischen->bfreund));
        m_uebergabe.SetzeErgebnis(*zwischen);
    });
    ergebnisFuellen(ergebnis);
}

void TThrAnalyse::run() {
    try {
        auto ergebnis = std::make_unique<AnalyseErgebnis>();
        ergebnis->Nummer = m_auftrag.Nummer;
        ergebnis->bfreund = m_auftrag.bfreund;
        ergebnis->Optimieren = m_auftrag.Optimieren;
        ergebnis->Stellung = m_auftrag.Stellung;
        Analysiere(*ergebnis);
        if (ergebnis->Fehlgeschlagen) {
            TraceEintrag("TThrAnalyse.Execute failed");
            m_uebergabe.Fehlgeschlagen();
        } else {
            fortschrittSetzen(*ergebnis);
            TraceEintrag("TThrAnalyse.SetzeErgebnis bfreund=" + TTools::JaNeinText(m_auftrag.bfreund));
            m_uebergabe.SetzeErgebnis(*ergebnis);
            m_uebergabe.ExecuteEnde();
            TraceEintrag("TThrAnalyse.Execute Ende");
        }
    } catch (const std::exception& fehler) {
        m_uebergabe.Fehler("TThrAnalyse.Execute\r" + QString::fromLocal8Bit(fehler.what()));
        m_uebergabe.Fehlgeschlagen();
    }
    try {
        TraceEintrag("TThrAnalyse.Destroy");
        if (m_analyse) {
            m_analyse->Zeilen.clear();
        }
        m_analyse.reset();
    } catch (const std::exception& fehler) {
        m_uebergabe.Fehler("TThrAnalyse.Destroy\r" + QString::fromLocal8Bit(fehler.what()));
    }
    m_uebergabe.AnalyseEnde();
}
