// Terms that look one move ahead: the own follow-up moves (mobility, attack on the enemy king,
// captures of bigger pieces) and the opponent's replies (enemy king mobility and edge distance,
// forks, threats by smaller pieces, pressure on the own king). Each side's moves come from a
// depth-2 search of the private engine, which marks the illegal ones.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/bewertung.h"
#include "engine/tiefe.h"
#include "model/bewertungsgewichte.h"
#include "model/spielzuege.h"

namespace {

// The moves of the side on the position, valued by a depth-2 search. Returns the search's
// illegal flag: the side can capture the enemy king.
bool zuegeSuchen(TTiefe& tiefe, const Stellung& stellung, bool weissUnten, bool seite) {
    tiefe.Stellung = stellung;
    tiefe.WeissUnten = weissUnten;
    tiefe.Zuege[-1] = ZugEintrag{};
    bool patt = false;
    bool illegal = false;
    tiefe.SucheStart(seite, 2, patt, illegal, 0);
    return illegal;
}

}  // namespace

int EvaluationContext::ZaehleAngreifer(const Stellung& brett, bool fuer) const {
    if (!istBrettFeld(gegnerKoenig)) {
        return 0;
    }
    const auto inZone = [&](int feld) {
        return istBrettFeld(feld) && std::abs(feld / 10 - gegnerReihe) <= 2 &&
               std::abs(feld % 10 - gegnerSpalte) <= 2;
    };
    int anzahl = 0;
    for (int feld = 21; feld <= 98; ++feld) {
        const int32_t code = brett[feld];
        if (!istBrettFeld(feld) || code == LEER || (code > 0) != fuer) {
            continue;
        }
        const int art = std::abs(code);
        if (art == BAUER) {
            continue;
        }
        if (inZone(feld)) {
            ++anzahl;
            continue;
        }
        bool erreicht = false;
        if (art == SPRINGER) {
            for (const int schritt : gc_SpringerSchritte) {
                const int ziel = feld + schritt;
                if (inZone(ziel) && brett[ziel] == LEER) {
                    erreicht = true;
                    break;
                }
            }
        } else if (art == LAEUFER || art == TURM || art == DAME) {
            const int erste = art == LAEUFER ? 4 : 0;
            const int letzte = art == TURM ? 3 : 7;
            for (int r = erste; r <= letzte && !erreicht; ++r) {
                const int schritt = gc_Richtungen[r];
                for (int ziel = feld + schritt; istBrettFeld(ziel) && brett[ziel] == LEER; ziel += schritt) {
                    if (inZone(ziel)) {
                        erreicht = true;
                        break;
                    }
                }
            }
        }
        if (erreicht) {
            ++anzahl;
        }
    }
    return anzahl;
}

int64_t EvaluationContext::BewerteBeweglichkeit(const Stellung& brett, int letzter) const {
    int felder[32];
    int zaehler[32];
    int figuren = 0;
    for (int i = 0; i <= letzter; ++i) {
        const ZugEintrag& m = tiefe->Zuege[i];
        if (m.Status & ST_MATT) {
            continue;
        }
        const int art = std::abs(brett[m.Von]);
        if (art == BAUER || art == KOENIG || (art == DAME && info->Startphase2) || brett[m.Nach] != LEER) {
            continue;
        }
        int k = 0;
        while (k < figuren && felder[k] != m.Von) {
            ++k;
        }
        if (k == figuren) {
            if (figuren == 32) {
                continue;  // a board holds no more pieces
            }
            felder[figuren] = m.Von;
            zaehler[figuren++] = 0;
        }
        ++zaehler[k];
    }
    int64_t summe = 0;
    for (int k = 0; k < figuren; ++k) {
        const int n = zaehler[k];
        if (std::abs(brett[felder[k]]) == TURM && info->RochadeMoeglich) {
            summe += n;
        } else {
            summe += n == 1 ? 6 : n == 2 ? 10 : n == 3 ? 14 : n + 11;
        }
    }
    return summe;
}

void EvaluationContext::BewerteAngriff() {
    // 1. The own side moves again.
    const bool gegnerKoenigAngegriffen = zuegeSuchen(*tiefe, pos, info->WeissUnten, seite);
    schlagWert = 0;
    int64_t maxAngreifer = 0;
    int64_t angriff = 0;

    // 2.
    if (!info->Startphase1) {
        maxAngreifer = ZaehleAngreifer(pos, seite);
    }
    if (gegnerKoenigAngegriffen) {
        // 3. The move gives check.
        e->Bewegl = BW_NICHT_ANWENDBAR;
        e->Angriff = BW_NICHT_ANWENDBAR;
        schlagWert = Gewicht(31) / 2;
    } else {
        // 4.
        const int letzter = tiefe->AnzahlZuege - 1;
        e->Bewegl = std::abs(figur) == KOENIG
                        ? BW_NICHT_ANWENDBAR
                        : TermWert(BewerteBeweglichkeit(tiefe->Stellung, letzter) * Gewicht(13));
        // 5.
        if (!info->Startphase1) {
            Stellung& brett = tiefe->Stellung;
            for (int i = 0; i <= letzter; ++i) {
                const ZugEintrag m = tiefe->Zuege[i];
                if (!info->Startphase2) {
                    if (brett[m.Nach] == LEER) {
                        TTools::ZugSetzen(brett, m, DAME);
                        maxAngreifer = std::max<int64_t>(maxAngreifer, ZaehleAngreifer(brett, seite));
                        TTools::ZugZuruecksetzen(brett, m, LEER);
                    }
                    const float d = AbstandGegnerKoenig(m.Nach);
                    angriff += (d < 4.5f ? 1 : 0) + (d < 3.5f ? 1 : 0) + (d < 2.9f ? 1 : 0);
                }
                const int opfer = std::abs(brett[m.Nach]);
                if (opfer != LEER && opfer != KOENIG && opfer - std::abs(brett[m.Von]) >= 2) {
                    int v = 25;
                    const float d = AbstandEigenerKoenig(m.Nach);
                    if (d < 4.5f) {
                        v = d < 2.9f ? 100 : d < 3.5f ? 75 : 50;
                        if (opfer == DAME) {
                            v += 50;
                        } else if (opfer == TURM) {
                            v += 25;
                        }
                    }
                    schlagWert = std::max<int64_t>(schlagWert, v);
                }
            }
            // 6.
            e->Angriff = TermWert(angriff * Gewicht(9));
            schlagWert = static_cast<int64_t>(std::nearbyint(schlagWert / 100.0 * Gewicht(31)));
        }
    }
    // 7.
    e->MaxAngreifr = TermWert(maxAngreifer * Gewicht(8));
}

bool EvaluationContext::BauerDecktFeld(int feld) const {
    const Stellung& brett = tiefe->Stellung;
    if (seite) {
        return brett[feld + 9] == -BAUER || brett[feld + 11] == -BAUER;
    }
    return brett[feld - 9] == BAUER || brett[feld - 11] == BAUER;
}

int64_t EvaluationContext::BewerteGegKoeRand() const {
    if (!istBrettFeld(gegnerKoenig)) {
        return 0;
    }
    const int randSpalte = gegnerSpalte <= 4 ? 1 : 8;
    const int randReihe = gegnerReihe <= 5 ? 2 : 9;
    int maxSpalte = 0;
    int maxReihe = 0;
    for (int i = 0; i < tiefe->AnzahlZuege; ++i) {
        const ZugEintrag& r = tiefe->Zuege[i];
        if (r.Von != gegnerKoenig || (r.Status & ST_MATT)) {
            continue;
        }
        maxSpalte = std::max(maxSpalte, std::abs(r.Nach % 10 - randSpalte));
        maxReihe = std::max(maxReihe, std::abs(r.Nach / 10 - randReihe));
    }
    const int64_t w = Gewicht(7);
    const auto teil = [w](int abstand, int maximum) -> int64_t {
        const int64_t wert = (3 - abstand) * w;
        if (abstand == maximum) {
            return 0;
        }
        return abstand < maximum ? -wert : wert;
    };
    int64_t spalte = teil(std::abs(gegnerSpalte - randSpalte), maxSpalte);
    const int64_t reihe = teil(std::abs(gegnerReihe - randReihe), maxReihe);
    if (spalte >= 0 && reihe >= 0 && schach) {
        spalte += 2 * w;
    }
    return spalte + reihe;
}

int64_t EvaluationContext::BewerteGabel(int antwort) {
    Stellung& brett = tiefe->Stellung;
    const ZugEintrag r = tiefe->Zuege[antwort];
    const int32_t p = brett[r.Von];
    const int nach = r.Nach;
    int64_t ergebnis = 0;
    bool springerGabel = false;
    if (std::abs(p) == BAUER) {
        const int a = p > 0 ? nach + 9 : nach - 11;
        const int b = p > 0 ? nach + 11 : nach - 9;
        const auto figurOhneBauer = [&](int feld) {
            return istBrettFeld(feld) && istEigen(brett[feld]) && std::abs(brett[feld]) != BAUER;
        };
        if (figurOhneBauer(a) && figurOhneBauer(b)) {
            ergebnis = -int64_t{Gewicht(24)};
        }
    } else if (std::abs(p) == SPRINGER) {
        int ziele = 0;
        for (const int schritt : gc_SpringerSchritte) {
            const int feld = nach + schritt;
            if (!istBrettFeld(feld) || !istEigen(brett[feld])) {
                continue;
            }
            const int art = std::abs(brett[feld]);
            if (art == TURM || art == DAME || art == KOENIG) {
                ++ziele;
            }
        }
        if (ziele >= 2) {
            ergebnis = -int64_t{Gewicht(24)} - 1;
            springerGabel = true;
        }
    }
    if (ergebnis == 0) {
        return 0;
    }
    // The maps with the enemy as their own side: FlaecheGegner holds the evaluated side.
    const int32_t geschlagenCode = brett[nach];
    bool gegnerKoenigAngegriffen = false;
    TTools::ZugSetzen(brett, r, DAME);
    Flaeche.BerechneFlaeche(!seite, brett, gegnerKoenigAngegriffen);
    TTools::ZugZuruecksetzen(brett, r, geschlagenCode);
    const int32_t wir = Flaeche.FlaecheGegner[nach];
    const int32_t sie = Flaeche.FlaecheEigen[nach];
    if (gegnerKoenigAngegriffen || (wir > 0 && sie == 0) || wir >= FL_BAUER_KLEIN ||
        (springerGabel && wir >= FL_LAEUFER)) {
        return 0;
    }
    return ergebnis;
}

void EvaluationContext::BewerteGegnerAntwort() {
    // 1. The opponent's replies.
    zuegeSuchen(*tiefe, pos, info->WeissUnten, !seite);
    const Stellung& brett = tiefe->Stellung;

    // 2.
    if (!info->Startphase2) {
        e->GegKoeRand = TermWert(BewerteGegKoeRand());
    }

    // 3. and 4.
    int zaehler[8] = {};
    int64_t gegKoeBeweg = 0;
    int64_t gabel = 0;
    int64_t kleinGross = 0;
    const bool koenigDa = istBrettFeld(eigenerKoenig);
    for (int i = 0; i < tiefe->AnzahlZuege; ++i) {
        const ZugEintrag& r = tiefe->Zuege[i];
        if (r.Status & ST_MATT) {
            continue;
        }
        if (!info->Startphase2 && r.Von == gegnerKoenig) {
            gegKoeBeweg -= Gewicht(6);
        }
        gabel += BewerteGabel(i);
        const int32_t ziel = brett[r.Nach];
        const int art = std::abs(brett[r.Von]);
        if (geschlagen == 0 && istEigen(ziel) && std::abs(ziel) - art >= 2 && std::abs(ziel) > kleinGross) {
            kleinGross = std::abs(ziel);
        }
        if (koenigDa && !(art == BAUER && ziel == LEER)) {
            for (int d = 0; d < 8; ++d) {
                if (eigenerKoenig + gc_Richtungen[d] == r.Nach) {
                    ++zaehler[d];
                }
            }
        }
    }

    // 5. and 6.
    int64_t bedraengt = 0;
    if (koenigDa) {
        for (int d = 0; d < 8; ++d) {
            const int s = eigenerKoenig + gc_Richtungen[d];
            const bool leer = istBrettFeld(s) && brett[s] == LEER;
            if (leer && BauerDecktFeld(s)) {
                ++zaehler[d];
            }
            if (zaehler[d] > 0) {
                bedraengt -= Gewicht(19);
            }
            if (!leer) {
                ++zaehler[d];
            }
        }
        if (!info->RochadeMoeglich) {
            int freiePaare = 0;
            for (int paar = 0; paar < 4; ++paar) {
                if (zaehler[2 * paar] == 0 || zaehler[2 * paar + 1] == 0) {
                    ++freiePaare;
                }
            }
            if (freiePaare <= 1) {
                bedraengt -= Gewicht(20);
            }
        }
    }

    // 7. to 10.
    if (gabel < -int64_t{Gewicht(24)} - 1) {
        gabel = static_cast<int64_t>(std::nearbyint(Gewicht(24) * -1.5));
    }
    if (kleinGross != 0) {
        kleinGross = -(kleinGross / 32) - Gewicht(31);
    }
    kleinGross += schlagWert;
    e->GegKoeBeweg = TermWert(gegKoeBeweg);
    e->Gabel = TermWert(gabel);
    e->KleinGross = TermWert(kleinGross);
    e->EigKoeBedrae = TermWert(bedraengt);
    if (schach) {
        e->EigKoeBedrae = BW_NICHT_ANWENDBAR;
        e->GegKoeBeweg = BW_NICHT_ANWENDBAR;
    }
}
