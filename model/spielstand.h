#pragma once
// The running game as the GUI thread keeps it: position, legal moves, history, castling rights,
// orientation, material and the values a new game sets. Owned by the GUI thread; the engine
// never includes this header: an analysis gets a copy of what it reads in its request.

#include <QString>

#include <cstdint>

#include "model/programmwerte.h"
#include "model/spieltypen.h"

inline Stellung gv_Stellung;
inline Zugliste gv_Zuege;
inline int gv_IdxZuege = 0;
inline int gv_MaterialUnten = 0;
inline int gv_MaterialOben = 0;
inline typ_history gv_history;
inline int gv_max_history = -1;
inline uint16_t gv_zaehler_history = 0;
inline QString gv_ECOText;
inline int gv_Runde = 0;
inline int gv_WandlungsFigur = DAME;
inline int gv_Grenze1_Hochschalten = 0;
inline int gv_Grenze2_Hochschalten = 0;
inline bool gv_rochade_posG_offen = false;
inline bool gv_rochade_posK_offen = false;
inline bool gv_rochade_negG_offen = false;
inline bool gv_rochade_negK_offen = false;
inline bool gv_rochade_pos_erledigt = false;
inline bool gv_rochade_neg_erledigt = false;
inline bool gv_mensch_hat_weiss = true;
// The castling rights before the first recorded half-move of the game (a set-up or FEN position
// may start with fewer); the history entries hold only the rights after each half-move.
inline TTools::CastlingState gameStartCastlingState;
inline bool gv_Figuren_versetzt = false;
inline QString gv_Hinweis;

// Puts the running game and the program-wide values back to the state of a freshly started
// program: the configuration record at its defaults, no learning mode, no opening book. The
// data folder and the processor count keep what the start set.
void resetGameState();

// What every new game does to the game globals: with grundstellung the start position of the
// orientation (gv_mensch_hat_weiss), every castling right open and no set-up game; always no
// half-move on the board, no side castled, promotion to the queen and the deep-run limits from
// "Grenze Hochschalten" (four fifths of it without the table). The history itself stays.
void setUpNewGame(bool grundstellung);

// The game state an analysis reads, as a value (GUI thread).
GameSnapshot snapshotOfGame();
// What an analysis hands back into the game state: the material it counted (the draw rules read
// it) and, when the book has its head, the book's two ECO slots (bytes 1 to 6).
void storeAnalysisResult(int materialUnten, int materialOben, const std::vector<uint8_t>* buch = nullptr);
