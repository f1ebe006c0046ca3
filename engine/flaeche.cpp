// Attack maps of both sides.

#include "engine/flaeche.h"

#include <cstdlib>

namespace {

// A piece of either colour stands on the square. Off-board squares are tested by number, so a
// position without its frame is read safely too.
inline bool besetzt(const Stellung& stellung, int feld) {
    return istBrettFeld(feld) && stellung[feld] != LEER;
}

inline void markiere(Flaechenkarte& karte, const Stellung& stellung, int feld, int32_t bit) {
    if (besetzt(stellung, feld)) {
        karte[feld] |= bit;
    }
}

// Rooks and knights: the first one sets its bit, a further one the next bit.
inline void markiereZweifach(Flaechenkarte& karte, const Stellung& stellung, int feld, int32_t erstes,
                             int32_t zweites) {
    if (besetzt(stellung, feld)) {
        karte[feld] |= (karte[feld] & erstes) ? zweites : erstes;
    }
}

// Along each direction up to and including the first piece; the edge ends a line unmarked.
void markiereLinien(Flaechenkarte& karte, const Stellung& stellung, int feld, int erste, int letzte,
                    int32_t bit, int32_t zweites) {
    for (int r = erste; r <= letzte; ++r) {
        const int schritt = gc_Richtungen[r];
        int ziel = feld + schritt;
        while (istBrettFeld(ziel) && stellung[ziel] == LEER) {
            ziel += schritt;
        }
        if (!istBrettFeld(ziel)) {
            continue;
        }
        if (zweites != 0) {
            markiereZweifach(karte, stellung, ziel, bit, zweites);
        } else {
            karte[ziel] |= bit;
        }
    }
}

}  // namespace

void TFlaeche::BerechneFlaeche(bool seite, const Stellung& stellung, bool& eigenerKoenigAngegriffen) {
    for (int feld = 21; feld <= 98; ++feld) {
        FlaecheEigen[feld] = 0;
        FlaecheGegner[feld] = 0;
    }
    int eigenerKoenig = 0;
    for (int feld = 21; feld <= 98; ++feld) {
        const int32_t figur = stellung[feld];
        if (!besetzt(stellung, feld)) {
            continue;
        }
        const bool eigen = (figur > 0) == seite;
        Flaechenkarte& karte = eigen ? FlaecheEigen : FlaecheGegner;
        switch (std::abs(figur)) {
            case BAUER:
                if (figur > 0) {
                    markiere(karte, stellung, feld + 9, FL_BAUER_KLEIN);
                    markiere(karte, stellung, feld + 11, FL_BAUER_GROSS);
                } else {
                    markiere(karte, stellung, feld - 11, FL_BAUER_KLEIN);
                    markiere(karte, stellung, feld - 9, FL_BAUER_GROSS);
                }
                break;
            case SPRINGER:
                for (const int schritt : gc_SpringerSchritte) {
                    markiereZweifach(karte, stellung, feld + schritt, FL_SPRINGER, FL_SPRINGER2);
                }
                break;
            case LAEUFER:
                markiereLinien(karte, stellung, feld, 4, 7, FL_LAEUFER, 0);
                break;
            case DAME:
                markiereLinien(karte, stellung, feld, 0, 7, FL_DAME, 0);
                break;
            case TURM:
                markiereLinien(karte, stellung, feld, 0, 3, FL_TURM, FL_TURM2);
                break;
            case KOENIG:
                for (const int schritt : gc_Richtungen) {
                    markiere(karte, stellung, feld + schritt, FL_KOENIG);
                }
                if (eigen) {
                    eigenerKoenig = feld;
                }
                break;
            default:
                break;
        }
    }
    eigenerKoenigAngegriffen = eigenerKoenig != 0 && FlaecheGegner[eigenerKoenig] > 0;
}

void TFlaeche::BerechneFlaecheNeu(bool seite, const Stellung& stellung) {
    FlaecheEigen = Flaechenkarte{};
    FlaecheGegner = Flaechenkarte{};
    const Stellung kopie = stellung;
    bool koenig = false;
    BerechneFlaeche(seite, kopie, koenig);
}
