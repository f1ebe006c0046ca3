// The evaluation table: every root move evaluated on the analysis' position, a no-move baseline,
// the endgame scaling, the terms made relative to the baseline, the sums added to the scores,
// and the evaluation page.

#include "engine/bewertungstabelle.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/analyse.h"
#include "engine/bewertungsseite.h"
#include "engine/uhr.h"
#include "engine/zufall.h"
#include "model/bewertungsgewichte.h"
#include "model/notation.h"
#include "model/spielzuege.h"
#include "model/tiefe_brett.h"

namespace {

int32_t fuenftel(int32_t wert) {
    return static_cast<int32_t>(std::nearbyint(wert * 0.2));  // halves to the even neighbour
}

// The terms that always shrink to a fifth in the endgame modes.
constexpr BewertungFeld gc_SkalierteFelder[] = {
    &BewertungEintrag::Roch,           &BewertungEintrag::Schach,     &BewertungEintrag::Zentrum,
    &BewertungEintrag::Tausch,         &BewertungEintrag::KleinGross, &BewertungEintrag::GlinieFrei,
    &BewertungEintrag::ZielRaumGegner, &BewertungEintrag::DameBeweg,  &BewertungEintrag::FesselFreund,
    &BewertungEintrag::FesselFeind,    &BewertungEintrag::Spiess,     &BewertungEintrag::MaxAngreifr,
    &BewertungEintrag::SicherEigKoe,   &BewertungEintrag::KetteBauer, &BewertungEintrag::Gabel,
    &BewertungEintrag::TurmLoch,       &BewertungEintrag::DeckgFeind, &BewertungEintrag::Frequent,
    &BewertungEintrag::Zufall,
};

// The terms that may hold the not-applicable marker.
constexpr BewertungFeld gc_MarkerFelder[] = {
    &BewertungEintrag::Bewegl,       &BewertungEintrag::Angriff,     &BewertungEintrag::GegKoeBeweg,
    &BewertungEintrag::EigKoeBedrae, &BewertungEintrag::DeckgFreund,
};

// A baseline value to subtract; a marker there counts as 0.
int64_t basisWert(int32_t wert) {
    return wert == BW_NICHT_ANWENDBAR ? 0 : wert;
}

}  // namespace

void CopyPawnShields(const Stellung& stellung, gt_Spielinfo& info) {
    auto brett = std::make_unique<TTiefeBrett>();
    brett->Stellung = stellung;
    TTools::KoenigeSuchen(stellung, brett->KoenigUnten, brett->KoenigOben);
    brett->BerechneBauernschild();
    std::copy(brett->SchildOben.begin(), brett->SchildOben.end(), info.Bauernschild[0].begin());
    std::copy(brett->SchildUnten.begin(), brett->SchildUnten.end(), info.Bauernschild[1].begin());
}

void SkaliereBewertung(BewertungEintrag& e, bool versuchWandlung, bool koenigAnRand) {
    for (const BewertungFeld feld : gc_SkalierteFelder) {
        e.*feld = fuenftel(e.*feld);
    }
    for (const BewertungFeld feld : gc_MarkerFelder) {
        if (e.*feld != BW_NICHT_ANWENDBAR) {
            e.*feld = fuenftel(e.*feld);
        }
    }
    if (!versuchWandlung) {
        e.ZugBauer = fuenftel(e.ZugBauer);
    }
    if (koenigAnRand) {
        e.GegKoeRand = TermWert(std::min<int64_t>(int64_t{e.GegKoeRand} * 5, 480));
    } else {
        e.GegKoeRand = fuenftel(e.GegKoeRand);
    }
}

void MakeRelative(BewertungEintrag& e, const BewertungEintrag& basis) {
    const auto relativ = [&](BewertungFeld feld) {
        e.*feld = TermWert(int64_t{e.*feld} - basisWert(basis.*feld));
    };
    for (const BewertungFeld feld : {&BewertungEintrag::Bewegl, &BewertungEintrag::Angriff,
                                     &BewertungEintrag::EigKoeBedrae, &BewertungEintrag::GegKoeBeweg}) {
        if (e.*feld == BW_NICHT_ANWENDBAR) {
            e.*feld = 0;
        } else {
            relativ(feld);
        }
    }
    if (e.DeckgFreund == BW_NICHT_ANWENDBAR) {
        e.DeckgFreund = 0;
        e.DeckgFeind = 0;
    } else {
        relativ(&BewertungEintrag::DeckgFreund);
        relativ(&BewertungEintrag::DeckgFeind);
    }
    for (const BewertungFeld feld : {&BewertungEintrag::KetteBauer, &BewertungEintrag::GegKoeRand,
                                     &BewertungEintrag::MaxAngreifr, &BewertungEintrag::SicherEigKoe}) {
        relativ(feld);
    }
}

int32_t TermSum(const BewertungEintrag& e) {
    int64_t summe = 0;
    for (const BewertungFeld feld : gc_SummenFelder) {
        summe += e.*feld;
    }
    return TermWert(summe);
}

void TAnalyse::Bewertungstabelle(bool seite, int stufe) {
    const int64_t beginn = EngineClock().Milliseconds();
    RandomSource& zufall = Zufallsquelle != nullptr ? *Zufallsquelle : EngineRandom();
    BewertungsSeite& seiteHtml = Seite != nullptr ? *Seite : Html;
    EvaluationSettings einstellungen;
    einstellungen.StartEnde = Settings.StartEnde;
    einstellungen.Zufall = Settings.Zufall;
    einstellungen.ErsterZugWs = Settings.ErsterZugWs;
    auto kontext = std::make_unique<EvaluationContext>(einstellungen, zufall,
                                                       EvaluationGame{Spiel, MaterialUnten, MaterialOben});

    // 1. to 3.
    kontext->Flaeche.BerechneFlaecheNeu(seite, Stellung);
    Spielinfo.KoenigAnRand = Spielinfo.Endphase &&
                             Spielinfo.MaterialGegner <= Spielinfo.MaterialEigen + 1801 &&
                             !Spielinfo.VersuchWandlung;
    CopyPawnShields(Stellung, Spielinfo);

    // 4. The root moves, in list order, until a stop.
    std::vector<BewertungEintrag> eintraege;
    eintraege.reserve(static_cast<size_t>(PIdxZuege1) + 1);
    for (int i = 0; i < PIdxZuege1 && !Abbruch->load(); ++i) {
        ZugEintrag& zug = Zuege[i];
        const int figur = Stellung[zug.Von];
        const int geschlagen = Stellung[zug.Nach];
        TTools::ZugSetzen(Stellung, zug, DAME);
        BewertungEintrag& eintrag = eintraege.emplace_back();
        kontext->BewerteZug(seite, Stellung, zug, Spielinfo, geschlagen, figur, eintrag);
        if (stufe == 1 && zug.Wert >= -2999 && zug.Wert <= -1 && zufall.Below(3) == 0) {
            zug.Wert = 0;
        }
        eintrag.Schlage = zug.Wert;
        eintrag.Zug = TTools::FeldName(zug.Von, WeissUnten) + "-" + TTools::FeldName(zug.Nach, WeissUnten);
        eintrag.Status = zug.Status;
        TTools::ZugZuruecksetzen(Stellung, zug, geschlagen);
    }
    const int n = static_cast<int>(eintraege.size());

    // 5. A piece standing on a pawn's otherwise free path is rewarded for stepping aside.
    if (!Spielinfo.Felder.empty()) {
        for (int j = 0; j < n; ++j) {
            const ZugEintrag& zug = Zuege[j];
            const bool notiert = std::find(Spielinfo.Felder.begin(), Spielinfo.Felder.end(), zug.Von) !=
                                 Spielinfo.Felder.end();
            if (std::abs(Stellung[zug.Von]) != BAUER && notiert && (zug.Nach - zug.Von) % 10 != 0) {
                eintraege[j].ZugBauer = TermWert(5 * int64_t{Gewicht(16)});
            }
        }
    }

    // 6. The baseline on the root position.
    BewertungEintrag& basis = eintraege.emplace_back();
    kontext->BewerteZug(seite, Stellung, ZugEintrag{}, Spielinfo, 0, 0, basis);

    // 7. Driving the king to the edge only pays when a move near the best does it.
    if (Spielinfo.KoenigAnRand) {
        int best = -32000;
        for (int j = 0; j < n; ++j) {
            best = std::max(best, static_cast<int>(Zuege[j].Wert));
        }
        bool bleibt = false;
        for (int j = 0; j < n && !bleibt; ++j) {
            bleibt = eintraege[j].GegKoeRand >= Gewicht(7) && best - Zuege[j].Wert < 500;
        }
        Spielinfo.KoenigAnRand = bleibt;
    }

    // 8. to 10.
    seiteHtml.SchreibeHTML_Kopf(Statistik, Spielinfo, seite);
    const bool skalieren = Spielinfo.VersuchWandlung || Spielinfo.KoenigAnRand;
    if (skalieren) {
        SkaliereBewertung(basis, Spielinfo.VersuchWandlung, Spielinfo.KoenigAnRand);
    }
    for (int j = 0; j < n; ++j) {
        BewertungEintrag& eintrag = eintraege[j];
        if (skalieren) {
            SkaliereBewertung(eintrag, Spielinfo.VersuchWandlung, Spielinfo.KoenigAnRand);
        }
        MakeRelative(eintrag, basis);
        eintrag.Summe = TermSum(eintrag);
        ZugEintrag& zug = Zuege[j];
        if (zug.Wert > -18000 && zug.Wert < 18000) {
            zug.Wert = WertPlusSumme(zug.Wert, eintrag.Summe);
        }
        eintrag.Wert = zug.Wert;
    }

    // 11. and 12.
    seiteHtml.SchreibeHTML_Zeilen_Werte(eintraege, n);
    seiteHtml.SchreibeHTML_Fuss_Wert(Spielinfo.Startphase2);
    const SuchZeile leer{};
    for (int k = 0; k < PIdxZuege1; ++k) {
        const SuchZeile& zeile = k < static_cast<int>(Zeilen.size()) ? Zeilen[k] : leer;
        seiteHtml.SchreibeHTML_AnalyseSchlage(zeile, k == 0, k == PIdxZuege1 - 1, Spielinfo.MaxTiefe);
    }
    ZeitBewertung = EngineClock().Milliseconds() - beginn;
}
