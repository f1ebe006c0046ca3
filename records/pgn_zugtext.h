#pragma once
// Reading PGN movetext: comments, results, the tokens of a movetext and the parts of one move.

#include <QString>

#include <vector>

namespace TTools {

// The line without its comments in braces: "{" to "}" is removed, an open "{" cuts the line,
// and a "}" before the first "{" ends a comment of an earlier line (dropped with what precedes
// it). A "}" without any "{" stays.
QString KommentarWeg(const QString& zeile);

// The description of the first of "1/2-1/2", "1-0", "0-1" and "*" (in that order) that occurs
// in the text (texts 9020 to 9023), and its 1-based position; empty and 0 when none occurs.
QString ErgebnisText(const QString& text, int& position);

// Splits one move token. Returns the target square (numbered with white at the bottom); a value
// of 20 or less means the token is no move. figur: the moved piece's value, 0 for any piece.
// hinweis: about the from-square, 0 none, 1 to 8 its file, 20 to 90 its row, 21 to 98 the square.
// wandlungsFigur: the promotion piece the token names (upper or lower case, with or without
// "="), a queen when it names none. Castling ("O-O", "0-0-0", ...) goes to g1 or c1, for black
// (schwarzAmZug) to g8 or c8.
int SanZerlegen(const QString& token, bool schwarzAmZug, int& figur, int& hinweis, int& wandlungsFigur);

}  // namespace TTools

// One element of a movetext, after comments ("{...}", ";" to the line end), escape lines ("%"
// in the first column), variations ("(...)", nested), numeric annotation glyphs ("$n"),
// suffix-only glyphs ("!?", "+-") and "e.p." are dropped.
struct PgnToken {
    enum Art { Zug, Zugnummer, Ergebnis };
    Art art = Zug;
    QString text;  // a move number without its points
};

// The tokens of a movetext. A move number glued to its move ("1.e4", "3...Nf6") gives both.
std::vector<PgnToken> pgnTokens(const QString& zugtext);

// The moves of a movetext as the replay takes them. The movetext ends at its termination: the
// first result token, or the game's own Result value (ergebnisTag) standing at its end, which a
// file written by other means may hold ("0-0"), so it is never read as moves. Words that name
// no move are passed over between a pair's second move and the next move number; any other such
// word ends the moves with vollstaendig false. A move marked "#" is the last one taken.
struct PgnZugfolge {
    std::vector<QString> zuege;
    bool vollstaendig = true;
    QString ergebnis;  // the first result token, empty when none
};
PgnZugfolge pgnZugfolge(const QString& zugtext, const QString& ergebnisTag = QString());

// The number of moves that a replay would try (pgnZugfolge).
int countMoveTokens(const QString& zugtext, const QString& ergebnisTag = QString());
