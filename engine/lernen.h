#pragma once
// Stand-in for the learning mode's routines until the learning mode lands: the final
// interface, without effect.

#include <QString>

namespace TTools {
// Reads the weight list of the command line ("80_40_..._3") into the weight table.
void LernParameterLesen(const QString& text);
// Appends the result line to "Lernergebnisse.csv"; with "DEBUG" writes it to the trace only.
bool LernErgebnis(const QString& ergebnis);
}  // namespace TTools
