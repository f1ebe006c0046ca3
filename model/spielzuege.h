#pragma once
// Game moves: making and taking back moves of a move list, recording the game's moves in the
// history with the castling rights, and the history queries of the engine and the draw rules.

#include <cstdint>

#include "model/spieltypen.h"

namespace TTools {

// The first king of the other side than the flag's in gv_Stellung: oben = true gives the bottom
// king. The square stays as it is when there is none.
void KoenigSuchen(int& feld, bool oben);
// Whether the king of the side (true = top) stands attacked in the position; false without one.
bool KoenigImSchach(const Stellung& stellung, bool seite);
// Both kings' squares, 0 for a missing king.
void KoenigeSuchen(const Stellung& stellung, int& unten, int& oben);
// The number of bottom (-600) and top (600) pawns.
void BauernZaehlen(const Stellung& stellung, int& unten, int& oben);

// Makes the move on the position (promotion to the given positive code, castling rook,
// en-passant pawn). Touches only its arguments, so it may run on copies in any thread.
void ZugSetzen(Stellung& stellung, const ZugEintrag& zug, int wandlungsFigur);
// Takes the move back, putting the captured code back on the to-square.
void ZugZuruecksetzen(Stellung& stellung, const ZugEintrag& zug, int geschlagen);

// The game's move: promotes to gv_WandlungsFigur, which then returns to the queen, so a
// chosen piece counts for this one move only. GUI thread.
void ZugSetzen(Stellung& stellung, const Zugliste& zuege, int index);
void ZugZuruecksetzen(Stellung& stellung, const Zugliste& zuege, int geschlagen, int index);

// Makes the game's move and records it in gv_history at gv_zaehler_history (dropping the moves
// beyond it), with the evaluation value and the check mark the position after it shows;
// updates the castling rights. GUI thread.
void ZugMerken(Stellung& stellung, const Zugliste& zuege, int16_t wert, bool oben, int index);

// The average evaluation of the top side's last n recorded moves among the first `zaehler`
// entries of the history; 0 when there is none. Without a history: the game's.
int MittelBewertung(const typ_history& history, int zaehler, int n);
int MittelBewertung(int n);
// How often the move nach -> von, then von -> nach, ... appears among the history entries
// start - 1, start - 3, ... (at most maximum of them). Without a history: the game's.
int ZaehleHinUndHer(const typ_history& history, int von, int nach, int maximum, int start);
int ZaehleHinUndHer(int von, int nach, int maximum, int start);
// The largest back-and-forth count of the last three moves of the side that moved last (0..3).
int WiederholungMax();

// The castling rights as the game keeps them: TTools::CastlingState (model/spieltypen.h).
CastlingState castlingStateOfGame();
void setCastlingStateOfGame(const CastlingState& stand);

// The rights after a move, judged on the position after it: a king move ends its side's rights
// (castling also marks the side as castled); a right ends when its rook is no longer on its
// corner or when a piece lands on that corner.
void updateCastlingState(CastlingState& stand, const Stellung& nachher, const ZugEintrag& zug, bool oben,
                         bool weissUnten);

// The rights after the first `zaehler` half-moves of the history, from the rights before the
// first: each entry gives its side's rights, and a piece landing on a corner ends the other
// side's right of that corner.
CastlingState castlingStateAfter(const typ_history& history, int zaehler, const CastlingState& start,
                                 bool weissUnten);

}  // namespace TTools
