#pragma once
// The move line of the protocol.

#include <QString>

#include <cstdint>

#include "model/spieltypen.h"
#include "model/spielzuege.h"

// The line of a half-move (counted from 0) from its squares and status word, the moved piece,
// the captured piece (0 none) and the side that moved (true = top), in the language sprache
// (gv_cfg.Sprache). Square names follow gv_mensch_hat_weiss.
QString ZugZeile(int halbzug, int von, int nach, uint16_t status, int figur, int geschlagen, bool oben,
                 const QString& sprache);

// The colour word of the move line: four letters in German, five characters with the blank in
// French, otherwise the whole word.
QString FarbWort(bool oben, const QString& sprache);

// The status word with the check mark that the history recorded for the half-move (judged on the
// position after the move actually made, so an under-promotion carries its own); the given status
// when the history holds no such half-move.
uint16_t GemerkterStatus(int halbzug, uint16_t status);

// The castling rights after a recorded half-move, from those before it: the mover's come from its
// entry, and the other side loses the right whose rook corner the move lands on. A closing entry
// changes nothing.
void RechteNachHalbzug(TTools::CastlingState& rechte, const HistoryEintrag& eintrag, bool weissUnten);
