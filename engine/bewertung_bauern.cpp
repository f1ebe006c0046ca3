// Exchange, pawn-move, pawn-path, pawn-chain and repetition terms.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/bewertung.h"
#include "model/bewertungsgewichte.h"
#include "model/spielzuege.h"

namespace {

int64_t runde(double x) {
    return static_cast<int64_t>(std::nearbyint(x));  // halves to the even neighbour
}

}  // namespace

int64_t EvaluationContext::BewerteTausch() const {
    const int a = std::abs(figur);
    const int c = std::abs(geschlagen);
    const int wert = zug.Wert;
    int64_t ergebnis = 0;
    if (std::abs(a - c) <= 1 && wert > -300 && wert < runde(c * 0.1)) {
        const float d = AbstandEigenerKoenig(zug.Nach);
        if (d < 3.5f) {
            ergebnis = runde(c * 0.05) + 100;
            if (d < 2.9f) {
                ergebnis += runde(c * 0.1);
            }
        } else if (d > 4.5f) {
            ergebnis = -100 - runde(c * 0.05);
        }
        if (info->MaterialEigen < 12000 && c != BAUER) {
            ergebnis -= Gewicht(30);
        }
        // A pawn taking a pawn is judged by the pawn shields instead. This stays inside the
        // equal-exchange window: a capture that wins or loses material is left to the search
        // score, and a clean pawn win is not also paid for the shield it opens.
        if (a == BAUER && c == BAUER) {
            if (!bauerBeiKoenig && BauernschildHatSpalte(zug.Nach, !seite)) {
                ergebnis = 600;
            } else if (bauerBeiKoenig) {
                ergebnis = -300;
            }
        }
    }
    if (info->Ausgangslage < -49 && ergebnis < 0) {
        ergebnis = 0;
    }
    return ergebnis;
}

int64_t EvaluationContext::BewerteBauernzug() {
    if (std::abs(figur) != BAUER) {
        return 0;
    }
    const int von = zug.Von;
    const int nach = zug.Nach;
    const int reihe = nach / 10;
    const bool doppelschritt = std::abs(reihe - von / 10) == 2;
    if (eroeffnung()) {
        if (von == 84 || von == 85 || von == 34 || (von == 35 && nach != 45)) {
            return doppelschritt ? Gewicht(5) : Gewicht(5) / 2;
        }
        const int spalte = von % 10;
        const int fSpalte = info->WeissUnten ? 6 : 3;
        if (spalte == 1 || spalte == 8 || spalte == fSpalte || doppelschritt) {
            return -int64_t{Gewicht(15)};
        }
        return 0;
    }
    bool letzteReihe = false;
    int64_t v = PruefeBauernweg(nach, letzteReihe);
    if (bauerBeiKoenig && (info->MaterialGegner >= 9000 || !letzteReihe) && !info->VersuchWandlung) {
        const bool zuhause = seite ? (nach > 50 && (eigeneReihe == 2 || eigeneReihe == 3))
                                   : (nach < 70 && (eigeneReihe == 8 || eigeneReihe == 9));
        v = zuhause ? -int64_t{Gewicht(15)} : 0;
    }
    if (info->VersuchWandlung) {
        v += Gewicht(16);
    }
    if (v > 0) {
        v += int64_t{Gewicht(16)} * (seite ? reihe - 4 : 7 - reihe);
    }
    return v;
}

int64_t EvaluationContext::PruefeBauernweg(int start, bool& letzteReihe) {
    const int richtung = seite ? 10 : -10;
    const int feindBauer = seite ? -BAUER : BAUER;
    const std::array<int32_t, 7>& feindSchild = info->Bauernschild[seite ? 1 : 0];
    const TTools::CastlingState& rochade = partie.Spiel.Rochade;
    const bool feindRochade = seite ? (rochade.negG || rochade.negK) : (rochade.posG || rochade.posK);
    int schildLaenge = 0;
    while (schildLaenge < 7 && feindSchild[schildLaenge] != 0) {
        ++schildLaenge;
    }
    const bool schildKomplett = !feindRochade && schildLaenge == 3;
    const auto imSchild = [&](int feld) {
        return std::find(feindSchild.begin(), feindSchild.begin() + schildLaenge, feld) !=
               feindSchild.begin() + schildLaenge;
    };

    enum class Ende { Blockiert, Schild, LetzteReihe };
    Ende ende = Ende::Blockiert;
    int notiert = 0;
    letzteReihe = false;
    for (int p = start + richtung;; p += richtung) {
        if (!istBrettFeld(p)) {
            ende = Ende::LetzteReihe;
            break;
        }
        const bool rechts = istBrettFeld(p + 1) && pos[p + 1] == feindBauer;
        const bool links = istBrettFeld(p - 1) && pos[p - 1] == feindBauer;
        if (rechts || links) {
            const bool alleImSchild = (!rechts || imSchild(p + 1)) && (!links || imSchild(p - 1));
            ende = schildKomplett && alleImSchild ? Ende::Schild : Ende::Blockiert;
            break;
        }
        const int32_t inhalt = pos[p];
        if (inhalt == LEER) {
            continue;
        }
        if (std::abs(inhalt) == BAUER || istFeind(inhalt) || notiert != 0) {
            ende = Ende::Blockiert;
            break;
        }
        notiert = p;  // the first own piece on the path
    }
    if (ende == Ende::Blockiert) {
        return 0;
    }
    letzteReihe = ende == Ende::LetzteReihe;
    if (notiert != 0) {
        info->Felder.push_back(notiert);
        return 0;
    }
    return 5 * int64_t{Gewicht(16)};
}

int64_t EvaluationContext::BewerteFrequenz() const {
    const typ_history& history = partie.Spiel.History;
    const int h = partie.Spiel.ZaehlerHistory;
    // The side's own last four moves are the entries h - 2, h - 4, h - 6 and h - 8 (entry h - 1
    // is the opponent's), so the count starts one entry back.
    if (TTools::ZaehleHinUndHer(history, zug.Von, zug.Nach, 4, h - 1) > 0) {
        return -30 * int64_t{Gewicht(34)};
    }
    const int art = std::abs(figur);
    if (eroeffnung() || art == BAUER || art == KOENIG) {
        return 0;
    }
    const int grenze = 2 * settings.StartEnde;
    const int eintraege = static_cast<int>(history.size());
    int k = h - 1;
    while (k > grenze && k >= 0 && (k >= eintraege || history[k].Nach != zug.Von)) {
        --k;
    }
    return std::min<int64_t>(int64_t{Gewicht(34)} * (h - 1 - k), 100);
}

int64_t EvaluationContext::BewerteBauernkette() const {
    const int bauer = seite ? BAUER : -BAUER;
    int reihen[9] = {};
    for (int spalte = 1; spalte <= 8; ++spalte) {
        for (int reihe = 3; reihe <= 8; ++reihe) {
            if (pos[reihe * 10 + spalte] == bauer) {
                reihen[spalte] = reihe;
                break;
            }
        }
    }
    bool markiert[9] = {};
    for (int spalte = 1; spalte < 8; ++spalte) {
        const int a = reihen[spalte];
        const int b = reihen[spalte + 1];
        if (a == 0 || b == 0 || std::abs(a - b) != 1) {
            continue;
        }
        const bool linksWeiter = seite ? a > b : a < b;
        markiert[linksWeiter ? spalte : spalte + 1] = true;
    }
    int anzahl = 0;
    for (int spalte = 1; spalte <= 8; ++spalte) {
        anzahl += markiert[spalte] ? 1 : 0;
    }
    return int64_t{Gewicht(17)} * anzahl;
}
