#pragma once
// A game set up the way a new game sets it up, from a FEN with white at the bottom, with moves
// played into the game history; and the options of the analysis commands.

#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

struct Partie {
    bool obenAmZug = false;  // the top side (black) moves
    int epFeld = 0;          // square of a pawn that has just made a double step
};

// Sets the game globals from the FEN (or "startpos"): the position, the castling rights, an
// empty history, gv_Figuren_versetzt when the FEN is not the initial position, and the
// deep-run limits from "Limit high deep" and "Hash". False with a message on bad input.
bool neuePartie(const QString& fen, Partie& partie, QString& fehler);

// Plays a move in coordinate form ("e2e4", "e7e8n") for the side to move into the history, with
// the book flag when the game so far is the start of a line of gv_Eroeffnungsbuch.
bool spieleZug(Partie& partie, const QString& zug, QString& fehler);

// Takes the value after option `name` from the arguments (and removes both); an absent option
// leaves the value unset, a missing value sets fehler.
std::optional<QString> nimmOption(QStringList& args, const QString& name, QString& fehler);

// A whole number within the bounds; sets fehler otherwise.
int zahl(const QString& text, int min, int max, const QString& name, QString& fehler);
// "on" or "off".
bool anAus(const QString& text, const QString& name, QString& fehler);
// The value of --search: "bounded" (true) or "full" (false, the full-width reference).
bool suchArt(const QString& text, QString& fehler);

}  // namespace cli
