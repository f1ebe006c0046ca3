#pragma once
// Rules of the history navigation as plain functions: blinking per step, the take-back's single
// step, the en-passant square left on the board and the half-move of a protocol line.

#include <QString>

#include <vector>

#include "model/spieltypen.h"

namespace Navigation {

// How often a step blinks its squares by the run's step count: 0 to 4 twice, 5 to 1000 once,
// else not at all (1001 starts a fast run, -1 marks a jump to a protocol line).
int BlinkAnzahl(int autoZaehler);

// The take-back moves a single half-move: the computer's reply is missing (its calculation was
// stopped, unless that was a proposal), only one half-move is on the board, the last one was made
// by the bottom side, or two persons play.
bool EinzelSchritt(bool termAnalyseMain, bool vorschlagRechnen, int zaehler, const typ_history& history,
                   int spieltGegen);

// The to-square of the last half-move on the board when it was a pawn's double step, else 0.
int EPFeld(const Stellung& stellung, const typ_history& history, int zaehler);

// The en-passant square of the game's start position, from its FEN (empty for the standard
// start), in the orientation; 0 none.
int StartEPFeld(const QString& fen, bool weissUnten);

// Whether the top side is to move after zaehler half-moves: the side that did not make the last
// of them (a closing entry is no move); before the first, obenAmStart.
bool ObenAmZug(const typ_history& history, int zaehler, bool obenAmStart);

// The board shows the end of the history or the position one half-move before it: messages enter
// the protocol and a proposal becomes playable with the forward button.
bool AmEnde(int zaehler, int maxHistory);

// The first half-move (0 to maxHistory) whose protocol line is not above the given line; -1
// when there is none.
int ProtokollZiel(const std::vector<int>& protokollIndex, int maxHistory, int zeile);

}  // namespace Navigation
