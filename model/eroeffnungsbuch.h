#pragma once
// The opening book's byte form: byte 0 the orientation its squares are numbered in (1 = white at
// the bottom), two ECO slots of three bytes, then the lines, each a run of from- and to-squares
// ended by "|" and its three-character ECO code; a 0 byte where the next line would start.

#include <cstddef>
#include <cstdint>
#include <vector>

inline constexpr std::size_t BuchLinienStart = 7;
inline constexpr uint8_t BuchTrenner = '|';

// Brings the book's squares into the orientation weissUnten (white at the bottom): every square
// byte s of every line becomes 119 - s; "|" and the code after it, the ECO slots and the final
// 0 stay; byte 0 records the orientation. Nothing happens to a book of fewer than 3 bytes or one
// already in that orientation. The work of TFormMain::BuchSpiegeln on gv_Eroeffnungsbuch.
void BuchSpiegeln(std::vector<uint8_t>& buch, bool weissUnten);
