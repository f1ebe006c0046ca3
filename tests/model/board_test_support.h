#pragma once
// Helpers for the board engine tests: positions from a FEN placement, the castling globals,
// generation into a plain list, the mirror image and a legality filter.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/spielzuege.h"
#include "model/tiefe_brett.h"

namespace board_test {

inline Stellung emptyBoard() {
    Stellung s;
    s.Feld.fill(RAND);
    for (int sq = 21; sq <= 98; ++sq) {
        if (istBrettFeld(sq)) {
            s[sq] = LEER;
        }
    }
    return s;
}

// Display square of a square name with white at the bottom ("a1" = 91), turned: 119 - square.
inline int square(const char* name, bool weissUnten = true) {
    const int s = (name[0] - 'a' + 1) + 10 * (10 - (name[1] - '0'));
    return weissUnten ? s : 119 - s;
}

// The placement field of a FEN; the side at the bottom has negative codes.
inline Stellung fromFen(const std::string& placement, bool weissUnten = true) {
    Stellung s = emptyBoard();
    int rank = 8;
    int file = 1;
    for (char c : placement) {
        if (c == ' ') {
            break;
        }
        if (c == '/') {
            --rank;
            file = 1;
            continue;
        }
        if (c >= '1' && c <= '8') {
            file += c - '0';
            continue;
        }
        const bool white = c >= 'A' && c <= 'Z';
        int code = 0;
        switch (c | 0x20) {
            case 'p':
                code = BAUER;
                break;
            case 'n':
                code = SPRINGER;
                break;
            case 'b':
                code = LAEUFER;
                break;
            case 'r':
                code = TURM;
                break;
            case 'q':
                code = DAME;
                break;
            case 'k':
                code = KOENIG;
                break;
        }
        const int sq = file + 10 * (10 - rank);
        s[weissUnten ? sq : 119 - sq] = white == weissUnten ? -code : code;
        ++file;
    }
    return s;
}

// The turned and negated image: square s -> 119 - s, code p -> -p.
inline Stellung mirrored(const Stellung& s) {
    Stellung m;
    m.Feld.fill(RAND);
    for (int sq = 0; sq < 120; ++sq) {
        m[119 - sq] = s[sq] == RAND ? RAND : -s[sq];
    }
    return m;
}

inline void findKings(TTiefeBrett& t) {
    t.KoenigOben = 0;
    t.KoenigUnten = 0;
    for (int sq = 21; sq <= 98; ++sq) {
        if (t.Stellung[sq] == KOENIG) {
            t.KoenigOben = sq;
        } else if (t.Stellung[sq] == -KOENIG) {
            t.KoenigUnten = sq;
        }
    }
}

inline std::unique_ptr<TTiefeBrett> engineFor(const Stellung& s, bool weissUnten, int maxTiefe = 4) {
    auto t = std::make_unique<TTiefeBrett>();
    t->Stellung = s;
    t->WeissUnten = weissUnten;
    t->MaxTiefe = maxTiefe;
    findKings(*t);
    return t;
}

// Sets the four castling globals for the life of the object.
struct CastlingRights {
    bool saved[4];
    CastlingRights(bool posG, bool posK, bool negG, bool negK) {
        saved[0] = gv_rochade_posG_offen;
        saved[1] = gv_rochade_posK_offen;
        saved[2] = gv_rochade_negG_offen;
        saved[3] = gv_rochade_negK_offen;
        gv_rochade_posG_offen = posG;
        gv_rochade_posK_offen = posK;
        gv_rochade_negG_offen = negG;
        gv_rochade_negK_offen = negK;
    }
    ~CastlingRights() {
        gv_rochade_posG_offen = saved[0];
        gv_rochade_posK_offen = saved[1];
        gv_rochade_negG_offen = saved[2];
        gv_rochade_negK_offen = saved[3];
    }
    CastlingRights(const CastlingRights&) = delete;
    CastlingRights& operator=(const CastlingRights&) = delete;
};

struct Generated {
    std::vector<ZugEintrag> moves;
    bool koenigSchlagbar = false;
    bool keinAusweg = false;
};

// Generates the root list of a position as the search start does: the leading record carries
// the check flag.
inline Generated generate(TTiefeBrett& t, bool seite, bool imSchach, int ep = 0, bool alle = true,
                          int ply = 1) {
    t.AnzahlZuege = 0;
    t.Zuege[-1].Status = imSchach ? ST_SCHACH : 0;
    t.Rochade = TTools::castlingStateOfGame();
    Generated g;
    t.GeneriereZuege(seite, ply, -1, ep, alle, g.koenigSchlagbar, g.keinAusweg);
    for (int i = 0; i < t.AnzahlZuege; ++i) {
        g.moves.push_back(t.Zuege[i]);
    }
    return g;
}

// The generated moves that do not leave the own king attacked.
inline std::vector<ZugEintrag> legalMoves(TTiefeBrett& t, bool seite, const Generated& g) {
    std::vector<ZugEintrag> legal;
    for (int i = 0; i < static_cast<int>(g.moves.size()); ++i) {
        const int geschlagen = t.Stellung[t.Zuege[i].Nach];
        t.ZugAusfuehren(i);
        const int koenig = seite ? t.KoenigOben : t.KoenigUnten;
        if (!t.FeldAngegriffen(!seite, koenig)) {
            legal.push_back(t.Zuege[i]);
        }
        t.ZugZuruecknehmen(i, geschlagen);
    }
    return legal;
}

using Zug = std::tuple<int, int, int>;  // from, to, status

inline std::set<Zug> asSet(const std::vector<ZugEintrag>& moves) {
    std::set<Zug> s;
    for (const ZugEintrag& z : moves) {
        s.insert({z.Von, z.Nach, z.Status});
    }
    return s;
}

// The position and its turned, negated image (castling rights of the two sides swapped) give
// the same moves, mirrored, with the same status; values may differ (pawn-shield rows).
inline void expectMirrorSymmetric(const Stellung& s, bool weissUnten, bool oben, bool imSchach, int ep,
                                  const bool rechte[4], const std::string& name) {
    for (bool alle : {true, false}) {
        if (!alle && imSchach) {
            continue;  // the captures-only check filter depends on the generation order
        }
        Generated a;
        Generated b;
        {
            CastlingRights r(rechte[0], rechte[1], rechte[2], rechte[3]);
            auto t = engineFor(s, weissUnten);
            a = generate(*t, oben, imSchach, ep, alle);
        }
        {
            CastlingRights r(rechte[2], rechte[3], rechte[0], rechte[1]);
            auto t = engineFor(mirrored(s), !weissUnten);
            b = generate(*t, !oben, imSchach, ep ? 119 - ep : 0, alle);
        }
        std::set<Zug> gespiegelt;
        for (const ZugEintrag& z : b.moves) {
            gespiegelt.insert({119 - z.Von, 119 - z.Nach, z.Status});
        }
        EXPECT_EQ(asSet(a.moves), gespiegelt) << name << " all " << alle;
        EXPECT_EQ(a.moves.size(), b.moves.size()) << name;
        EXPECT_EQ(a.keinAusweg, b.keinAusweg) << name;
        EXPECT_EQ(a.koenigSchlagbar, b.koenigSchlagbar) << name;
    }
}

}  // namespace board_test
