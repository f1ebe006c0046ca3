#pragma once
// The legal moves of a position, as the PGN reader replays a game through them.

#include "model/declsch.h"

// Fills zuege[0 ..] with the legal moves of the side to move (seite: true = top) and returns
// their number. Each move carries its status flags: check, promotion (made as
// gv_WandlungsFigur), castling, en passant, and the marks of the SAN text: 0x2000 names the
// from-square's rank, 0x4000 its file, when another piece of the same kind reaches the same
// square. epFeld is the square of the pawn that has just made a double step (0 for none); the
// castling rights are the game's gv_rochade_ flags.
int legalMoves(const Stellung& stellung, bool weissUnten, bool seite, int epFeld, Zugliste& zuege);

// Whether the king of the side (true = top) is attacked.
bool kingInCheck(const Stellung& stellung, bool seite);
