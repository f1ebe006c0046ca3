#pragma once
// Text helpers and chess notation: square and piece names, texts of sides, levels, results and
// castling.

#include <QString>

#include "model/spieltypen.h"

namespace TTools {

// The number padded on the left with blanks to the width (never cut).
QString IntToStrRechts(int zahl, int breite);
// The text padded on the right with blanks to the width (never cut).
QString FuelleRechts(const QString& text, int breite);
// First character upper case, the rest lower case; the length stays, and a Latin-1 first letter
// whose capital is not Latin-1 stays as it is.
QString GrossKlein(const QString& text);
// 1 when the text holds "YES" but not "NO", 0 for the reverse, else -1 (ASCII, any case).
int JaNeinLesen(const QString& text);
// "Yes" or "No".
QString JaNeinText(bool wert);

// The piece's name from the text table, padded to 6 characters; "?" and the code otherwise.
QString FigurName(int figur);
// 'A1' to 'H8' for a playable display square, by the orientation.
QString FeldName(int feld, bool weissUnten);
QString FeldName(int feld);  // by gv_mensch_hat_weiss
// Reads 'A1' to 'H8' (any case) as with white at the bottom: square = column + 10 x (10 - rank).
// Anything else gives feld = -1 and false.
bool FeldNummer(const QString& text, int& feld);
// "N", "B", "R", "Q" or "K" for a positive officer code; empty otherwise.
QString FigurBuchstabe(int figur);
// English and German letters (upper case); any other character gives a pawn.
int BuchstabeFigur(QChar buchstabe);

// The level's text (levels 1 to 5); any other level leaves the text unchanged.
void StufeText(int stufe, QString& text);
// Colour name of the top side (oben = true) or the bottom side, lower case.
QString SeiteText(bool oben);
// Winner text of that side, lower case.
QString SiegerText(bool oben);
// Castling state of that side from the game's castling flags.
QString RochadeText(bool oben);
// Castling state of that side with the given long and short rights.
QString RochadeText(bool oben, bool lang, bool kurz);
// "T" and the depth, then " S", " T", " W", " K" or " E" for the first phase flag set.
QString AnalyseKurz(const gt_Spielinfo& info);

// A path not longer than the maximum is kept; otherwise its start, ".../" and the file name
// (m - 1 characters), or the first m characters of a file name that does not leave room.
QString PfadKurz(const QString& pfad, int maximum);

}  // namespace TTools
