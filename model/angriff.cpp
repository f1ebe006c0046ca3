// The square attack test and the static exchange evaluation.

#include <algorithm>
#include <cstdlib>

#include "model/board_detail.h"
#include "model/tiefe_brett.h"

using board_detail::inShield;
using board_detail::pawnShieldWeight;

bool TTiefeBrett::FeldAngegriffen(bool seite, int feld) const {
    if (!istBrettFeld(feld)) {
        return false;
    }
    const int sign = seite ? 1 : -1;
    for (int j = 0; j < 8; ++j) {
        const int d = gc_AlleRichtungen[j];
        int s = feld + d;
        while (Stellung[s] == LEER) {
            s += d;
        }
        const int code = Stellung[s];
        if (code == RAND || (code > 0) != seite) {
            continue;
        }
        switch (code * sign) {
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
    for (int k = 8; k < 16; ++k) {
        if (Stellung[feld + gc_AlleRichtungen[k]] == sign * SPRINGER) {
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

int TTiefeBrett::GegnerMaxWert(int feld) const {
    if (!istBrettFeld(feld)) {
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
    for (int j = 0; j < 8; ++j) {
        const int d = gc_AlleRichtungen[j];
        const bool diagonal = j >= 4;
        const int start = ex.entries;
        int s = feld + d;
        while (Stellung[s] == LEER) {
            s += d;
        }
        bool first = s == feld + d;
        for (;;) {
            const int code = Stellung[s];
            bool recorded = false;
            switch (std::abs(code)) {
                case DAME:
                    recorded = true;
                    break;
                case TURM:
                    recorded = !diagonal;
                    break;
                case LAEUFER:
                    recorded = diagonal;
                    break;
                case KOENIG:
                    recorded = first;
                    break;
                case BAUER:
                    recorded = diagonal && first && (code > 0 ? d < 0 : d > 0);
                    if (recorded) {
                        if (inShield(schildA, s)) {
                            correction = -(w / 2);
                        }
                        if (inShield(schildB, s)) {
                            correction = w / 2;
                        }
                    }
                    break;
                default:
                    break;  // the frame, a knight, or a piece that does not bear on the square
            }
            if (!recorded) {
                break;
            }
            ex.codes[ex.entries++] = static_cast<int16_t>(code);
            first = false;
            s += d;
            while (Stellung[s] == LEER) {
                s += d;
            }
        }
        ex.closeGroup(start);
    }
    for (int k = 8; k < 16; ++k) {
        const int code = Stellung[feld + gc_AlleRichtungen[k]];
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
