#include "engine/thr_analyse.h"

#include <exception>
#include <memory>

#include "model/meldung.h"
#include "model/notation.h"
#include "model/tiefe_brett.h"

int LegaleZuege(const Stellung& stellung, bool oben, bool weissUnten, int epFeld, Zugliste& zuege,
                bool& imSchach) {
    auto brett = std::make_unique<TTiefeBrett>();
    brett->Stellung = stellung;
    brett->WeissUnten = weissUnten;
    brett->MaxTiefe = 2;  // the generator marks checking moves above the last ply
    for (int feld = 21; feld <= 98; ++feld) {
        if (stellung[feld] == KOENIG) {
            brett->KoenigOben = feld;
        } else if (stellung[feld] == -KOENIG) {
            brett->KoenigUnten = feld;
        }
    }
    const int eigenerKoenig = oben ? brett->KoenigOben : brett->KoenigUnten;
    imSchach = eigenerKoenig != 0 && brett->FeldAngegriffen(!oben, eigenerKoenig);

    brett->AnzahlZuege = 0;
    brett->Zuege[-1].Status = imSchach ? ST_SCHACH : 0;
    bool koenigSchlagbar = false;
    bool keinAusweg = false;
    brett->GeneriereZuege(oben, 1, -1, epFeld, true, koenigSchlagbar, keinAusweg);

    int anzahl = 0;
    const int erzeugt = brett->AnzahlZuege;
    for (int i = 0; i < erzeugt && anzahl < Zugliste::Kapazitaet; ++i) {
        const int geschlagen = brett->Stellung[brett->Zuege[i].Nach];
        brett->ZugAusfuehren(i);
        const int koenig = oben ? brett->KoenigOben : brett->KoenigUnten;
        const bool legal = koenig == 0 || !brett->FeldAngegriffen(!oben, koenig);
        brett->ZugZuruecknehmen(i, geschlagen);
        if (legal) {
            zuege[anzahl++] = brett->Zuege[i];
        }
    }
    return anzahl;
}

TThrAnalyse::TThrAnalyse(const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger, QObject* fenster)
    : m_auftrag(auftrag), m_uebergabe(auftrag.Nummer, empfaenger, fenster, this) {}

TThrAnalyse::~TThrAnalyse() = default;

void TThrAnalyse::Analysiere(AnalyseErgebnis& ergebnis) {
    bool imSchach = false;
    ergebnis.IdxZuege = LegaleZuege(m_auftrag.Stellung, m_auftrag.bfreund, m_auftrag.WeissUnten,
                                    m_auftrag.EPFeld, ergebnis.Zuege, imSchach);
    ergebnis.SchachMatt = ergebnis.IdxZuege == 0;
    ergebnis.Patt = ergebnis.SchachMatt && !imSchach;
    ergebnis.Spielinfo.ImSchach = imSchach;
    ergebnis.Spielinfo.WeissUnten = m_auftrag.WeissUnten;
    ergebnis.Spielinfo.ZuegeTiefe1 = ergebnis.IdxZuege;
    ergebnis.Spielinfo.ZuegeErlaubt = ergebnis.IdxZuege;
    ergebnis.Spielinfo.ZuegeBeruecksichtigt = ergebnis.IdxZuege;
    ergebnis.Spielinfo.ZuegeGesamt = ergebnis.IdxZuege;
    m_zaehlerTiefe1.store(ergebnis.IdxZuege);
}

void TThrAnalyse::run() {
    try {
        auto ergebnis = std::make_unique<AnalyseErgebnis>();
        ergebnis->Nummer = m_auftrag.Nummer;
        ergebnis->bfreund = m_auftrag.bfreund;
        ergebnis->Optimieren = m_auftrag.Optimieren;
        ergebnis->Stellung = m_auftrag.Stellung;
        Analysiere(*ergebnis);
        if (m_auftrag.bfreund) {
            const gt_Spielinfo& info = ergebnis->Spielinfo;
            ergebnis->AnzahlZuegeTiefe1 = info.ZuegeBeruecksichtigt;
            if (m_auftrag.Optimieren) {
                ergebnis->OptimierungText = QString("opt %1/%2")
                                                .arg(info.ZuegeBeruecksichtigt)
                                                .arg(info.ZuegeErlaubt)
                                                .left(20);
            }
            ergebnis->BerechneteZuege = static_cast<int>(info.Knoten / 1000);
        }
        TraceEintrag("TThrAnalyse.SetzeErgebnis bfreund=" + TTools::JaNeinText(m_auftrag.bfreund));
        m_uebergabe.SetzeErgebnis(*ergebnis);
        m_uebergabe.ExecuteEnde();
        TraceEintrag("TThrAnalyse.Execute Ende");
    } catch (const std::exception& fehler) {
        m_uebergabe.Fehler("TThrAnalyse.Execute\r" + QString::fromLocal8Bit(fehler.what()));
    }
    TraceEintrag("TThrAnalyse.Destroy");
    m_uebergabe.AnalyseEnde();
}
