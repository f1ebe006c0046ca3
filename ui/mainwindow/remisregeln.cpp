#include "ui/mainwindow/remisregeln.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "model/spielstand.h"
#include "model/spielzuege.h"
#include "model/tiefe_brett.h"

namespace Remisregeln {

bool ZugSetztMatt(const Stellung& stellung, const ZugEintrag& zug, bool oben, bool weissUnten) {
    auto brett = std::make_unique<TTiefeBrett>();
    brett->Stellung = stellung;
    brett->WeissUnten = weissUnten;
    brett->Rochade = TTools::castlingStateOfGame();
    brett->MaxTiefe = 2;
    const int figur = stellung[zug.Von];
    TTools::ZugSetzen(brett->Stellung, zug, DAME);
    TTools::KoenigeSuchen(brett->Stellung, brett->KoenigUnten, brett->KoenigOben);
    const bool gegner = !oben;
    const int koenig = gegner ? brett->KoenigOben : brett->KoenigUnten;
    if (koenig == 0 || !brett->FeldAngegriffen(oben, koenig)) {
        return false;
    }
    const int epFeld = std::abs(figur) == BAUER && std::abs(zug.Nach - zug.Von) == 20 ? zug.Nach : 0;
    brett->AnzahlZuege = 0;
    brett->Zuege[-1].Status = ST_SCHACH;
    bool koenigSchlagbar = false;
    bool keinAusweg = false;
    brett->GeneriereZuege(gegner, 1, -1, epFeld, true, koenigSchlagbar, keinAusweg);
    const int anzahl = brett->AnzahlZuege;
    for (int i = 0; i < anzahl; ++i) {
        const int geschlagen = brett->Stellung[brett->Zuege[i].Nach];
        brett->ZugAusfuehren(i);
        const int eigenerKoenig = gegner ? brett->KoenigOben : brett->KoenigUnten;
        const bool haengt = brett->FeldAngegriffen(oben, eigenerKoenig);
        brett->ZugZuruecknehmen(i, geschlagen);
        if (!haengt) {
            return false;
        }
    }
    return true;
}

bool RemisMaterial(ZugEintrag& zug, const Stellung& vorher, int materialOben, int materialUnten,
                   bool zugSetztMatt) {
    if (zug.Status & ST_PATT) {
        zug.Status |= ST_REMIS;
        return true;
    }
    int bauernUnten = 0;
    int bauernOben = 0;
    TTools::BauernZaehlen(vorher, bauernUnten, bauernOben);
    const int oben = 5400 * bauernOben + materialOben;
    const int unten = 5400 * bauernUnten + materialUnten;
    if (oben < TURM && unten < TURM && !zugSetztMatt) {
        zug.Status |= ST_REMIS;
        return true;
    }
    return false;
}

Wiederholung PruefeWiederholung(const Zugliste& zuege, int anzahl, int index, int eigen, int gegner,
                                int wertZweiterZugVorher) {
    Wiederholung ergebnis;
    ergebnis.Index = index;
    const bool zweiZuege = anzahl >= 2;
    const int s2 = zweiZuege ? zuege[1].Wert : -18100;
    const int z = gv_zaehler_history;
    if (z > 4) {
        const ZugEintrag& zug = zuege[index];
        const int r = TTools::ZaehleHinUndHer(zug.Von, zug.Nach, 3, z - 1);
        const int r2 = TTools::WiederholungMax();
        ergebnis.Gezaehlt = true;
        ergebnis.HinHer = r;
        ergebnis.HinHerGegner = r2;
        const bool zweiterHilft = zweiZuege && eigen + s2 + 1801 > gegner;
        if (r >= 2 && r2 >= 2) {
            if (r >= 3 && r2 >= 3) {
                if (zweiterHilft) {
                    ergebnis.Index = 1;
                    ergebnis.Text = 540;
                } else {
                    ergebnis.Remis = true;
                }
            } else if (zweiterHilft && s2 > wertZweiterZugVorher) {
                ergebnis.Index = 1;
            } else {
                ergebnis.Text = 541;
            }
        }
    }
    ergebnis.WertZweiterZug = s2;
    return ergebnis;
}

bool RemisAngebot(bool menschBaldMatt, int materialOben, int materialUnten, const typ_history& history,
                  int zaehler) {
    const int vorhanden = std::min(zaehler, static_cast<int>(history.size()));
    // Looks at the last n entries before the current point for a pawn move (or a capture).
    const auto bewegt = [&](int n, bool schlagen) {
        for (int i = std::max(0, zaehler - n); i < vorhanden; ++i) {
            if (std::abs(history[i].Figur) == BAUER || (schlagen && history[i].Geschlagen != 0)) {
                return true;
            }
        }
        return false;
    };
    bool moeglich = false;
    if (!menschBaldMatt && materialUnten >= materialOben - 1200 && materialOben <= 4202 && zaehler >= 14) {
        moeglich = !bewegt(11, false);
    }
    if (!moeglich && zaehler >= 103) {
        moeglich = !bewegt(101, true);
    }
    return moeglich;
}

}  // namespace Remisregeln
