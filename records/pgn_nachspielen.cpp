#include "records/pgn_nachspielen.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "model/spielstand.h"
#include "model/tiefe_brett.h"
#include "records/pgn_zugtext.h"
#include "records/spiel_zuege.h"

namespace {

// Does the legal move fit what the token names?
bool passt(const ZugEintrag& zug, int ziel, int figur, int hinweis) {
    if (zug.Nach != ziel || (figur != 0 && std::abs(gv_Stellung[zug.Von]) != figur)) {
        return false;
    }
    if (hinweis == 0 || hinweis == zug.Von) {
        return true;
    }
    if (hinweis >= 1 && hinweis <= 8) {
        return zug.Von % 10 == hinweis;
    }
    return hinweis % 10 == 0 && zug.Von / 10 * 10 == hinweis;
}

}  // namespace

bool istDoppelschritt(const Stellung& stellung, int von, int nach) {
    return std::abs(stellung[nach]) == BAUER && std::abs(nach - von) == 20;
}

namespace TTools {

bool ZuegeNachspielen(const QString& zugtext, bool schwarzZuerst, QString& ergebnisText, QString& ergebnis,
                      int epFeld) {
    gv_history.clear();
    gv_max_history = -1;
    gv_zaehler_history = 0;
    const PgnZugfolge folge = pgnZugfolge(zugtext, ergebnis);
    ergebnisText.clear();
    if (!folge.ergebnis.isEmpty()) {
        int position = 0;
        ergebnisText = ErgebnisText(folge.ergebnis, position);
    }

    bool seite = schwarzZuerst;  // true: black, the top side, is to move
    int ep = epFeld;
    bool matt = false;
    bool ok = folge.vollstaendig;
    for (const QString& wort : folge.zuege) {
        int figur = 0;
        int hinweis = 0;
        int wandlung = DAME;
        const int ziel = SanZerlegen(wort, seite, figur, hinweis, wandlung);
        // The history counter cannot count further.
        if (gv_zaehler_history == std::numeric_limits<decltype(gv_zaehler_history)>::max()) {
            ok = false;
            break;
        }
        const LegalMoveList legal = LegalMovesOfGame(seite, ep);
        int index = -1;
        for (int i = 0; i < legal.Anzahl && index < 0; ++i) {
            if (passt(legal.Zuege[i], ziel, figur, hinweis)) {
                index = i;
            }
        }
        if (index < 0) {
            ok = false;
            break;
        }
        const ZugEintrag zug = legal.Zuege[index];
        // The named piece for this one move; the game's move goes back to the queen after it.
        gv_WandlungsFigur = (zug.Status & ST_WANDLUNG) ? wandlung : DAME;
        ZugMerken(gv_Stellung, legal.Zuege, 0, seite, index);
        ep = istDoppelschritt(gv_Stellung, zug.Von, zug.Nach) ? zug.Nach : 0;
        seite = !seite;
        matt = wort.contains('#');
    }
    gv_WandlungsFigur = DAME;

    if (ok && matt && ergebnisText.isEmpty()) {
        // Black to move now means white made the mating move.
        const QString sieg = seite ? QStringLiteral("1-0") : QStringLiteral("0-1");
        int position = 0;
        ergebnisText = ErgebnisText(sieg, position);
        if (ergebnis.isEmpty()) {
            ergebnis = sieg;
        }
    }
    return ok;
}

}  // namespace TTools

EndStellung playRecordedMoves(const Stellung& start, bool obenAmZug, const TTools::CastlingState& rechte,
                              bool weissUnten) {
    EndStellung ende;
    ende.stellung = start;
    ende.obenAmZug = obenAmZug;
    ende.rechte = rechte;
    const int letzter = std::min(gv_max_history, static_cast<int>(gv_history.size()) - 1);
    for (int i = 0; i <= letzter; ++i) {
        const HistoryEintrag& h = gv_history[i];
        if (h.Von == 0) {
            break;
        }
        ZugEintrag zug;
        zug.Von = h.Von;
        zug.Nach = h.Nach;
        zug.Status = h.Status;
        const bool oben = h.Unten == 0;
        TTools::ZugSetzen(ende.stellung, zug, h.WandlungsFigur != 0 ? h.WandlungsFigur : DAME);
        TTools::updateCastlingState(ende.rechte, ende.stellung, zug, oben, weissUnten);
        ende.epFeld = istDoppelschritt(ende.stellung, h.Von, h.Nach) ? h.Nach : 0;
        ende.obenAmZug = !oben;
        ++ende.halbzuege;
    }
    return ende;
}
