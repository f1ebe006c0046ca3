#include "records/spiel_zuege.h"

#include "model/spielstand.h"
#include "model/spielzuege.h"

LegalMoveList LegalMovesOfGame(bool oben, int epFeld) {
    LegalMoveList liste =
        LegalMoves(gv_Stellung, gv_mensch_hat_weiss, oben, epFeld, TTools::castlingStateOfGame());
    storeAnalysisResult(liste.MaterialUnten, liste.MaterialOben);
    return liste;
}
