#pragma once
// The game list's table as plain functions: the columns of the two modes, the cells of every
// row (the games of a file, or the lines of the opening book with their names and first moves)
// and the default of the "white below" box.

#include <QString>

#include <array>
#include <vector>

#include "model/partiekopf.h"

inline constexpr int PartielistenSpalten = 12;
using PartielistenZeile = std::array<QString, PartielistenSpalten>;

struct PartielistenSpalte {
    QString Kopf;
    int Breite = 0;  // pixels; -1 hides the column
};

// The header texts and widths of the twelve columns in game mode or opening mode.
std::array<PartielistenSpalte, PartielistenSpalten> PartielistenKoepfe(bool eroeffnungsmodus);

// The cells of every entry, row r for entry r - 1. In opening mode column 9 holds the name of
// the entry's ECO code from ecoText and column 10 its first moves.
std::vector<PartielistenZeile> PartielistenZeilen(const std::vector<Partiekopf>& liste, bool eroeffnungsmodus,
                                                  const QString& ecoText);

// The first moves (at most four of both sides) of an opening line, whose squares are the
// characters of ereignis up to "|", named with white at the bottom: " 1. e2-e4 e7-e5  2. ...".
QString ErsteZuegeText(const QString& ereignis);

// The name that the ECO name text gives the code: the rest of the line after the blank that
// follows the code's first occurrence. False when the code does not occur.
bool EcoNameSuchen(const QString& ecoText, const QString& code, QString& name);

// "White below" is ticked unless the system played white ("Tavrel" in White).
bool WeissUntenVorgabe(const QString& nameWeiss);
