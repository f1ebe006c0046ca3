#pragma once
// Positions from FEN and their legal moves as the board window's list, for the board tests.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/notation.h"
#include "model/tiefe_brett.h"
#include "ui/board/brettregeln.h"

namespace zuege_test {

// The position of a FEN placement in the orientation, any number of pieces of a kind.
inline Stellung stellung(const QString& placement, bool weissUnten = true) {
    Stellung s = gc_Grundstellung;
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            s[feld] = LEER;
        }
    }
    int rang = 8;
    int linie = 1;
    for (const QChar c : placement) {
        if (c == '/') {
            --rang;
            linie = 1;
            continue;
        }
        if (c.isDigit()) {
            linie += c.digitValue();
            continue;
        }
        const int figur = TTools::BuchstabeFigur(c.toUpper());
        const int feld = linie + 10 * (10 - rang);
        const bool weiss = c.isUpper();
        s[weissUnten ? feld : 119 - feld] = weiss == weissUnten ? -figur : figur;
        ++linie;
    }
    return s;
}

// The legal moves of the side (true = top) as the board's list, ended by its marker.
inline std::vector<BrettZugEintrag> brettListe(const Stellung& s, bool oben, bool weissUnten,
                                               int epFeld = 0) {
    auto brett = std::make_unique<TTiefeBrett>();
    brett->Stellung = s;
    brett->WeissUnten = weissUnten;
    brett->MaxTiefe = 2;
    for (int feld = 21; feld <= 98; ++feld) {
        if (s[feld] == KOENIG) {
            brett->KoenigOben = feld;
        } else if (s[feld] == -KOENIG) {
            brett->KoenigUnten = feld;
        }
    }
    const int koenig = oben ? brett->KoenigOben : brett->KoenigUnten;
    brett->AnzahlZuege = 0;
    brett->Zuege[-1].Status = brett->FeldAngegriffen(!oben, koenig) ? ST_SCHACH : 0;
    bool schlagbar = false;
    bool keinAusweg = false;
    brett->GeneriereZuege(oben, 1, -1, epFeld, true, schlagbar, keinAusweg);
    std::vector<BrettZugEintrag> liste;
    const int erzeugt = brett->AnzahlZuege;
    for (int i = 0; i < erzeugt; ++i) {
        const ZugEintrag zug = brett->Zuege[i];
        const int geschlagen = brett->Stellung[zug.Nach];
        brett->ZugAusfuehren(i);
        const int k = oben ? brett->KoenigOben : brett->KoenigUnten;
        const bool legal = !brett->FeldAngegriffen(!oben, k);
        brett->ZugZuruecknehmen(i, geschlagen);
        if (legal) {
            liste.push_back({zug.Von, zug.Nach, zug.Status, QColor()});
        }
    }
    liste.push_back({});
    return liste;
}

// The index of the move von -> nach in the list, -1 when it is not there.
inline int indexVon(const std::vector<BrettZugEintrag>& liste, int von, int nach) {
    for (int i = 0; i < Brett::ListenEnde(liste); ++i) {
        if (liste[i].Von == von && liste[i].Nach == nach) {
            return i;
        }
    }
    return -1;
}

}  // namespace zuege_test
