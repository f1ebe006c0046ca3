#include "model/spielzuege.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "model/spielstand.h"
#include "model/tiefe_brett.h"

namespace {

int vorzeichen(int code) {
    return code < 0 ? -1 : 1;
}

// The number of history entries that can be read below the given index.
int lesbar(int index) {
    return std::min(index, static_cast<int>(gv_history.size()));
}

}  // namespace

namespace TTools {

void KoenigSuchen(int& feld, bool oben) {
    const int gesucht = oben ? -KOENIG : KOENIG;
    for (int s = 21; s <= 98; ++s) {
        if (gv_Stellung[s] == gesucht) {
            feld = s;
            return;
        }
    }
}

void KoenigeSuchen(const Stellung& stellung, int& unten, int& oben) {
    unten = 0;
    oben = 0;
    for (int s = 21; s <= 98 && (unten == 0 || oben == 0); ++s) {
        if (stellung[s] == -KOENIG) {
            unten = s;
        } else if (stellung[s] == KOENIG) {
            oben = s;
        }
    }
}

void BauernZaehlen(const Stellung& stellung, int& unten, int& oben) {
    unten = 0;
    oben = 0;
    for (int s = 21; s <= 98; ++s) {
        if (stellung[s] == -BAUER) {
            ++unten;
        } else if (stellung[s] == BAUER) {
            ++oben;
        }
    }
}

void ZugSetzen(Stellung& stellung, const ZugEintrag& zug, int wandlungsFigur) {
    const int von = zug.Von;
    const int nach = zug.Nach;
    stellung[nach] = stellung[von];
    stellung[von] = LEER;
    if (zug.Status == 0) {
        return;
    }
    if (zug.Status & ST_WANDLUNG) {
        stellung[nach] = vorzeichen(stellung[nach]) * wandlungsFigur;
    }
    if (zug.Status & ST_ROCHADE) {
        const int ecke = von > 90 ? 91 : 21;
        if (nach < von) {
            stellung[nach + 1] = stellung[ecke];
            stellung[ecke] = LEER;
        } else {
            stellung[nach - 1] = stellung[ecke + 7];
            stellung[ecke + 7] = LEER;
        }
    }
    if (zug.Status & ST_EN_PASSANT) {
        stellung[stellung[nach] < 0 ? nach + 10 : nach - 10] = LEER;
    }
}

void ZugZuruecksetzen(Stellung& stellung, const ZugEintrag& zug, int geschlagen) {
    const int von = zug.Von;
    const int nach = zug.Nach;
    stellung[von] = stellung[nach];
    stellung[nach] = geschlagen;
    if (zug.Status == 0) {
        return;
    }
    if (zug.Status & ST_WANDLUNG) {
        stellung[von] = vorzeichen(stellung[von]) * BAUER;
    }
    if (zug.Status & ST_ROCHADE) {
        const int reihe = von > 90 ? 90 : 20;
        if (nach < von) {
            stellung[reihe + 1] = stellung[nach + 1];
            stellung[nach + 1] = LEER;
        } else {
            stellung[reihe + 8] = stellung[nach - 1];
            stellung[nach - 1] = LEER;
        }
    }
    if (zug.Status & ST_EN_PASSANT) {
        if (stellung[von] < 0) {
            stellung[nach + 10] = BAUER;
        } else {
            stellung[nach - 10] = -BAUER;
        }
    }
}

void ZugSetzen(Stellung& stellung, const Zugliste& zuege, int index) {
    ZugSetzen(stellung, zuege[index], gv_WandlungsFigur);
    gv_WandlungsFigur = DAME;
}

void ZugZuruecksetzen(Stellung& stellung, const Zugliste& zuege, int geschlagen, int index) {
    ZugZuruecksetzen(stellung, zuege[index], geschlagen);
}

CastlingState castlingStateOfGame() {
    return {gv_rochade_posG_offen, gv_rochade_posK_offen,   gv_rochade_negG_offen,
            gv_rochade_negK_offen, gv_rochade_pos_erledigt, gv_rochade_neg_erledigt};
}

void setCastlingStateOfGame(const CastlingState& stand) {
    gv_rochade_posG_offen = stand.posG;
    gv_rochade_posK_offen = stand.posK;
    gv_rochade_negG_offen = stand.negG;
    gv_rochade_negK_offen = stand.negK;
    gv_rochade_pos_erledigt = stand.posErledigt;
    gv_rochade_neg_erledigt = stand.negErledigt;
}

void updateCastlingState(CastlingState& stand, const Stellung& nachher, const ZugEintrag& zug, bool oben,
                         bool weissUnten) {
    const int nach = zug.Nach;
    if (nachher[nach] == KOENIG) {
        stand.posG = stand.posK = false;
        if (zug.Status & ST_ROCHADE) {
            stand.posErledigt = true;
        }
    } else if (nachher[nach] == -KOENIG) {
        stand.negG = stand.negK = false;
        if (zug.Status & ST_ROCHADE) {
            stand.negErledigt = true;
        }
    }
    // The long rooks stand on column 1 with white at the bottom, on column 8 when turned.
    const int obenLang = weissUnten ? 21 : 28;
    const int obenKurz = weissUnten ? 28 : 21;
    const int untenLang = weissUnten ? 91 : 98;
    const int untenKurz = weissUnten ? 98 : 91;
    if (oben) {
        stand.posG = stand.posG && nachher[obenLang] == TURM;
        stand.posK = stand.posK && nachher[obenKurz] == TURM;
        // A rook captured on its corner takes its right with it.
        stand.negG = stand.negG && nach != untenLang;
        stand.negK = stand.negK && nach != untenKurz;
    } else {
        stand.negG = stand.negG && nachher[untenLang] == -TURM;
        stand.negK = stand.negK && nachher[untenKurz] == -TURM;
        stand.posG = stand.posG && nach != obenLang;
        stand.posK = stand.posK && nach != obenKurz;
    }
}

CastlingState castlingStateAfter(const typ_history& history, int zaehler, const CastlingState& start,
                                 bool weissUnten) {
    CastlingState stand = start;
    const int obenLang = weissUnten ? 21 : 28;
    const int obenKurz = weissUnten ? 28 : 21;
    const int untenLang = weissUnten ? 91 : 98;
    const int untenKurz = weissUnten ? 98 : 91;
    const int ende = std::min(zaehler, static_cast<int>(history.size()));
    for (int i = 0; i < ende; ++i) {
        const HistoryEintrag& e = history[i];
        if (e.Von <= 0) {
            continue;  // the closing entry of a mate or stalemate
        }
        const bool lang = (e.Rochade & RO_LANG_OFFEN) != 0;
        const bool kurz = (e.Rochade & RO_KURZ_OFFEN) != 0;
        const bool erledigt = (e.Rochade & RO_ERLEDIGT) != 0;
        if (e.Unten == 0) {
            stand.posG = lang;
            stand.posK = kurz;
            stand.posErledigt = erledigt;
            stand.negG = stand.negG && e.Nach != untenLang;
            stand.negK = stand.negK && e.Nach != untenKurz;
        } else {
            stand.negG = lang;
            stand.negK = kurz;
            stand.negErledigt = erledigt;
            stand.posG = stand.posG && e.Nach != obenLang;
            stand.posK = stand.posK && e.Nach != obenKurz;
        }
    }
    return stand;
}

bool KoenigImSchach(const Stellung& stellung, bool seite) {
    // The engine object is large: one per thread, reused.
    thread_local const std::unique_ptr<TTiefeBrett> brett = std::make_unique<TTiefeBrett>();
    brett->Stellung = stellung;
    KoenigeSuchen(stellung, brett->KoenigUnten, brett->KoenigOben);
    const int koenig = seite ? brett->KoenigOben : brett->KoenigUnten;
    return koenig != 0 && brett->FeldAngegriffen(!seite, koenig);
}

void ZugMerken(Stellung& stellung, const Zugliste& zuege, int16_t wert, bool oben, int index) {
    const ZugEintrag zug = zuege[index];
    const int figur = stellung[zug.Von];
    const int geschlagen = stellung[zug.Nach];
    const int wandlungsFigur = gv_WandlungsFigur;
    ZugSetzen(stellung, zuege, index);

    const int z = gv_zaehler_history;
    gv_history.resize(z + 1);
    HistoryEintrag& eintrag = gv_history[z];
    eintrag = HistoryEintrag{};
    gv_max_history = z;
    eintrag.Von = zug.Von;
    eintrag.Nach = zug.Nach;
    eintrag.Figur = static_cast<int16_t>(figur);
    eintrag.Geschlagen = static_cast<int16_t>(geschlagen);
    // The list's mark tests a promotion as a queen and misses a check discovered by en passant.
    eintrag.Status =
        static_cast<uint16_t>((zug.Status & ~ST_SCHACH) | (KoenigImSchach(stellung, !oben) ? ST_SCHACH : 0));
    eintrag.Unten = oben ? 0 : 1;
    eintrag.WandlungsFigur = (zug.Status & ST_WANDLUNG) ? static_cast<int16_t>(wandlungsFigur) : 0;
    eintrag.Ausgangslage = wert;

    CastlingState stand = castlingStateOfGame();
    if (z == 0) {
        gameStartCastlingState = stand;
    }
    updateCastlingState(stand, stellung, zug, oben, gv_mensch_hat_weiss);
    setCastlingStateOfGame(stand);
    const bool lang = oben ? stand.posG : stand.negG;
    const bool kurz = oben ? stand.posK : stand.negK;
    const bool erledigt = oben ? stand.posErledigt : stand.negErledigt;
    eintrag.Rochade = static_cast<int16_t>((lang ? RO_LANG_OFFEN : 0) + (kurz ? RO_KURZ_OFFEN : 0) +
                                           (erledigt ? RO_ERLEDIGT : 0));
    ++gv_zaehler_history;
}

int MittelBewertung(int n) {
    return MittelBewertung(gv_history, gv_zaehler_history, n);
}

int MittelBewertung(const typ_history& history, int zaehler, int n) {
    int summe = 0;
    int anzahl = 0;
    const int ende = std::min(zaehler, static_cast<int>(history.size()));
    for (int i = ende - 1; i >= 0 && anzahl < n; --i) {
        const HistoryEintrag& eintrag = history[i];
        if (eintrag.Unten == 1) {
            continue;
        }
        if (eintrag.Ausgangslage == 0) {
            break;
        }
        summe += eintrag.Ausgangslage;
        ++anzahl;
    }
    if (anzahl == 0) {
        return 0;
    }
    // Halves go to the even neighbour (the default rounding mode).
    const int mittel = static_cast<int>(std::nearbyint(static_cast<double>(summe) / anzahl));
    return mittel == 0 ? 1 : mittel;
}

int ZaehleHinUndHer(int von, int nach, int maximum, int start) {
    return ZaehleHinUndHer(gv_history, von, nach, maximum, start);
}

int ZaehleHinUndHer(const typ_history& history, int von, int nach, int maximum, int start) {
    int erwartetVon = nach;
    int erwartetNach = von;
    int anzahl = 0;
    int angesehen = 0;
    for (int i = start - 1; i >= 0 && angesehen < maximum; i -= 2, ++angesehen) {
        if (i >= static_cast<int>(history.size())) {
            continue;
        }
        if (history[i].Von == erwartetVon && history[i].Nach == erwartetNach) {
            ++anzahl;
            std::swap(erwartetVon, erwartetNach);
        }
    }
    return anzahl;
}

int WiederholungMax() {
    const int z = lesbar(gv_zaehler_history);
    int groesste = 0;
    for (int i = z - 1; i >= 0 && i >= z - 5; i -= 2) {
        groesste = std::max(groesste, ZaehleHinUndHer(gv_history[i].Von, gv_history[i].Nach, 3, i - 1));
    }
    return groesste;
}

}  // namespace TTools
