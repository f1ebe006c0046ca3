// Terms of the position itself: pins, line batteries, own king safety, coverage and rooks on
// open columns.

#include <cmath>
#include <cstdlib>

#include "engine/bewertung.h"
#include "engine/tiefe.h"
#include "model/bewertungsgewichte.h"

namespace {

bool istZentrum(int feld) {
    return feld == 54 || feld == 55 || feld == 64 || feld == 65;
}

// Piece weights of the coverage term; kings count 0.
int deckungsGewicht(int32_t code) {
    switch (std::abs(code)) {
        case BAUER:
            return 40;
        case SPRINGER:
        case LAEUFER:
            return 80;
        case TURM:
            return 90;
        case DAME:
            return 100;
        default:
            return 0;
    }
}

}  // namespace

void EvaluationContext::ZaehleFesselungen() {
    if (schach) {
        return;
    }
    const int oben = seite ? eigenerKoenig : gegnerKoenig;
    const int unten = seite ? gegnerKoenig : eigenerKoenig;
    int gefesseltOben = 0;
    int gefesseltUnten = 0;
    Stellung& brett = tiefe->Stellung;
    brett = pos;
    for (int feld = 21; feld <= 98; ++feld) {
        const int32_t code = brett[feld];
        if (!istBrettFeld(feld) || code == LEER) {
            continue;
        }
        const int art = std::abs(code);
        if (art == KOENIG || art == BAUER) {
            continue;
        }
        const bool obenFigur = code > 0;
        brett[feld] = LEER;
        const bool angegriffen = tiefe->FeldAngegriffen(!obenFigur, obenFigur ? oben : unten);
        brett[feld] = code;
        if (angegriffen) {
            ++(obenFigur ? gefesseltOben : gefesseltUnten);
        }
    }
    const int eigene = seite ? gefesseltOben : gefesseltUnten;
    const int feinde = seite ? gefesseltUnten : gefesseltOben;
    e->FesselFreund = TermWert(-int64_t{Gewicht(22)} * eigene);
    e->FesselFeind = TermWert(int64_t{Gewicht(22)} * feinde);
}

// Two sliders of the attacker on one line to the king; one piece of the king's side within two
// steps of the king may stand between.
bool EvaluationContext::PruefeSpiess(bool angreifer, int koenig) const {
    if (!istBrettFeld(koenig)) {
        return false;
    }
    for (int r = 0; r < 8; ++r) {
        const int schritt = gc_AlleRichtungen[r];
        const bool gerade = r < 4;
        bool eigeneVorbei = false;
        int laeufer = 0;
        for (int k = 1;; ++k) {
            const int feld = koenig + k * schritt;
            if (!istBrettFeld(feld)) {
                break;
            }
            const int32_t code = pos[feld];
            if (code == LEER) {
                continue;
            }
            if ((code > 0) != angreifer) {
                // A piece of the king's side.
                if (eigeneVorbei || k > 2) {
                    break;
                }
                eigeneVorbei = true;
                continue;
            }
            const int art = std::abs(code);
            const bool gleitet = art == DAME || (gerade ? art == TURM : art == LAEUFER);
            if (!gleitet) {
                break;
            }
            if (++laeufer == 2) {
                return true;
            }
        }
    }
    return false;
}

int64_t EvaluationContext::BewerteKoenigSicherheit() const {
    if (!istBrettFeld(eigenerKoenig)) {
        return 0;
    }
    const int64_t w = Gewicht(18);
    int64_t wert = 0;
    for (int r = 0; r < 8; ++r) {
        const int schritt = gc_Richtungen[r];
        if (info->RochadeMoeglich && (schritt == 1 || schritt == -1)) {
            continue;
        }
        for (int k = 1; k <= 3; ++k) {
            const int feld = eigenerKoenig + k * schritt;
            if (!istBrettFeld(feld)) {
                break;
            }
            const int32_t code = pos[feld];
            if (code == LEER) {
                continue;
            }
            if (istEigen(code)) {
                if (k <= 2) {
                    wert += w;
                }
            } else {
                wert -= w;
            }
            break;
        }
    }
    const int bauer = seite ? BAUER : -BAUER;
    for (int dr = -2; dr <= 2; ++dr) {
        for (int ds = -2; ds <= 2; ++ds) {
            const int reihe = eigeneReihe + dr;
            const int spalte = eigeneSpalte + ds;
            if (reihe < 2 || reihe > 9 || spalte < 1 || spalte > 8 || pos[reihe * 10 + spalte] != bauer) {
                continue;
            }
            wert += w / 4;
            if (std::abs(dr) <= 1 && std::abs(ds) <= 1) {
                wert += w / 4;
            }
        }
    }
    if (eigenerKoenig == 21 || eigenerKoenig == 28 || eigenerKoenig == 91 || eigenerKoenig == 98) {
        wert -= 2 * w;
    }
    return wert;
}

// Reads the maps just built for the position after the move.
void EvaluationContext::BewerteDeckung() {
    if (istZentrum(zug.Von) || istZentrum(zug.Nach)) {
        e->DeckgFreund = BW_NICHT_ANWENDBAR;
        e->DeckgFeind = 0;
        return;
    }
    const int64_t w32 = Gewicht(32);
    const int64_t w33 = Gewicht(33);
    int64_t freund = 0;
    int64_t feind = 0;
    for (int feld = 21; feld <= 98; ++feld) {
        if (!istBrettFeld(feld)) {
            continue;
        }
        const int32_t code = pos[feld];
        const int gewicht = deckungsGewicht(code);
        if (gewicht == 0) {
            continue;
        }
        if (istEigen(code) && Flaeche.FlaecheEigen[feld] > 0) {
            freund += w32 * gewicht;
            if (istZentrum(feld)) {
                freund += w32 * gewicht;
            }
        } else if (istFeind(code) && Flaeche.FlaecheGegner[feld] > 0) {
            feind -= w33 * gewicht;
        }
    }
    e->DeckgFreund = TermWert(static_cast<int64_t>(std::nearbyint(freund / 100.0)));
    e->DeckgFeind = TermWert(static_cast<int64_t>(std::nearbyint(feind / 100.0)));
}

int64_t EvaluationContext::BewerteTurmLoch() const {
    if (std::abs(figur) != TURM) {
        return 0;
    }
    const int von = zug.Von;
    const int nach = zug.Nach;
    const int grundreihe = seite ? 2 : 9;
    if (von / 10 != grundreihe || nach / 10 != grundreihe) {
        return 0;
    }
    const int richtung = seite ? 10 : -10;
    if (pos[von + richtung] == LEER && pos[von + 2 * richtung] == LEER && pos[von + 3 * richtung] == LEER) {
        return 0;  // the rook leaves an open column
    }
    int frei = 0;
    int feld = nach + richtung;
    while (istBrettFeld(feld) && pos[feld] == LEER) {
        ++frei;
        feld += richtung;
    }
    if (frei < 3) {
        return 0;
    }
    if (!istBrettFeld(feld) || std::abs(pos[feld]) != BAUER) {
        ++frei;
    }
    return int64_t{Gewicht(25)} * frei;
}
