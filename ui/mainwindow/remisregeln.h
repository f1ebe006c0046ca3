#pragma once
// The draw rules of the computer's move: too little material, the repetition of moves (with the
// second-best move to avoid it) and whether the computer would accept a draw offer.

#include "model/spieltypen.h"

namespace Remisregeln {

// The move, made on the position by the side (oben: the top side), leaves the opponent in check
// without a legal reply.
bool ZugSetztMatt(const Stellung& stellung, const ZugEintrag& zug, bool oben, bool weissUnten);

// On the position before the move: marks the move as a draw (ST_REMIS) and returns true when it
// stalemates the opponent, or when no pawn is left and each side has less than a rook besides
// its king, unless the move mates.
bool RemisMaterial(ZugEintrag& zug, const Stellung& vorher, int materialOben, int materialUnten,
                   bool zugSetztMatt);

// The outcome of the repetition rule.
struct Wiederholung {
    int Index = 0;           // the move to play (1: the second-best move)
    bool Remis = false;      // the repetition is accepted as a draw
    int Text = 0;            // the message: 0 none, 540 draw averted, 541 draw threatens
    int WertZweiterZug = 0;  // the second-best score, remembered for the next computer move
    bool Gezaehlt = false;   // more than 4 half-moves: the counts below were taken
    int HinHer = 0;          // back-and-forth count of the chosen move
    int HinHerGegner = 0;    // the opponent's largest count
};

// On the sorted move list of anzahl moves before the chosen move index is made; eigen and
// gegner are the material of the moving side and of its opponent; reads the game history.
Wiederholung PruefeWiederholung(const Zugliste& zuege, int anzahl, int index, int eigen, int gegner,
                                int wertZweiterZugVorher);

// After the computer's move (zaehler half-moves on the board, the history holding them), with
// the material of the position before it: the computer would accept a draw.
bool RemisAngebot(bool menschBaldMatt, int materialOben, int materialUnten, const typ_history& history,
                  int zaehler);

}  // namespace Remisregeln
