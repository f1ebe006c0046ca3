#pragma once
// The learning mode: the weight list of the command line, its text form and the result line
// of a learning game in "Lernergebnisse.csv".

#include <QString>

#include <array>

#include "model/spieltypen.h"

namespace TTools {

// The fourteen learnable weights in the order of their text form.
constexpr std::array<int, 14> LernGewichte{6, 8, 9, 10, 11, 13, 16, 17, 18, 19, 20, 27, 32, 34};
// Values read from the command line are kept within these bounds, so that no sum of the search
// overflows.
constexpr int LernWertMin = -9999;
constexpr int LernWertMax = 9999;

// Reads the weight list of the command line ("80_0_40_..._3") into the weight table: the first
// number sets weight 6, the second none, the next twelve weights 8 to 32, further numbers
// before a "_" none, and the last number weight 34. Reading stops at a piece that is no whole
// number; the weights set before it stay.
void LernParameterLesen(const QString& text);
// The fourteen weights joined by "_".
QString LernParameterText();
// The result code of a game's Result text: 0 empty, 1 the bottom side won, 2 a draw, 3 the
// top side won, 10 "F01", 11 LernEngineFehler, 9 anything else.
int LernErgebnisCode(const QString& ergebnis, bool weissUnten);
// The result text of a learning game that a failure ended (the external engine's illegal or
// unreadable move, crash or silence, or a failed analysis): its own code, apart from a game cut
// short.
inline const QString LernEngineFehler = QStringLiteral("F02");
// The result line of the game (without line end), from the GUI thread's copy of it.
QString LernErgebnisZeile(const QString& ergebnis, const GameSnapshot& spiel);
// Appends the result line to "Lernergebnisse.csv"; with "DEBUG" writes it to the trace only.
// False when the file cannot be written (reported with code 500).
bool LernErgebnis(const QString& ergebnis, const GameSnapshot& spiel);

}  // namespace TTools
