#pragma once
// The opening viewer's data: the opening book's lines as a list of game headers, and the replay
// of one line through the legal moves into the history.

#include <QString>

#include <cstdint>
#include <vector>

#include "model/partiekopf.h"
#include "records/pgn_lesen.h"

// One entry per line of the book, whose squares must be numbered with white at the bottom:
// Ereignis the line's squares as characters and "|", ECO its code, Runde its number of moves,
// Datum the given date, NameWeiss the person's name, NameSchwarz "Tavrel 3.49". The walk ends
// at a 0 byte, at a line without "|" and at the end of the book.
std::vector<Partiekopf> Eroeffnungsliste(const std::vector<uint8_t>& buchWeissUnten,
                                         const QString& nameMensch, double datum);

namespace TTools {

// Plays line a of the list from the start position with white at the bottom, every move
// tested against the legal moves and recorded as a book move; then the board goes back to the
// start and the game is initialised with the line as the redo tail. A move that is not legal
// (or a from-square without its to-square) ends the replay, reported as code 185; the moves
// before it stay. True when every move was made.
bool EroeffnungNachspielen(const std::vector<Partiekopf>& liste, int a, PgnSpiel& spiel);

}  // namespace TTools
