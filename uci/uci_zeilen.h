#pragma once
// The lines of the dialogue with a UCI engine: what is sent, and how its move is read.

#include <QString>

#include "model/spieltypen.h"

namespace Uci {

// "position startpos moves " and every half-move before the current point as from-square,
// to-square and promotion letter with a blank after it, all lower case. Square names follow
// the orientation, so they are the true names in both.
QString PositionsZeile(const typ_history& history, int zaehler, bool weissUnten);
// "go movetime " and the milliseconds.
QString GoZeile(int millisekunden);
// The last half-move's from- and to-square in upper case ("E2E4"); empty with none.
QString LetzterZugZeile(const typ_history& history, int zaehler, bool weissUnten);

// The line carries the engine's move ("bestmove" or "computer spielt", any case).
bool IstZugZeile(const QString& zeile);
bool EnthaeltWort(const QString& zeile, const char* wort);

// The engine's move: the first two places in the line where a letter a to h is followed by a
// digit 1 to 8, in display numbering (mirrored when white is at the top). False when the line
// names fewer than two squares.
struct ZugFelder {
    int Von = 0;
    int Nach = 0;
};
bool ZugFelderLesen(const QString& zeile, bool weissUnten, ZugFelder& felder);
// The same squares without mirroring (white-at-the-bottom numbering).
bool ZugFelderLesenRoh(const QString& zeile, ZugFelder& felder);

// Index of the first move of the list with these squares, -1 when there is none.
int ZugIndex(const Zugliste& zuege, int anzahl, int von, int nach);

// The engine's display name from its program file: the name without folders, cut before its
// first ".", first letter upper case, the rest lower case, at most 10 characters.
QString NameAusDatei(const QString& pfad);

}  // namespace Uci
