#pragma once
// The board half of the engine object: its own position and move stack, making and taking back
// moves, the pseudo-legal move generator, the pawn shields, the square attack test and the static
// exchange evaluation. The search (engine/) derives from it.

#include <array>
#include <cstdint>

#include "model/board_detail.h"
#include "model/spieltypen.h"

// Deepest ply of a search line (plies are counted from 1 at the root).
constexpr int MaxHalbzuege = 20;

// Most moves one call of the generator can add, for any board contents.
// Every generated move reaches its to-square t from a direction d (one of the 8 line steps or the
// 8 knight steps). For a line step the mover is the first non-empty square seen from t against d
// (sliders, king steps, pawn pushes and double steps, pawn captures and castling all stop at the
// first piece), so each pair (t, d) gives at most one move; so does each knight pair (t, d).
// Pairs with both squares on the board: along rows and files 4 x 56, along diagonals 4 x 49,
// knight steps 336; that is 756. The en-passant routine adds at most 2 captures on its own,
// which could repeat a pair. Promotions are made once (to a queen).
constexpr int MaxZuegeProStellung = 4 * 56 + 4 * 49 + 336 + 2;

// One list per ply stands on the stack at a time, so a line of 20 plies needs 20 lists (a
// captures-only node does not recurse). The threat test's extra list stands above a node of
// ply MaxTiefe - 3 at most, that is 18 lists. The generator refuses loudly (std::length_error)
// rather than ever dropping a move. The object is about 250 KB: create it on the heap.
constexpr int ZugStapelGroesse = MaxHalbzuege * MaxZuegeProStellung;

// What the search notes per ply; the generator reads NurSchlagen of its ply.
struct HalbzugEintrag {
    int Von = 0;
    int Nach = 0;
    int Wert = 0;
    bool NurSchlagen = false;  // the node at this ply looks at captures only
};

class TTiefeBrett {
public:
    // The engine's own position; filled by the user before a search.
    ::Stellung Stellung{};
    // The move stack: one list per ply, appended at AnzahlZuege. Index -1 holds no move; its
    // status stands for the move that led to the root position.
    ZugStapel<ZugStapelGroesse> Zuege{};
    int AnzahlZuege = 0;
    bool WeissUnten = false;
    // The game's castling rights: the generator makes a castling move only for an open one.
    TTools::CastlingState Rochade{};
    int MaxTiefe = 0;
    int KoenigUnten = 0;               // square of the bottom (minus) king, 0 when none
    int KoenigOben = 0;                // square of the top (plus) king, 0 when none
    std::array<int, 7> SchildOben{};   // pawn-shield squares of the top king, ended by 0
    std::array<int, 7> SchildUnten{};  // the same for the bottom king
    // Plies 0 .. 20; entry 0 stays empty.
    std::array<HalbzugEintrag, MaxHalbzuege + 1> Halbzuege{};
    // Quiet moves of one generation call.
    std::array<ZugEintrag, MaxZuegeProStellung> RuhigeZuege{};

    // Makes move `index` of Zuege on Stellung and keeps the king squares. Promotions become a
    // queen: the engine always promotes to a queen.
    void ZugAusfuehren(int index);
    // Takes move `index` back; `geschlagen` is what stood on its to-square before the move
    // (0 for a move to an empty square and for en passant).
    void ZugZuruecknehmen(int index, int geschlagen);

    // Appends the moves of the side (true = top) at AnzahlZuege: captures, promotions and checking
    // moves first, then the quiet ones. `vorzugIndex` is the index of the move that led here
    // (-1 at the root); its status bit 0x0001 says the side is in check. `epFeld` is the square
    // of the opposing pawn that has just made a double step (0 for none). With `alleZuege` false
    // only captures and promotions are kept. `KoenigSchlagbar`: the side attacks the enemy king
    // (nothing is generated). `KeinAusweg`: in check and no move answers it.
    // Throws std::length_error when the stack has no room for a whole position's moves, and
    // std::out_of_range for a ply outside 0 .. 20.
    void GeneriereZuege(bool seite, int ply, int vorzugIndex, int epFeld, bool alleZuege,
                        bool& KoenigSchlagbar, bool& KeinAusweg);

    // Fills SchildOben and SchildUnten from Stellung and the king squares.
    void BerechneBauernschild();
    // Extra value of capturing the pawn on the square.
    int16_t BauernWert(int feld) const {
        const int bauer = Stellung[feld];
        const int reihe = feld / 10;
        if (bauer == BAUER) {
            if (reihe >= 6 && reihe <= 8) {
                return reihe == 6 ? 200 : reihe == 7 ? 600 : 1800;
            }
            return board_detail::inShield(SchildOben, feld)
                       ? static_cast<int16_t>(board_detail::pawnShieldWeight())
                       : 0;
        }
        if (bauer == -BAUER) {
            if (reihe >= 3 && reihe <= 5) {
                return reihe == 3 ? 1800 : reihe == 4 ? 600 : 200;
            }
            return board_detail::inShield(SchildUnten, feld)
                       ? static_cast<int16_t>(board_detail::pawnShieldWeight())
                       : 0;
        }
        return 0;
    }

    // Is the square attacked by the side (true = top, positive codes)? The square's own content
    // does not matter; a square off the board is never attacked.
    bool FeldAngegriffen(bool seite, int feld) const;
    // Static exchange on the square: what the opponent of the piece there wins (0 or more); for
    // an empty square the bottom side is the capturing side.
    int GegnerMaxWert(int feld) const;

protected:
    // The squares that hold a piece of the top side ([0], positive codes) and of the bottom side
    // ([1]) as masks of board_detail, kept by making and taking back moves. Users fill Stellung
    // directly, so every public entry that relies on them rebuilds them first.
    std::array<uint64_t, 2> occupancy{};
    // The squares that hold a pawn of either side, kept the same way.
    uint64_t pawnMask = 0;
    void rebuildOccupancy();
    uint64_t occupied() const { return occupancy[0] | occupancy[1]; }
    // The occupancy of Stellung as it stands.
    std::array<uint64_t, 2> occupancyOfBoard() const;

    // GeneriereZuege, FeldAngegriffen and GegnerMaxWert on the kept occupancy (`besetzt`: all
    // occupied squares).
    void generateMoves(bool seite, int ply, int vorzugIndex, int epFeld, bool alleZuege,
                       bool& KoenigSchlagbar, bool& KeinAusweg);
    bool isAttacked(bool seite, int feld, const std::array<uint64_t, 2>& belegung) const;
    int exchangeGain(int feld, uint64_t besetzt) const;

private:
    // State of one generation call, shared by its routines.
    static constexpr int MaxEvasions = 36;  // 27 line squares, 8 knight squares, the end mark
    bool genSide = false;
    int genPly = 0;
    bool genAllMoves = false;
    bool genCapturesOnlyPly = false;
    bool genInCheck = false;
    int genOwnKing = 0;
    int genEnemyKing = 0;
    int genSign = 1;  // +1 for the top side, -1 for the bottom side
    std::array<int, 7> genShield{};
    std::array<int, MaxEvasions> genEvasions{};
    int genQuietCount = 0;
    bool genNoEscape = false;

    void ZugHinzufuegen(int von, int nach, int wert, uint16_t status);
    void generateCaptures();
    // A quiet move (no capture, no promotion) matters only in a full generation, or in check
    // while no answer has been found yet (it clears KeinAusweg); otherwise it is skipped unseen.
    bool ruhigeZuegeNoetig() const { return genAllMoves || (genInCheck && genNoEscape); }
    bool PruefeSchachGebot(int von, int nach, uint16_t status);
    bool SchachNachZug(int von, int nach, int art) const;
    void SchachLinien();
    void ZuegeEnPassant(int epFeld);
    void ZuegeBauer(int feld);
    void ZuegeLinie(int feld, int erste, int letzte);
    void ZuegeSpringer(int feld);
    void ZuegeKoenig(int feld);
    void ZuegeRochade(int turmFeld);
    // Follows a write of `code` to the square.
    void setOccupancy(int feld, int code) {
        const uint64_t bit = board_detail::squareBit(feld);
        occupancy[0] = (occupancy[0] & ~bit) | (code > 0 ? bit : 0);
        occupancy[1] = (occupancy[1] & ~bit) | (code < 0 ? bit : 0);
        pawnMask = (pawnMask & ~bit) | (code == BAUER || code == -BAUER ? bit : 0);
    }
    // Follows writes of `codeA` to square a and `codeB` to square b.
    void setOccupancy2(int a, int codeA, int b, int codeB) {
        const uint64_t bitA = board_detail::squareBit(a);
        const uint64_t bitB = board_detail::squareBit(b);
        const uint64_t beide = ~(bitA | bitB);
        occupancy[0] = (occupancy[0] & beide) | (codeA > 0 ? bitA : 0) | (codeB > 0 ? bitB : 0);
        occupancy[1] = (occupancy[1] & beide) | (codeA < 0 ? bitA : 0) | (codeB < 0 ? bitB : 0);
        pawnMask = (pawnMask & beide) | (codeA == BAUER || codeA == -BAUER ? bitA : 0) |
                   (codeB == BAUER || codeB == -BAUER ? bitB : 0);
    }
    void SucheBauernschild(int koenig, int bauer, int ersteReihe, int letzteReihe,
                           std::array<int, 7>& schild) const;
};
