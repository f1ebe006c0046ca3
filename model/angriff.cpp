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
struct Exchange {
    // A ray holds at most 7 squares, all rays from a square at most 27; 8 knights.
    static constexpr int MaxGroups = 16;
    static constexpr int MaxEntries = 27 + 8;
    std::array<int16_t, MaxEntries> codes{};
    std::array<int, MaxGroups> front{};  // index of the group's current front piece
    std::array<int, MaxGroups> end{};    // one past the group's last piece
    int groups = 0;
    int entries = 0;

    void openGroup() { front[groups] = end[groups] = entries; }
    void add(int code) { codes[entries++] = static_cast<int16_t>(code); }
    void closeGroup() {
        end[groups] = entries;
        if (entries > front[groups]) {
            ++groups;
        }
    }
    bool hasFront(int g) const { return front[g] < end[g]; }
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
        ex.openGroup();
        for (int s = feld + d;; s += d) {
            const int code = Stellung[s];
            if (code == LEER) {
                continue;
            }
            if (code == RAND) {
                break;
            }
            const int kind = std::abs(code);
            const bool first = s == feld + d;
            bool recorded = false;
            if (kind == DAME || (kind == TURM && j < 4) || (kind == LAEUFER && j >= 4) ||
                (kind == KOENIG && first)) {
                recorded = true;
            } else if (kind == BAUER && j >= 4 && first && (code > 0 ? d < 0 : d > 0)) {
                recorded = true;
                if (inShield(schildA, s)) {
                    correction = -(w / 2);
                }
                if (inShield(schildB, s)) {
                    correction = w / 2;
                }
            }
            if (!recorded) {
                break;  // a knight or a piece that does not bear on the square
            }
            ex.add(code);
        }
        ex.closeGroup();
    }
    for (int k = 8; k < 16; ++k) {
        const int code = Stellung[feld + gc_AlleRichtungen[k]];
        if (std::abs(code) == SPRINGER) {
            ex.openGroup();
            ex.add(code);
            ex.closeGroup();
        }
    }

    // Swap-off: each side in turn takes with its least valuable front piece; the sum of what
    // was taken, counted for the capturing side, is the gain.
    bool topToMove = capturerTop;
    int current = t;
    int gain = 0;
    bool goOn = true;
    while (goOn) {
        int chosen = -1;
        int chosenValue = 0;
        for (int g = 0; g < ex.groups; ++g) {
            if (!ex.hasFront(g)) {
                continue;
            }
            const int code = ex.codes[ex.front[g]];
            if ((code > 0) == topToMove && (chosen < 0 || std::abs(code) < chosenValue)) {
                chosen = g;
                chosenValue = std::abs(code);
            }
        }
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
        goOn = false;
        for (int g = 0; g < ex.groups && !goOn; ++g) {
            goOn = ex.hasFront(g) && (ex.codes[ex.front[g]] > 0) == topToMove;
        }
    }

    gain = std::min(gain, std::abs(t));
    gain += correction;
    if (shieldPawn) {
        gain += w / 2;
    }
    return gain < 0 ? 0 : gain;
}
