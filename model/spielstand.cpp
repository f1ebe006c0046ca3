#include "model/spielstand.h"

#include <algorithm>
#include <cmath>

#include "model/spielzuege.h"

// The data folder and the processor count stay: the start sets them once for the process.
void resetGameState() {
    gv_Stellung = Stellung{};
    gv_Zuege = Zugliste{};
    gv_IdxZuege = 0;
    gv_MaterialUnten = 0;
    gv_MaterialOben = 0;
    gv_history.clear();
    gv_max_history = -1;
    gv_zaehler_history = 0;
    gv_ECOText.clear();
    gv_Runde = 0;
    gv_WandlungsFigur = DAME;
    gv_Grenze1_Hochschalten = 0;
    gv_Grenze2_Hochschalten = 0;
    gv_rochade_posG_offen = false;
    gv_rochade_posK_offen = false;
    gv_rochade_negG_offen = false;
    gv_rochade_negK_offen = false;
    gv_rochade_pos_erledigt = false;
    gv_rochade_neg_erledigt = false;
    gameStartCastlingState = TTools::CastlingState{};
    gv_mensch_hat_weiss = true;
    gv_Figuren_versetzt = false;
    gv_Hinweis.clear();

    gv_cfg = gt_cfg_type{};
    gv_lernen = 0;
    gv_fehler_HTML_werte = false;
    gv_Eroeffnungsbuch.clear();
}

void setUpNewGame(bool grundstellung) {
    if (grundstellung) {
        gv_Figuren_versetzt = false;
        gv_Stellung = startPosition(gv_mensch_hat_weiss);
        gv_rochade_posG_offen = gv_rochade_posK_offen = true;
        gv_rochade_negG_offen = gv_rochade_negK_offen = true;
    }
    gv_zaehler_history = 0;
    gv_rochade_pos_erledigt = false;
    gv_rochade_neg_erledigt = false;
    gv_WandlungsFigur = DAME;
    const int grenze = gv_cfg.GrenzeHochschal;
    gv_Grenze1_Hochschalten = gv_cfg.Hash ? grenze : static_cast<int>(std::nearbyint(grenze * 0.8));
    gv_Grenze2_Hochschalten = static_cast<int>(std::nearbyint(gv_Grenze1_Hochschalten * 0.17));
}

GameSnapshot snapshotOfGame() {
    GameSnapshot s;
    s.History = gv_history;
    s.ZaehlerHistory = gv_zaehler_history;
    s.Rochade = TTools::castlingStateOfGame();
    s.FigurenVersetzt = gv_Figuren_versetzt;
    s.Grenze1Hochschalten = gv_Grenze1_Hochschalten;
    s.Grenze2Hochschalten = gv_Grenze2_Hochschalten;
    s.Runde = gv_Runde;
    s.MenschHatWeiss = gv_mensch_hat_weiss;
    s.Brett = gv_Stellung;
    s.Eroeffnungsbuch = gv_Eroeffnungsbuch;
    return s;
}

void storeAnalysisResult(int materialUnten, int materialOben, const std::vector<uint8_t>* buch) {
    gv_MaterialUnten = materialUnten;
    gv_MaterialOben = materialOben;
    constexpr size_t slotEnde = 7;
    if (buch != nullptr && buch->size() >= slotEnde && gv_Eroeffnungsbuch.size() >= slotEnde) {
        std::copy(buch->begin() + 1, buch->begin() + slotEnde, gv_Eroeffnungsbuch.begin() + 1);
    }
}
