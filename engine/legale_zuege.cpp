#include "engine/legale_zuege.h"

#include "engine/analyse.h"

LegalMoveList LegalMoves(const Stellung& stellung, bool weissUnten, bool oben, int epFeld,
                         const TTools::CastlingState& rochade) {
    auto analyse = std::make_unique<TAnalyse>();
    analyse->Stellung = stellung;
    analyse->WeissUnten = weissUnten;
    analyse->Spiel.Rochade = rochade;
    LegalMoveList liste;
    analyse->AnaMain1(liste.Patt, liste.KeinZug, -1, epFeld, oben);
    liste.Anzahl = analyse->PIdxZuege1;
    for (int i = 0; i < liste.Anzahl; ++i) {
        liste.Zuege[i] = analyse->Zuege[i];
    }
    liste.MaterialUnten = analyse->MaterialUnten;
    liste.MaterialOben = analyse->MaterialOben;
    return liste;
}
