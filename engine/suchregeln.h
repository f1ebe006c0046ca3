#pragma once
// The small decision rules of the node search, kept apart so their boundaries can be tested.

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "engine/suchtypen.h"
#include "model/bewertungsgewichte.h"
#include "model/runden.h"

namespace search_rules {

// Distances from the root at which the table is probed and filled.
inline bool tableDistance(int callerPly, int maxTiefe) {
    return callerPly == 3 || callerPly == 4 || (callerPly == 5 && maxTiefe >= 8);
}

enum class ChildKind {
    Full,
    CapturesLastPly,  // the last ply of every line
    CapturesCut,      // two quiet plies in a row under the optimise rule
};

// What the node after a move at ply p is. halbzugP and halbzugVorher are the Halbzuege values
// of plies p and p - 1 (gain plus check and threat marks).
inline ChildKind childKind(int p, int maxTiefe, bool optimiere, int halbzugP, int halbzugVorher) {
    if (p >= maxTiefe - 1) {
        return ChildKind::CapturesLastPly;
    }
    if (optimiere && p >= 3 && halbzugP == 0 && halbzugVorher == 0) {
        return ChildKind::CapturesCut;
    }
    return ChildKind::Full;
}

// The line through plies p - 2 .. p lost the side that moved at p - 2 more than two pawns.
inline bool senselessLine(bool optimiere, int p, int halbzugVorVorher, int best, int halbzugVorher) {
    return optimiere && p >= 4 && halbzugVorVorher + best - halbzugVorher < -1200;
}

// The node value below which the senseless-line test fires: senselessLine holds exactly when
// best < senselessThreshold(...).
inline int senselessThreshold(int halbzugVorVorher, int halbzugVorher) {
    return -1200 - halbzugVorVorher + halbzugVorher;
}

// The bounded search. A node below ply 4 is searched with an open window; from there on a
// child is searched only as far as its parent needs: within (alpha, beta) exactly, outside it
// only as a bound. Values beyond +-15000 are kept out of windows (the scoring of mate values
// does not follow gain minus reply), so any bound beyond them becomes infinite.
constexpr int WindowInfinity = 1000000;
constexpr int WindowLimit = 15000;

struct Window {
    int alpha = -WindowInfinity;
    int beta = WindowInfinity;
    bool operator==(const Window&) const = default;
};

// What a node's value says about its true value.
enum class Bound : uint8_t {
    Exact,
    Upper,  // the true value is at most this
    Lower,  // the true value is at least this
};

// The window a bounded node at ply 4 or deeper searches with: the caller's window kept within
// +-15000 or infinite, and widened so that it holds the senseless threshold t between its
// bounds (alpha < t <= beta): then a value outside the window still decides the test.
inline Window nodeWindow(Window w, bool senselessTest, int t) {
    w.alpha = std::min(w.alpha, WindowLimit);
    w.beta = std::max(w.beta, -WindowLimit);
    if (senselessTest) {
        w.alpha = std::min(w.alpha, t - 1);
        w.beta = std::max(w.beta, t);
    }
    if (w.alpha < -WindowLimit) {
        w.alpha = -WindowInfinity;
    }
    if (w.beta > WindowLimit) {
        w.beta = WindowInfinity;
    }
    return w;
}

// The window of a child after a move with this gain, when the parent needs its own value only
// within (alpha, beta) and already holds best.
inline Window childWindow(int gain, Window w, int best) {
    return Window{gain - w.beta, gain - std::max(w.alpha, best)};
}

// The range of the scores a move with this gain can have when the reply (the child's value) lies
// in [lo, hi], at a ply without tactical terms, for a legal move that does not stalemate. The
// score is gain - reply in 16 bits, but -(reply + 1) for a reply of -18000 or below (a mate one
// move further) and -reply for one of 18000 or above; each piece falls with the reply.
struct ScoreRange {
    int lo = 0;
    int hi = 0;
};
inline ScoreRange scoreRange(int gain, int lo, int hi) {
    ScoreRange r{INT_MAX, INT_MIN};
    const auto take = [&r](int a, int b) {
        r.lo = std::min(r.lo, a);
        r.hi = std::max(r.hi, b);
    };
    if (lo <= -WERT_MATTGRENZE) {
        take(-(std::min(hi, -WERT_MATTGRENZE) + 1), -(lo + 1));
    }
    const int a = std::max(lo, -WERT_MATTGRENZE + 1);
    const int b = std::min(hi, WERT_MATTGRENZE - 1);
    if (a <= b) {
        if (gain - b < INT16_MIN || gain - a > INT16_MAX) {
            return ScoreRange{INT16_MIN, INT16_MAX};  // 16-bit wrap: nothing is known
        }
        take(gain - b, gain - a);
    }
    if (hi >= WERT_MATTGRENZE) {
        take(-hi, -std::max(lo, WERT_MATTGRENZE));
    }
    return r;
}

// The replies a child's value and bound allow.
inline ScoreRange replyRange(int wert, Bound bound) {
    switch (bound) {
        case Bound::Upper:
            return ScoreRange{INT16_MIN, wert};
        case Bound::Lower:
            return ScoreRange{wert, INT16_MAX};
        case Bound::Exact:
            break;
    }
    return ScoreRange{wert, wert};
}

// The value of a move that stalemates the opponent, for the side that made it.
inline int stalemateValue(bool obenZieht, int materialUnten, int materialOben, int materialbilanz) {
    if (obenZieht) {
        return (materialUnten < 7204 || materialbilanz > 3000) ? -WERT_PATT : WERT_PATT;
    }
    return (materialOben < 7204 || materialbilanz < 3000) ? -WERT_PATT : WERT_PATT;
}

// Growth of a capture's or promotion's gain at plies 1 and 2, in 16-bit arithmetic.
inline int16_t captureBonus(int16_t wert) {
    return static_cast<int16_t>(wert + wert / 32 + 200);
}

// Pressure on the replies by the best of the bad replies' values (weights 26 to 29).
inline int replyPressure(int besterSchlechter) {
    if (besterSchlechter < -3600) {
        return Gewicht(29);
    }
    if (besterSchlechter < -2400) {
        return Gewicht(28);
    }
    if (besterSchlechter < -1200) {
        return Gewicht(27);
    }
    if (besterSchlechter < -300) {
        return Gewicht(26);
    }
    return 0;
}

// Share of good replies in percent; fewer than 11 scored moves count as 20.
inline int goodShare(int gute, int alle) {
    if (alle < 11) {
        return 20;
    }
    return roundHalfEven(static_cast<long double>(gute) / alle * 100);
}

// Threat level by the smallest exposure of the unsafe moves.
inline int threatLevel(int kleinsteGefahr) {
    if (kleinsteGefahr > 3600) {
        return Gewicht(29);
    }
    if (kleinsteGefahr > 2400) {
        return Gewicht(28);
    }
    if (kleinsteGefahr > 1200) {
        return Gewicht(27);
    }
    if (kleinsteGefahr > 300) {
        return Gewicht(26);
    }
    return 0;
}

}  // namespace search_rules
