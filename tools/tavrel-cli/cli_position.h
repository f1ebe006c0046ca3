#pragma once
// The position a command works on, read from a FEN with white at the bottom, and the walk over
// the legal moves of a node that the commands share.

#include <QString>

#include <cstdint>
#include <memory>

#include "model/spielzuege.h"
#include "model/tiefe_brett.h"

namespace cli {

// What the game keeps besides the board at one node of a line.
struct Knoten {
    bool obenAmZug = false;
    int ply = 1;
    int vorzug = -1;  // index of the move that led here; -1 at the root
    int epFeld = 0;   // square of a pawn that has just made a double step
    TTools::CastlingState rechte;
};

struct Position {
    std::unique_ptr<TTiefeBrett> brett;
    Knoten wurzel;
    bool untenAmZug = true;
    int zugnummer = 1;
};

// Reads a FEN or "startpos" strictly. On failure returns false with a message.
bool lesePosition(const QString& eingabe, Position& position, QString& fehler);

// "e2e4", "e7e8q" (the engine promotes to a queen).
QString zugText(const ZugEintrag& zug);

// The node after move i of node k (zug as it was generated, made by the piece figur): side,
// ply, en-passant square and castling rights. t holds the position after the move.
inline Knoten kindKnoten(const TTiefeBrett& t, const Knoten& k, int i, const ZugEintrag& zug, int figur) {
    Knoten kind;
    kind.obenAmZug = !k.obenAmZug;
    kind.ply = k.ply + 1;
    kind.vorzug = i;
    const bool doppelschritt =
        (figur == BAUER || figur == -BAUER) && (zug.Nach - zug.Von == 20 || zug.Von - zug.Nach == 20);
    kind.epFeld = doppelschritt ? zug.Nach : 0;
    kind.rechte = k.rechte;
    TTools::updateCastlingState(kind.rechte, t.Stellung, zug, k.obenAmZug, t.WeissUnten);
    return kind;
}

// Calls f(index, child node) for each legal move of the node, with the move made on the board;
// takes each move back afterwards. Legal: the own king is not attacked after the move.
template <class F>
void jederLegaleZug(TTiefeBrett& t, const Knoten& k, F&& f) {
    // The generator reads the castling rights from the game's flags and whether the side is in
    // check from the status of the move that led here.
    t.Rochade = k.rechte;
    const int eigenerKoenig = k.obenAmZug ? t.KoenigOben : t.KoenigUnten;
    ZugEintrag& vorzug = t.Zuege[k.vorzug];
    const uint16_t vorzugStatus = vorzug.Status;
    vorzug.Status = t.FeldAngegriffen(!k.obenAmZug, eigenerKoenig) ? (vorzugStatus | ST_SCHACH)
                                                                   : (vorzugStatus & ~ST_SCHACH);
    const int start = t.AnzahlZuege;
    bool koenigSchlagbar = false;
    bool keinAusweg = false;
    t.GeneriereZuege(k.obenAmZug, k.ply, k.vorzug, k.epFeld, true, koenigSchlagbar, keinAusweg);
    vorzug.Status = vorzugStatus;
    const int ende = t.AnzahlZuege;
    for (int i = start; i < ende; ++i) {
        const ZugEintrag zug = t.Zuege[i];
        const int figur = t.Stellung[zug.Von];
        const int geschlagen = t.Stellung[zug.Nach];
        t.ZugAusfuehren(i);
        if (!t.FeldAngegriffen(!k.obenAmZug, k.obenAmZug ? t.KoenigOben : t.KoenigUnten)) {
            f(i, kindKnoten(t, k, i, zug, figur));
        }
        t.ZugZuruecknehmen(i, geschlagen);
    }
    t.AnzahlZuege = start;
}

}  // namespace cli

int befehlFen(const QString& fen);
int befehlMoves(const QString& fen);
int befehlPerft(const QString& fen, const QString& tiefe, bool divide);
