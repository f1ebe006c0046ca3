#pragma once
// The rules of the position set-up dialog without the window: the piece limits, the board clicks,
// turning the board, the castling boxes, the keys, the FEN import and the check before a game
// starts from the position.

#include <QString>
#include <Qt>

#include <array>

#include "model/spieltypen.h"

namespace Setzen {

// Kinds in the order pawn, knight, bishop, rook, queen, king, and their codes (positive).
constexpr std::array<int, 6> Figurcodes{BAUER, SPRINGER, LAEUFER, TURM, DAME, KOENIG};
constexpr int ArtKoenig = 5;

// The pieces of each kind per colour.
struct Figurenzahl {
    std::array<int, 6> Weiss{};
    std::array<int, 6> Schwarz{};
};
Figurenzahl FigurenZaehlen(const Stellung& stellung, bool weissUnten);

// The selected square lies on the top or the bottom row.
constexpr bool AufGrundreihe(int feld) {
    return feld < 29 || feld > 90;
}

// May a piece of that kind and colour be set: at most 8 pawns and none on the top or bottom
// row, 2 of each officer, 1 king.
bool FigurSetzbar(const Figurenzahl& zahl, int art, bool weiss, bool feldAufGrundreihe);

// The board code of a piece given with white's code positive: white is the bottom side, the
// negative codes, when white is at the bottom.
constexpr int SetzCode(int weissPositiv, bool weissUnten) {
    return weissUnten ? -weissPositiv : weissPositiv;
}

// A board click on feld with the square of a picked-up piece (0 none): picks up a piece, or
// moves the picked-up one there (replacing what stood there) unless it is the same square or a
// pawn would reach the top or bottom row. aufgenommen is updated; true when the board changed.
bool FeldKlick(Stellung& stellung, int& aufgenommen, int feld);

// The other colour to the bottom: each square s takes the negated code of 119 - s, so every
// piece keeps its chess square and colour.
void StellungDrehen(Stellung& stellung);

// The four castling boxes, by colour.
struct Rochaden {
    bool WeissGross = false;
    bool WeissKlein = false;
    bool SchwarzGross = false;
    bool SchwarzKlein = false;
    bool operator==(const Rochaden&) const = default;
};
// The boxes from the game's flags, and back.
Rochaden BoxenAusFlaggen(bool weissUnten, bool posG, bool posK, bool negG, bool negK);
void FlaggenAusBoxen(const Rochaden& boxen, bool weissUnten, bool& posG, bool& posK, bool& negG, bool& negK);
// The castlings that the kings and rooks on their starting squares allow.
Rochaden MoeglicheRochaden(const Stellung& stellung, bool weissUnten);

// What a key does in the dialog.
enum class Aktion {
    Keine,  // not a key of the dialog: it goes on to the focused control
    Freifeld,
    Links,
    Rechts,
    Hoch,
    Runter,
    Testposition,  // Wert: 1 .. 9
    Figur,         // Wert: the kind 0 .. 5
    Schwarz,
    Weiss,
    Export,
    Import,
    Hinweise,
};
struct Tastenaktion {
    Aktion Was = Aktion::Keine;
    int Wert = 0;
};
// Letters act whatever the state of Shift, digits only on the main keyboard; no key of the
// numeric pad and no function key but F1 acts.
Tastenaktion AktionDerTaste(int taste, Qt::KeyboardModifiers modifikatoren);
// The selected square after an arrow key, wrapping round within its row or column.
int FeldNachPfeil(int feld, Aktion pfeil);

// A FEN text read for the dialog. Fehler: 0, or the character position at which reading failed.
struct Import {
    int Fehler = 0;
    Stellung Brett;
    bool UntenAmZug = true;
    Rochaden Boxen;
    int EPFeld = 0;  // the pawn that has just made a double step, 0 none
};
// Reads the text (surrounding blanks and line ends dropped) for the orientation. A piece beyond
// the limits or a pawn on the first or last rank fails; kings may be missing. A placement alone
// is read too. untenAmZug: the side box, kept when the text names no side to move. rahmen gives
// the frame of the result.
Import FenImportieren(const QString& text, bool weissUnten, const Stellung& rahmen, bool untenAmZug);

// Can a game start from the position with that side to move?
enum class Pruefung {
    Ok,
    KoenigFehlt,     // a colour has no king (or more than one)
    GegnerImSchach,  // the king of the side not to move is attacked
};
Pruefung StellungPruefen(const Stellung& stellung, bool untenAmZug);

}  // namespace Setzen
