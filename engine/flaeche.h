#pragma once
// Attack maps: for every occupied square, which kinds of pieces of a side bear on it. Empty
// squares are never marked.

#include <array>
#include <cstdint>

#include "model/spieltypen.h"

// Bits of one map element.
constexpr int32_t FL_KOENIG = 0x01;
constexpr int32_t FL_DAME = 0x02;          // every queen sets the same bit
constexpr int32_t FL_TURM = 0x04;          // the first rook
constexpr int32_t FL_TURM2 = 0x08;         // a further rook
constexpr int32_t FL_LAEUFER = 0x10;       // every bishop sets the same bit
constexpr int32_t FL_SPRINGER = 0x20;      // the first knight
constexpr int32_t FL_SPRINGER2 = 0x40;     // a further knight
constexpr int32_t FL_BAUER_KLEIN = 0x80;   // a pawn along its lower-numbered forward diagonal
constexpr int32_t FL_BAUER_GROSS = 0x100;  // a pawn along its higher-numbered forward diagonal

// One map, laid out like a position (indexed by square).
struct Flaechenkarte {
    std::array<int32_t, 122> Feld{};

    int32_t& operator[](int square) { return Feld[square + 1]; }
    int32_t operator[](int square) const { return Feld[square + 1]; }
};

// The two maps of one evaluation. FlaecheEigen belongs to the side named by the side flag of
// the last build, FlaecheGegner to the other side.
struct TFlaeche {
    Flaechenkarte FlaecheEigen;
    Flaechenkarte FlaecheGegner;

    // Builds both maps for the position: pieces whose sign matches the side flag (positive for
    // true) mark FlaecheEigen, the others FlaecheGegner. eigenerKoenigAngegriffen: the side's
    // own king stands on a square marked in FlaecheGegner (false without such a king).
    void BerechneFlaeche(bool seite, const Stellung& stellung, bool& eigenerKoenigAngegriffen);
    // Clears both maps whole and builds them; the king result is dropped.
    void BerechneFlaecheNeu(bool seite, const Stellung& stellung);
};
