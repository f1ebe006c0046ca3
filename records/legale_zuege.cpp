#include "records/legale_zuege.h"

#include <memory>

#include "model/spielzuege.h"
#include "model/tiefe_brett.h"

namespace {

// One board per thread, reused: the engine object is large.
TTiefeBrett& brettFuer(const Stellung& stellung, bool weissUnten) {
    thread_local const std::unique_ptr<TTiefeBrett> brett = std::make_unique<TTiefeBrett>();
    brett->Stellung = stellung;
    brett->WeissUnten = weissUnten;
    // Depth 2, so that the generator marks the checking moves.
    brett->MaxTiefe = 2;
    brett->AnzahlZuege = 0;
    brett->Zuege[-1] = ZugEintrag{};
    TTools::KoenigeSuchen(stellung, brett->KoenigUnten, brett->KoenigOben);
    return *brett;
}

// For every pair of moves of the same piece code to the same square: the rank when both start
// on one file, else the file.
void markAmbiguous(Zugliste& zuege, int anzahl, const Stellung& stellung) {
    for (int i = 0; i < anzahl; ++i) {
        for (int j = 0; j < anzahl; ++j) {
            const ZugEintrag& a = zuege[i];
            const ZugEintrag& b = zuege[j];
            if (i == j || a.Nach != b.Nach || a.Von == b.Von || stellung[a.Von] != stellung[b.Von]) {
                continue;
            }
            zuege[i].Status |= (a.Von % 10 == b.Von % 10) ? ST_SAN_REIHE : ST_SAN_SPALTE;
        }
    }
}

}  // namespace

// Stand-in until the analysis at level -1 lands: the board engine's moves minus those that
// leave the own king attacked, with the marks of the SAN text.
int legalMoves(const Stellung& stellung, bool weissUnten, bool seite, int epFeld, Zugliste& zuege) {
    TTiefeBrett& t = brettFuer(stellung, weissUnten);
    const int eigenerKoenig = seite ? t.KoenigOben : t.KoenigUnten;
    // The generator reads from the move that led here whether the side is in check.
    t.Zuege[-1].Status = t.FeldAngegriffen(!seite, eigenerKoenig) ? ST_SCHACH : 0;
    bool koenigSchlagbar = false;
    bool keinAusweg = false;
    t.GeneriereZuege(seite, 1, -1, epFeld, true, koenigSchlagbar, keinAusweg);
    int anzahl = 0;
    const int ende = t.AnzahlZuege;
    for (int i = 0; i < ende && anzahl < Zugliste::Kapazitaet; ++i) {
        const ZugEintrag zug = t.Zuege[i];
        const int geschlagen = t.Stellung[zug.Nach];
        t.ZugAusfuehren(i);
        if (!t.FeldAngegriffen(!seite, seite ? t.KoenigOben : t.KoenigUnten)) {
            zuege[anzahl++] = zug;
        }
        t.ZugZuruecknehmen(i, geschlagen);
    }
    markAmbiguous(zuege, anzahl, stellung);
    return anzahl;
}

bool kingInCheck(const Stellung& stellung, bool seite) {
    const TTiefeBrett& t = brettFuer(stellung, true);
    return t.FeldAngegriffen(!seite, seite ? t.KoenigOben : t.KoenigUnten);
}
