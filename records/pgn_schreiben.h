#pragma once
// Writing the game as PGN: the tag section from the game header and the movetext in SAN.

#include <QString>

#include "model/partiekopf.h"
#include "model/spieltypen.h"

namespace TTools {

// The PGN text of the game in the history (gv_history up to gv_max_history, the moves beyond
// the current point included) with the header's tags, named by gv_mensch_hat_weiss's board.
// No line end after the result.
QString PgnText(Partiekopf kopf);
// Appends the game's PGN text to the file, two empty lines after a game already there. On a
// failure reports code 120 and returns false.
bool PgnAnhaengen(const QString& pfad, Partiekopf kopf);

}  // namespace TTools

// The same text for a given history.
QString pgnText(const Partiekopf& kopf, const typ_history& history, int maxHistory, bool weissUnten);
// The SAN token of one recorded half-move ("e4", "Nbd7", "exd6", "e8=Q+", "O-O").
QString sanToken(const HistoryEintrag& eintrag, bool weissUnten);
// A tag value with backslash and double quote escaped and every control character a blank.
QString pgnTagValue(const QString& wert);
