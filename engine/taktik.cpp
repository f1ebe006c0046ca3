// The search's tactical tests: the threat test of a node, the king-approach term, and the
// search's access to the transposition table.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "engine/hashtabelle.h"
#include "engine/suchregeln.h"
#include "engine/tiefe.h"
#include "model/bewertungsgewichte.h"

int TTiefe::groessteGefahr(int ersterIndex, int nach, int geschlagen, int kleinsteGefahr) const {
    // The exposure is the largest exchange gain over the targets of the captures generated
    // from ersterIndex on, so the targets may be taken in any order: each square once, the
    // most valuable first. An exchange wins at most its piece plus the two shield terms, so
    // the rest is skipped once it cannot raise the maximum; and once the move is unsafe and no
    // less exposed than the least exposure so far, its exact value changes nothing.
    std::array<int, 64> ziele;
    int n = 0;
    for (int j = ersterIndex; j < AnzahlZuege; ++j) {
        const int ziel = Zuege[j].Nach;
        const int wert = std::abs(Stellung[ziel]);
        int k = n;
        bool doppelt = false;
        for (int m = 0; m < n; ++m) {
            if (ziele[m] == ziel) {
                doppelt = true;
                break;
            }
        }
        if (doppelt || n == static_cast<int>(ziele.size())) {
            continue;
        }
        while (k > 0 && std::abs(Stellung[ziele[k - 1]]) < wert) {
            ziele[k] = ziele[k - 1];
            --k;
        }
        ziele[k] = ziel;
        ++n;
    }
    const int schildBetrag = 2 * std::abs(Gewicht(21) / 2);
    int gefahr = 0;
    for (int k = 0; k < n; ++k) {
        const int ziel = ziele[k];
        if (std::abs(Stellung[ziel]) + schildBetrag <= gefahr) {
            break;
        }
        int g = exchangeGain(ziel, occupied());
        if (ziel == nach) {
            g -= std::abs(geschlagen);
        }
        gefahr = std::max(gefahr, g);
        if (gefahr >= 600 && gefahr >= kleinsteGefahr) {
            break;
        }
    }
    return gefahr;
}

int TTiefe::PruefeBedrohung(bool seite, int ersterIndex, int vorzugIndex) {
    rebuildOccupancy();
    return threatTest(seite, ersterIndex, vorzugIndex);
}

int TTiefe::threatTest(bool seite, int ersterIndex, int vorzugIndex) {
    const int ende = AnzahlZuege;
    int sichere = 0;
    int kleinsteGefahr = 5400;
    bool keinAusweg = false;
    for (int i = ersterIndex; i < ende; ++i) {
        const int nach = Zuege[i].Nach;
        const int geschlagen = Stellung[nach];
        ZugAusfuehren(i);
        bool koenigSchlagbar = false;
        generateMoves(!seite, MaxTiefe - 1, vorzugIndex, 0, false, koenigSchlagbar, keinAusweg);
        const bool uebersprungen = koenigSchlagbar || keinAusweg;
        int gefahr = 0;
        if (!uebersprungen) {
            gefahr = groessteGefahr(ende, nach, geschlagen, kleinsteGefahr);
        }
        AnzahlZuege = ende;
        ZugZuruecknehmen(i, geschlagen);
        if (uebersprungen) {
            continue;
        }
        if (gefahr < 600) {
            if (++sichere == 5) {
                return 0;
            }
        } else {
            kleinsteGefahr = std::min(kleinsteGefahr, gefahr);
        }
    }
    if (keinAusweg) {
        return 0;
    }
    return search_rules::threatLevel(kleinsteGefahr);
}

namespace {

// Distance between two squares in single precision; beyond 5.5 it counts as 5.5.
float abstand(int a, int b) {
    const int zeilen = a / 10 - b / 10;
    const int spalten = a % 10 - b % 10;
    const int quadrat = zeilen * zeilen + spalten * spalten;
    if (quadrat > 30.25) {
        return 5.5f;
    }
    return std::sqrt(static_cast<float>(quadrat));
}

}  // namespace

int TTiefe::KoenigsAbstand(int von, int nach) const {
    const int stueck = Stellung[nach];
    const int art = std::abs(stueck);
    if (art == BAUER || art == KOENIG || !Taktik) {
        return 0;
    }
    const int koenig = stueck > 0 ? KoenigUnten : KoenigOben;
    const float d1 = abstand(von, koenig);
    const float d2 = abstand(nach, koenig);
    const float l = std::min(d1, d2);
    if (l >= 5.5f) {
        return 0;
    }
    int m = roundHalfEven(static_cast<long double>(Gewicht(10)) * art / 5400);
    if (d1 < d2) {
        m = -m;
    }
    const long double differenz = static_cast<long double>(d1) - d2;
    const long double naehe = 7.0L - l;
    return roundHalfEven((std::fabs(differenz * 10) + naehe * naehe) * m);
}

bool TTiefe::StellungsSchluessel(HashEintrag& schluessel) const {
    schluessel = HashSchluessel(Stellung);
    return std::popcount(static_cast<uint64_t>(schluessel.Belegung)) <= 32;
}

int TTiefe::hashNachschlagen(HashEintrag& schluessel, int distanz) {
    ++HashStatistik.Laeufe[distanz - 1];
    if (!Tabelle->Hash(schluessel, distanz, true)) {
        return WERT_LEER;
    }
    ++HashStatistik.Treffer[distanz - 1];
    return schluessel.Wert;
}

void TTiefe::hashSpeichern(HashEintrag& schluessel, int distanz, int wert) {
    schluessel.Wert = wert;
    Tabelle->Hash(schluessel, distanz, false);
}
