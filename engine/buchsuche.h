#pragma once
// The opening book against the game: which book lines the game's half-moves follow, the ECO
// codes of the line the game has just completed and of the longest line that continues it, and
// that line's next move. The byte form of the book is in model/eroeffnungsbuch.h.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "model/spieltypen.h"

struct BuchTreffer {
    bool Folgt = false;  // some line holds every half-move of the game at its place
    // A line ends exactly where the game stands (ECO slot 1): the last such line's code.
    bool Beendet = false;
    std::array<uint8_t, 3> EcoBeendet{};
    // The first of the longest lines that hold the game (ECO slot 2) and its next move; Von and
    // Nach are 0 when that line ends where the game stands.
    bool Fortsetzung = false;
    std::array<uint8_t, 3> EcoFortsetzung{};
    int Von = 0;
    int Nach = 0;
};

// Compares the first `anzahl` half-moves of the history with every line of the book. The walk
// ends at the 0 byte where a line would start, at a line without "|" and its code, and at the
// end of the array; a book shorter than its head holds no line.
BuchTreffer BuchDurchsuchen(const std::vector<uint8_t>& buch, const HistoryEintrag* history, int anzahl);

// Writes the codes found into the book's ECO slots: slot 1 (bytes 1 to 3) when a line was just
// completed, slot 2 (bytes 4 to 6) when a line holds the game. Other slots keep their bytes.
void EcoEintragen(std::vector<uint8_t>& buch, const BuchTreffer& treffer);

// The characters of an ECO slot (1 or 2) up to a 0 byte; empty when the book has no head.
QString EcoText(const std::vector<uint8_t>& buch, int slot);
