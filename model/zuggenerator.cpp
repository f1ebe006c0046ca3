// The pseudo-legal move generator. Moves that do not answer a check are dropped by a line test;
// pins and king steps along a checking line are left to the search.

#include <array>
#include <bit>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "model/board_detail.h"
#include "model/tiefe_brett.h"

using board_detail::inShield;
using board_detail::pawnShieldWeight;

namespace {

// What a pawn's row gives its moves: the base value, the status and whether it may double step.
struct PawnRow {
    int basis = 0;
    uint16_t status = 0;
    bool doppelschritt = false;
};

// By side (0: top, moving towards higher rows; 1: bottom) and row.
constexpr std::array<std::array<PawnRow, 10>, 2> pawnRows = [] {
    std::array<std::array<PawnRow, 10>, 2> t{};
    t[0][3].doppelschritt = true;
    t[0][6].basis = 100;
    t[0][7].basis = 200;
    t[0][8] = {4801, ST_WANDLUNG, false};
    t[1][8].doppelschritt = true;
    t[1][5].basis = 100;
    t[1][4].basis = 200;
    t[1][3] = {4801, ST_WANDLUNG, false};
    return t;
}();

}  // namespace

void TTiefeBrett::GeneriereZuege(bool seite, int ply, int vorzugIndex, int epFeld, bool alleZuege,
                                 bool& KoenigSchlagbar, bool& KeinAusweg) {
    rebuildOccupancy();
    generateMoves(seite, ply, vorzugIndex, epFeld, alleZuege, KoenigSchlagbar, KeinAusweg);
}

void TTiefeBrett::generateMoves(bool seite, int ply, int vorzugIndex, int epFeld, bool alleZuege,
                                bool& KoenigSchlagbar, bool& KeinAusweg) {
    KoenigSchlagbar = false;
    KeinAusweg = false;
    if (ply < 0 || ply > MaxHalbzuege) {
        throw std::out_of_range("TTiefe.GeneriereZuege: ply " + std::to_string(ply));
    }
    if (vorzugIndex < -1 || vorzugIndex >= ZugStapelGroesse) {
        throw std::out_of_range("TTiefe.GeneriereZuege: move index " + std::to_string(vorzugIndex));
    }
    // Room for the most moves one position can have, so no move is ever dropped.
    if (AnzahlZuege < 0 || AnzahlZuege > ZugStapelGroesse - MaxZuegeProStellung) {
        throw std::length_error("TTiefe.GeneriereZuege: move stack full at " + std::to_string(AnzahlZuege));
    }

    genSide = seite;
    genSign = seite ? 1 : -1;
    genPly = ply;
    genAllMoves = alleZuege;
    genCapturesOnlyPly = Halbzuege[ply].NurSchlagen;
    genOwnKing = seite ? KoenigOben : KoenigUnten;
    genEnemyKing = seite ? KoenigUnten : KoenigOben;
    genQuietCount = 0;
    genNoEscape = false;

    if (isAttacked(seite, genEnemyKing, occupancy)) {
        KoenigSchlagbar = true;
        return;
    }
    if (!genCapturesOnlyPly) {
        BerechneBauernschild();
        genShield = seite ? SchildOben : SchildUnten;
    }
    genInCheck = (Zuege[vorzugIndex].Status & ST_SCHACH) != 0;
    if (genInCheck) {
        genNoEscape = true;
        SchachLinien();
    }
    if (!genAllMoves && !genInCheck) {
        // En passant has an empty to-square: in captures-only mode it is never kept.
        generateCaptures();
        return;
    }
    if (epFeld > 0) {
        ZuegeEnPassant(epFeld);
    }

    // The side's pieces in increasing square order.
    for (uint64_t eigene = occupancy[seite ? 0 : 1]; eigene != 0; eigene &= eigene - 1) {
        const int feld = board_detail::lowestSquare(eigene);
        switch (Stellung[feld] * genSign) {
            case BAUER:
                ZuegeBauer(feld);
                break;
            case SPRINGER:
                ZuegeSpringer(feld);
                break;
            case LAEUFER:
                ZuegeLinie(feld, 4, 7);
                break;
            case TURM:
                ZuegeLinie(feld, 0, 3);
                if (genAllMoves && genPly < MaxTiefe && !genInCheck) {
                    ZuegeRochade(feld);
                }
                break;
            case DAME:
                ZuegeLinie(feld, 0, 7);
                break;
            case KOENIG:
                ZuegeKoenig(feld);
                break;
            default:
                break;
        }
    }

    for (int i = 0; i < genQuietCount; ++i) {
        const ZugEintrag& ruhig = RuhigeZuege[i];
        ZugEintrag& zug = Zuege[AnzahlZuege++];
        zug.Von = ruhig.Von;
        zug.Nach = ruhig.Nach;
        zug.Wert = ruhig.Wert;
        zug.Status = ruhig.Status;
    }
    KeinAusweg = genNoEscape;
}

// Captures and promotions of a side not in check, in the order of the full generation: the
// pieces by square, each piece's targets in its step order. Without a check filter and a check
// test, ZugHinzufuegen would keep exactly these moves with these values.
void TTiefeBrett::generateCaptures() {
    using board_detail::squareTables;
    const int own = genSide ? 0 : 1;
    const uint64_t gegner = occupancy[1 - own];
    const uint64_t besetzt = occupied();
    const int richtung = genSide ? 10 : -10;
    uint64_t shieldMask = 0;
    if (!genCapturesOnlyPly) {
        for (int i = 0; i < 6 && genShield[i] != 0; ++i) {
            shieldMask |= board_detail::squareBit(genShield[i]);
        }
    }
    int n = AnzahlZuege;
    const auto add = [&](int von, int nach, int wert, uint16_t status) __attribute__((always_inline)) {
        if (std::abs(Stellung[nach]) == BAUER) {
            wert += BauernWert(nach);
        }
        ZugEintrag& zug = Zuege[n++];
        zug.Von = static_cast<int16_t>(von);
        zug.Nach = static_cast<int16_t>(nach);
        zug.Wert = static_cast<int16_t>(wert);
        zug.Status = status;
    };
    const auto line = [&](int b, int feld, int erste, int letzte) __attribute__((always_inline)) {
        const std::array<uint64_t, 8>& strahlen = squareTables.ray[b];
        // Unrolled, so that each direction's scan order is a constant.
#pragma GCC unroll 8
        for (int i = erste; i <= letzte; ++i) {
            const uint64_t belegt = strahlen[i] & besetzt;
            if (belegt == 0) {
                continue;
            }
            const uint64_t naechstes = board_detail::nearestBit(belegt, i);
            if ((naechstes & gegner) != 0) {
                const int s = board_detail::lowestSquare(naechstes);
                add(feld, s, std::abs(Stellung[s]), 0);
            }
        }
    };
    // The pawns that can capture or promote; the others add nothing. Bit b is column (b & 7) + 1
    // of row (b >> 3) + 2, so a top pawn captures on bits b + 7 and b + 9, a bottom one on
    // b - 7 and b - 9.
    constexpr uint64_t ersteSpalte = 0x0101010101010101;
    constexpr uint64_t letzteSpalte = ersteSpalte << 7;
    const uint64_t ruhigeBauern =
        genSide
            ? pawnMask & occupancy[0] &
                  ~(((gegner >> 7) & ~ersteSpalte) | ((gegner >> 9) & ~letzteSpalte) | 0x00FF000000000000)
            : pawnMask & occupancy[1] &
                  ~(((gegner << 7) & ~letzteSpalte) | ((gegner << 9) & ~ersteSpalte) | 0x000000000000FF00);
    for (uint64_t eigene = occupancy[own] & ~ruhigeBauern; eigene != 0; eigene &= eigene - 1) {
        const int b = std::countr_zero(eigene);
        const int feld = board_detail::squareOfBitTable[b];
        const int art = Stellung[feld] * genSign;
        if (art == BAUER) {
            uint64_t ziele = squareTables.pawnCapture[own][b] & gegner;
            const PawnRow& reihe = pawnRows[own][(b >> 3) + 2];  // the row of the square
            const int basis = genPly > 2 ? reihe.basis / 2 : reihe.basis;
            if (reihe.status != 0 && Stellung[feld + richtung] == LEER) {
                add(feld, feld + richtung, basis, reihe.status);
            }
            int abzug = 0;
            if ((shieldMask & (uint64_t{1} << b)) != 0) {
                abzug = genPly <= 1 ? pawnShieldWeight() : pawnShieldWeight() / 2;
            }
            // The higher square first.
            while (ziele != 0) {
                const uint64_t bit = board_detail::highestBit(ziele);
                ziele &= ~bit;
                const int nach = board_detail::lowestSquare(bit);
                add(feld, nach, std::abs(Stellung[nach]) + basis - abzug, reihe.status);
            }
            continue;
        }
        switch (art) {
            case SPRINGER:
                for (uint64_t ziele = squareTables.knight[b] & gegner; ziele != 0; ziele &= ziele - 1) {
                    const int s = board_detail::lowestSquare(ziele);
                    add(feld, s, std::abs(Stellung[s]), 0);
                }
                break;
            case LAEUFER:
                if ((squareTables.lines[1][b] & gegner) != 0) {
                    line(b, feld, 4, 7);
                }
                break;
            case TURM:
                if ((squareTables.lines[0][b] & gegner) != 0) {
                    line(b, feld, 0, 3);
                }
                break;
            case DAME:
                if (((squareTables.lines[0][b] | squareTables.lines[1][b]) & gegner) != 0) {
                    line(b, feld, 0, 7);
                }
                break;
            case KOENIG:
                if ((squareTables.king[b] & gegner) != 0) {
                    for (int schritt : gc_Richtungen) {
                        const int s = feld + schritt;
                        if ((board_detail::squareBit(s) & gegner) != 0) {
                            add(feld, s, std::abs(Stellung[s]), 0);
                        }
                    }
                }
                break;
            default:
                break;
        }
    }
    AnzahlZuege = n;
}

// The single entry of every generated move: check filter, check test, then the list (captures,
// promotions, checks) or the quiet buffer.
__attribute__((always_inline)) inline void TTiefeBrett::ZugHinzufuegen(int von, int nach, int wert,
                                                                       uint16_t status) {
    if (genInCheck && (genAllMoves || genNoEscape || Stellung[nach] != LEER)) {
        bool antwort;
        if (von == genOwnKing) {
            antwort = !isAttacked(!genSide, nach, occupancy);
        } else {
            antwort = false;
            for (int i = 0; genEvasions[i] != 0; ++i) {
                if (genEvasions[i] == nach) {
                    antwort = true;
                    break;
                }
            }
            // En passant that takes the checking pawn.
            if (!antwort && status == ST_EN_PASSANT) {
                antwort = genSide ? (genOwnKing == nach - 19 || genOwnKing == nach - 21)
                                  : (genOwnKing == nach + 19 || genOwnKing == nach + 21);
            }
        }
        if (!antwort) {
            return;
        }
        genNoEscape = false;
    }
    if (genAllMoves && genPly <= MaxTiefe - 1 && PruefeSchachGebot(von, nach, status)) {
        status |= ST_SCHACH;
    }
    const int ziel = Stellung[nach];
    ZugEintrag* zug;
    if (ziel != LEER || (status & (ST_WANDLUNG | ST_SCHACH)) != 0) {
        if (std::abs(ziel) == BAUER) {
            wert += BauernWert(nach);
        }
        zug = &Zuege[AnzahlZuege++];
    } else if (genAllMoves) {
        zug = &RuhigeZuege[genQuietCount++];
    } else {
        return;
    }
    zug->Von = static_cast<int16_t>(von);
    zug->Nach = static_cast<int16_t>(nach);
    zug->Wert = static_cast<int16_t>(wert);
    zug->Status = status;
}

// Does the move give check? A promotion is tested as a queen; an en-passant pawn stays on the
// board; a castling rook already stands on its new square.
bool TTiefeBrett::PruefeSchachGebot(int von, int nach, uint16_t status) {
    if (status & ST_ROCHADE) {
        // Castling moves the rook too: the whole attack test, on the board as it stands then.
        const int stueck = Stellung[von];
        const int ziel = Stellung[nach];
        Stellung[nach] = stueck;
        Stellung[von] = LEER;
        const bool schach = FeldAngegriffen(genSide, genEnemyKing);
        Stellung[von] = stueck;
        Stellung[nach] = ziel;
        return schach;
    }
    const int art = (status & ST_WANDLUNG) ? DAME : std::abs(Stellung[von]);
    return SchachNachZug(von, nach, art);
}

// The attack test of the enemy king after the move of a piece of kind `art`, on the board as it
// would stand after it. The generator starts only when no piece of the side attacks that king,
// so only the moved piece and a line opened through its from-square can attack it then.
bool TTiefeBrett::SchachNachZug(int von, int nach, int art) const {
    using board_detail::squareTables;
    const int k = genEnemyKing;
    if (!board_detail::onBoard(k)) {
        return false;
    }
    const int kb = board_detail::bitOfSquare(k);
    const int nb = board_detail::bitOfSquare(nach);
    const uint64_t koenig = uint64_t{1} << kb;
    // The occupied squares after the move.
    const uint64_t danach = (occupied() & ~board_detail::squareBit(von)) | (uint64_t{1} << nb);
    switch (art) {
        case SPRINGER:
            if ((squareTables.knight[nb] & koenig) != 0) {
                return true;
            }
            break;
        case BAUER:
            if ((squareTables.pawnCapture[genSide ? 0 : 1][nb] & koenig) != 0) {
                return true;
            }
            break;
        case KOENIG:
            // Only a move next to the other king, which the search then finds illegal.
            if ((squareTables.king[nb] & koenig) != 0) {
                return true;
            }
            break;
        default: {
            const int j = squareTables.direction[nb][kb];
            // The squares between: the ray towards the king short of the king's own ray.
            if (j >= 0 && (art == DAME || (art == TURM) == (j < 4)) &&
                (squareTables.ray[nb][j] & ~squareTables.ray[kb][j] & ~koenig & danach) == 0) {
                return true;
            }
            break;
        }
    }
    // A line of the king through the from-square, now open up to the first piece beyond it.
    const int j = squareTables.direction[kb][board_detail::bitOfSquare(von)];
    if (j < 0) {
        return false;
    }
    const uint64_t belegt = squareTables.ray[kb][j] & danach;
    if (belegt == 0) {
        return false;
    }
    const int s = board_detail::nearestSquare(belegt, j);
    if (s == nach) {
        return false;  // the moved piece itself, tested above
    }
    const int code = Stellung[s];
    if ((code > 0) != genSide) {
        return false;
    }
    const int entdeckt = code * genSign;
    return entdeckt == DAME || (entdeckt == TURM && j < 4) || (entdeckt == LAEUFER && j >= 4);
}

// The squares on which a move answers the check: each checking line piece with the squares
// between it and the own king, a checking pawn, checking knights. At most 27 line squares and
// 8 knight squares, so the list cannot overflow.
void TTiefeBrett::SchachLinien() {
    int n = 0;
    const int koenig = genOwnKing;
    if (board_detail::onBoard(koenig)) {
        for (int j = 0; j < 8; ++j) {
            const int d = gc_AlleRichtungen[j];
            int s = koenig + d;
            while (Stellung[s] == LEER) {
                s += d;
            }
            const int code = Stellung[s];
            if (code == RAND || (code > 0) == genSide) {
                continue;
            }
            const int art = std::abs(code);
            if (art == DAME || (art == TURM && j < 4) || (art == LAEUFER && j >= 4)) {
                for (int q = s; q != koenig; q -= d) {
                    genEvasions[n++] = q;
                }
            } else if (art == BAUER && j >= 4 && s == koenig + d && (genSide ? d > 0 : d < 0)) {
                genEvasions[n++] = s;
            }
        }
        for (int k = 8; k < 16; ++k) {
            const int s = koenig + gc_AlleRichtungen[k];
            if (Stellung[s] == -genSign * SPRINGER) {
                genEvasions[n++] = s;
            }
        }
    }
    genEvasions[n] = 0;
}

void TTiefeBrett::ZuegeEnPassant(int epFeld) {
    const int nach = genSide ? epFeld + 10 : epFeld - 10;
    if (!board_detail::onBoard(epFeld) || !board_detail::onBoard(nach)) {
        return;
    }
    for (int von : {epFeld + 1, epFeld - 1}) {
        if (Stellung[von] == genSign * BAUER) {
            ZugHinzufuegen(von, nach, 700, ST_EN_PASSANT);
        }
    }
}

void TTiefeBrett::ZuegeBauer(int feld) {
    const int richtung = genSide ? 10 : -10;
    const PawnRow& reihe = pawnRows[genSide ? 0 : 1][feld / 10];
    const int basis = genPly > 2 ? reihe.basis / 2 : reihe.basis;
    const uint16_t status = reihe.status;
    if ((status != 0 || ruhigeZuegeNoetig()) && Stellung[feld + richtung] == LEER) {
        ZugHinzufuegen(feld, feld + richtung, basis, status);
        if (reihe.doppelschritt && Stellung[feld + 2 * richtung] == LEER && ruhigeZuegeNoetig()) {
            ZugHinzufuegen(feld, feld + 2 * richtung, 0, status);
        }
    }
    // Captures towards S + direction + 1, then S + direction - 1: the higher square first.
    uint64_t ziele =
        board_detail::squareTables.pawnCapture[genSide ? 0 : 1][board_detail::bitOfSquare(feld)] &
        occupancy[genSide ? 1 : 0];
    while (ziele != 0) {
        const uint64_t bit = board_detail::highestBit(ziele);
        ziele &= ~bit;
        const int nach = board_detail::lowestSquare(bit);
        const int ziel = Stellung[nach];
        if (ziel == RAND) {
            continue;
        }
        int wert = std::abs(ziel) + basis;
        // A pawn of the own king's shield that leaves it by capturing.
        if (!genCapturesOnlyPly && inShield(genShield, feld)) {
            wert -= genPly <= 1 ? pawnShieldWeight() : pawnShieldWeight() / 2;
        }
        ZugHinzufuegen(feld, nach, wert, status);
    }
}

void TTiefeBrett::ZuegeLinie(int feld, int erste, int letzte) {
    const std::array<uint64_t, 8>& strahlen = board_detail::squareTables.ray[board_detail::bitOfSquare(feld)];
    const uint64_t gegner = occupancy[genSide ? 1 : 0];
    for (int i = erste; i <= letzte; ++i) {
        int s;
        if (ruhigeZuegeNoetig()) {
            const int d = gc_Richtungen[i];
            s = feld + d;
            while (Stellung[s] == LEER) {
                ZugHinzufuegen(feld, s, 0, 0);
                s += d;
            }
        } else {
            // Only the first piece of the line matters, when it is an opposing one.
            const uint64_t belegt = strahlen[i] & occupied();
            if (belegt == 0 || (board_detail::nearestBit(belegt, i) & gegner) == 0) {
                continue;
            }
            s = board_detail::nearestSquare(belegt, i);
        }
        const int ziel = Stellung[s];
        if (ziel != RAND && (ziel > 0) != genSide) {
            ZugHinzufuegen(feld, s, std::abs(ziel), 0);
        }
    }
}

void TTiefeBrett::ZuegeSpringer(int feld) {
    if (!ruhigeZuegeNoetig()) {
        // Captures only, which stay so: the opposing pieces in step order, that is by square.
        for (uint64_t ziele = board_detail::squareTables.knight[board_detail::bitOfSquare(feld)] &
                              occupancy[genSide ? 1 : 0];
             ziele != 0; ziele &= ziele - 1) {
            const int s = board_detail::lowestSquare(ziele);
            const int ziel = Stellung[s];
            if (ziel != RAND) {
                ZugHinzufuegen(feld, s, std::abs(ziel), 0);
            }
        }
        return;
    }
    for (int schritt : gc_SpringerSchritte) {
        const int s = feld + schritt;
        const int ziel = Stellung[s];
        if (ziel == LEER) {
            if (ruhigeZuegeNoetig()) {
                ZugHinzufuegen(feld, s, 0, 0);
            }
        } else if (ziel != RAND && (ziel > 0) != genSide) {
            ZugHinzufuegen(feld, s, std::abs(ziel), 0);
        }
    }
}

void TTiefeBrett::ZuegeKoenig(int feld) {
    if (!ruhigeZuegeNoetig() && (board_detail::squareTables.king[board_detail::bitOfSquare(feld)] &
                                 occupancy[genSide ? 1 : 0]) == 0) {
        return;  // nothing to capture
    }
    for (int schritt : gc_Richtungen) {
        const int s = feld + schritt;
        const int ziel = Stellung[s];
        if (ziel == LEER) {
            if (ruhigeZuegeNoetig()) {
                ZugHinzufuegen(feld, s, 0, 0);
            }
        } else if (ziel != RAND && (ziel > 0) != genSide) {
            ZugHinzufuegen(feld, s, std::abs(ziel), 0);
        }
    }
}

// Castling with the rook on `turmFeld`, when that corner's right is open.
void TTiefeBrett::ZuegeRochade(int turmFeld) {
    bool offen;
    if (genSide) {
        if (turmFeld == 21) {
            offen = WeissUnten ? Rochade.posG : Rochade.posK;
        } else if (turmFeld == 28) {
            offen = WeissUnten ? Rochade.posK : Rochade.posG;
        } else {
            return;
        }
    } else {
        if (turmFeld == 91) {
            offen = WeissUnten ? Rochade.negG : Rochade.negK;
        } else if (turmFeld == 98) {
            offen = WeissUnten ? Rochade.negK : Rochade.negG;
        } else {
            return;
        }
    }
    if (!offen) {
        return;
    }
    const int d = (turmFeld == 21 || turmFeld == 91) ? 1 : -1;
    int koenig = turmFeld + d;
    while (Stellung[koenig] == LEER) {
        koenig += d;
    }
    if (Stellung[koenig] != KOENIG && Stellung[koenig] != -KOENIG) {
        return;
    }
    if (WeissUnten ? (koenig != 25 && koenig != 95) : (koenig != 24 && koenig != 94)) {
        return;
    }
    if (isAttacked(!genSide, koenig - d, occupancy) || isAttacked(!genSide, koenig - 2 * d, occupancy)) {
        return;
    }
    const int turm = Stellung[turmFeld];
    Stellung[koenig - d] = turm;
    Stellung[turmFeld] = LEER;
    ZugHinzufuegen(koenig, koenig - 2 * d, 0, ST_ROCHADE);
    Stellung[turmFeld] = turm;
    Stellung[koenig - d] = LEER;
}
