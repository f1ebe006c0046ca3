#pragma once
// The legal moves of the running game's position, for the analyses that run in the GUI thread
// (PGN replay, opening viewer, UCI link).

#include "engine/legale_zuege.h"

// LegalMoves on gv_Stellung with the game's orientation and castling rights; the material the
// analysis counted goes where the draw rules read it. GUI thread.
LegalMoveList LegalMovesOfGame(bool oben, int epFeld);
