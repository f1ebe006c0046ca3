#pragma once
// Replaying a PGN movetext onto the board and into the history.

#include <QString>

#include "model/spieltypen.h"
#include "model/spielzuege.h"

namespace TTools {

// Replays the movetext from gv_Stellung, the position the caller has set up with white at the
// bottom (castling rights in the gv_rochade_ flags), into an emptied history: each move token
// makes the legal move it names (TTools::ZugMerken). schwarzZuerst: black makes the first
// half-move. epFeld: the square of a pawn that has just made a double step in that position.
// ergebnisText: the description of the movetext's result token (TTools::ErgebnisText), empty
// when it names none. ergebnis: the result token; when it is empty and the movetext ends in a
// move marked "#", it becomes the mating side's win. Returns true when the movetext was
// replayed to its end; otherwise the half-moves before the failing token stay recorded.
bool ZuegeNachspielen(const QString& zugtext, bool schwarzZuerst, QString& ergebnisText, QString& ergebnis,
                      int epFeld = 0);

}  // namespace TTools

// The move von -> nach, made in the position, was a pawn's double step.
bool istDoppelschritt(const Stellung& stellung, int von, int nach);

// The game after all its recorded half-moves (up to a closing entry), played on a copy of the
// position it starts from; the game itself stays as it is.
struct EndStellung {
    Stellung stellung;
    bool obenAmZug = false;
    TTools::CastlingState rechte;
    int epFeld = 0;
    int halbzuege = 0;
};
EndStellung playRecordedMoves(const Stellung& start, bool obenAmZug, const TTools::CastlingState& rechte,
                              bool weissUnten);
