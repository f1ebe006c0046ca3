// The square attack test and the static exchange evaluation.

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "model/board_detail.h"
#include "model/tiefe_brett.h"

using board_detail::inShield;
using board_detail::lowestSquare;
using board_detail::nearestBit;
using board_detail::pawnShieldWeight;
using board_detail::squareTables;

bool TTiefeBrett::FeldAngegriffen(bool seite, int feld) const {
    return isAttacked(seite, feld, occupancyOfBoard());
}

int TTiefeBrett::GegnerMaxWert(int feld) const {
    const std::array<uint64_t, 2> belegung = occupancyOfBoard();
    return exchangeGain(feld, belegung[0] | belegung[1]);
}

// Each line direction is looked at up to its first occupied square (none: the frame); only a
// piece of the side there can attack.
bool TTiefeBrett::isAttacked(bool seite, int feld, const std::array<uint64_t, 2>& belegung) const {
    if (!board_detail::onBoard(feld)) {
        return false;
    }
    const int sign = seite ? 1 : -1;
    const uint64_t besetzt = belegung[0] | belegung[1];
    const uint64_t eigene = belegung[seite ? 0 : 1];
    const int b = board_detail::bitOfSquare(feld);
    // Unrolled, so that each direction's step and scan order are constants.
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) {
        const uint64_t belegt = squareTables.ray[b][j] & besetzt;
        if (belegt == 0) {
            continue;
        }
        const uint64_t naechstes = nearestBit(belegt, j);
        if ((naechstes & eigene) == 0) {
            continue;
        }
        const int d = gc_AlleRichtungen[j];
        const int s = lowestSquare(naechstes);
        switch (Stellung[s] * sign) {
            case DAME:
                return true;
            case TURM:
                if (j < 4) {
                    return true;
                }
                break;
            case LAEUFER:
                if (j >= 4) {
                    return true;
                }
                break;
            case KOENIG:
                if (s == feld + d) {
                    return true;
                }
                break;
            case BAUER:
                // A top pawn attacks towards higher square numbers, so it stands on a lower one.
                if (j >= 4 && s == feld + d && (seite ? d < 0 : d > 0)) {
                    return true;
                }
                break;
            default:
                break;
        }
    }
    for (uint64_t m = squareTables.knight[b] & eigene; m != 0; m &= m - 1) {
        if (Stellung[lowestSquare(m)] == sign * SPRINGER) {
            return true;
        }
    }
    return false;
}

namespace {

// The attackers and defenders bearing on one square, grouped by direction: pieces behind each
// other on one line form one group in order of distance; every knight is a group of its own.
// Left uninitialised: only the entries and groups written so far are read.
struct Exchange {
    // A ray holds at most 7 squares, all rays from a square at most 27; 8 knights.
    static constexpr int MaxGroups = 16;
    static constexpr int MaxEntries = 27 + 8;
    std::array<int16_t, MaxEntries> codes;
    std::array<int, MaxGroups> front;  // index of the group's current front piece
    std::array<int, MaxGroups> end;    // one past the group's last piece
    int groups = 0;
    int entries = 0;

    // Closes the group of the entries from `start` on, when there are any.
    void closeGroup(int start) {
        if (entries > start) {
            front[groups] = start;
            end[groups] = entries;
            ++groups;
        }
    }
    // The group whose front piece belongs to the side and is the least valuable, the first of
    // equal ones; -1 when the side has no front piece.
    int leastFront(bool top) const {
        int chosen = -1;
        int chosenValue = 0;
        for (int g = 0; g < groups; ++g) {
            if (front[g] < end[g]) {
                const int code = codes[front[g]];
                if ((code > 0) == top && (chosen < 0 || std::abs(code) < chosenValue)) {
                    chosen = g;
                    chosenValue = std::abs(code);
                }
            }
        }
        return chosen;
    }
};

}  // namespace

int TTiefeBrett::exchangeGain(int feld, uint64_t besetzt) const {
    if (!board_detail::onBoard(feld)) {
        return 0;
    }
    const int w = pawnShieldWeight();
    const int t = Stellung[feld];
    const bool capturerTop = t < 0;
    const std::array<int, 7>& schildA = capturerTop ? SchildOben : SchildUnten;
    const std::array<int, 7>& schildB = capturerTop ? SchildUnten : SchildOben;
    const bool shieldPawn = std::abs(t) == BAUER && inShield(schildB, feld);
    int correction = 0;

    Exchange ex;
    const int b = board_detail::bitOfSquare(feld);
#pragma GCC unroll 8
    for (int j = 0; j < 8; ++j) {
        const int d = gc_AlleRichtungen[j];
        const bool diagonal = j >= 4;
        uint64_t belegt = squareTables.ray[b][j] & besetzt;
        if (belegt == 0) {
            continue;
        }
        // The first piece of the line: a king or a pawn bears only from the next square.
        uint64_t naechstes = nearestBit(belegt, j);
        int s = lowestSquare(naechstes);
        int code = Stellung[s];
        int art = std::abs(code);
        const bool first = s == feld + d;
        bool recorded;
        if (art == DAME || art == (diagonal ? LAEUFER : TURM)) {
            recorded = true;
        } else if (art == KOENIG) {
            recorded = first;
        } else if (art == BAUER) {
            recorded = diagonal && first && (code > 0 ? d < 0 : d > 0);
            if (recorded) {
                if (inShield(schildA, s)) {
                    correction = -(w / 2);
                }
                if (inShield(schildB, s)) {
                    correction = w / 2;
                }
            }
        } else {
            recorded = false;  // a knight, or a piece that does not bear on the square
        }
        if (!recorded) {
            continue;
        }
        const int start = ex.entries;
        ex.codes[ex.entries++] = static_cast<int16_t>(code);
        // Behind it, the line pieces of the direction in order of distance; past the last one
        // the frame.
        for (belegt &= ~naechstes; belegt != 0; belegt &= ~naechstes) {
            naechstes = nearestBit(belegt, j);
            s = lowestSquare(naechstes);
            code = Stellung[s];
            art = std::abs(code);
            if (art != DAME && art != (diagonal ? LAEUFER : TURM)) {
                break;
            }
            ex.codes[ex.entries++] = static_cast<int16_t>(code);
        }
        ex.closeGroup(start);
    }
    // Knights in increasing square order, as the knight steps are listed.
    for (uint64_t m = squareTables.knight[b] & besetzt; m != 0; m &= m - 1) {
        const int code = Stellung[lowestSquare(m)];
        if (std::abs(code) == SPRINGER) {
            const int start = ex.entries;
            ex.codes[ex.entries++] = static_cast<int16_t>(code);
            ex.closeGroup(start);
        }
    }

    // Swap-off: each side in turn takes with its least valuable front piece; the sum of what
    // was taken, counted for the capturing side, is the gain.
    bool topToMove = capturerTop;
    int current = t;
    int gain = 0;
    int chosen = ex.leastFront(topToMove);
    for (;;) {
        topToMove = !topToMove;
        if (chosen >= 0) {
            // The side that just moved took the current piece.
            if (topToMove == capturerTop) {
                gain -= std::abs(current);
            } else {
                gain += std::abs(current);
            }
            current = ex.codes[ex.front[chosen]];
            ++ex.front[chosen];
        } else {
            current = 0;
        }
        // The exchange goes on while the side now to take has a front piece.
        chosen = ex.leastFront(topToMove);
        if (chosen < 0) {
            break;
        }
    }

    gain = std::min(gain, std::abs(t));
    gain += correction;
    if (shieldPawn) {
        gain += w / 2;
    }
    return gain < 0 ? 0 : gain;
}
