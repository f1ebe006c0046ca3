#pragma once
// The types and constants every library shares: piece codes, the board, move records, move
// lists, the history, castling bits, directions and the start position. No state, no Qt.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Piece codes: positive for the side drawn at the top, negative for the bottom side.
constexpr int32_t BAUER = 600;
constexpr int32_t SPRINGER = 1800;
constexpr int32_t LAEUFER = 1801;
constexpr int32_t TURM = 3000;
constexpr int32_t DAME = 5400;
constexpr int32_t KOENIG = 9000;
constexpr int32_t LEER = 0;
constexpr int32_t RAND = 1;

// Move status flags.
constexpr uint16_t ST_SCHACH = 0x0001;
constexpr uint16_t ST_WANDLUNG = 0x0002;
constexpr uint16_t ST_ROCHADE = 0x0004;
constexpr uint16_t ST_MATT = 0x0008;
constexpr uint16_t ST_ROCHADE_NICHT_MOEGLICH = 0x0010;  // legend of the evaluation page only
constexpr uint16_t ST_EN_PASSANT = 0x0020;
constexpr uint16_t ST_GEWINN = 0x0040;
constexpr uint16_t ST_SINNLOS = 0x0080;  // legend of the evaluation page only
constexpr uint16_t ST_REMIS = 0x0100;
constexpr uint16_t ST_PATT = 0x0200;
constexpr uint16_t ST_BUCH = 0x1000;
constexpr uint16_t ST_SAN_REIHE = 0x2000;
constexpr uint16_t ST_SAN_SPALTE = 0x4000;

// A 10 x 12 board. Element k of the array holds square k - 1, so squares -1 to 120 can be
// addressed; the frame holds RAND. Indexing is by square number.
struct Stellung {
    std::array<int32_t, 122> Feld{};

    int32_t& operator[](int square) { return Feld[square + 1]; }
    int32_t operator[](int square) const { return Feld[square + 1]; }
    bool operator==(const Stellung&) const = default;
};

// True for the 64 playable squares (rows 2 to 9, columns 1 to 8).
constexpr bool istBrettFeld(int square) {
    return square >= 21 && square <= 98 && square % 10 >= 1 && square % 10 <= 8;
}

// 16 bytes, all 16-bit fields.
struct ZugEintrag {
    int16_t Von = 0;
    int16_t Nach = 0;
    int16_t Wert = 0;
    int16_t Drohe = 0;
    int16_t Drohe2 = 0;
    int16_t Sturm1 = 0;
    int16_t Sturm2 = 0;
    uint16_t Status = 0;
};
static_assert(sizeof(ZugEintrag) == 16);

// A move list with a leading record that holds no move: index -1 is that record, the moves
// occupy indices 0 .. N - 1.
template <int N>
struct ZugStapel {
    static constexpr int Kapazitaet = N;
    std::array<ZugEintrag, N + 1> Eintrag{};

    ZugEintrag& operator[](int index) { return Eintrag[index + 1]; }
    const ZugEintrag& operator[](int index) const { return Eintrag[index + 1]; }
};

// The game's move list: at most 401 moves.
using Zugliste = ZugStapel<401>;

struct HistoryEintrag {
    int16_t Von = 0;
    int16_t Nach = 0;
    int16_t Geschlagen = 0;
    uint16_t Status = 0;
    int16_t Unten = 0;
    int16_t Rochade = 0;
    int16_t WandlungsFigur = 0;
    int16_t Figur = 0;
    int16_t Ausgangslage = 0;
};

using typ_history = std::vector<HistoryEintrag>;

// Castling state bits of a history entry.
constexpr int RO_ERLEDIGT = 2;
constexpr int RO_LANG_OFFEN = 8;
constexpr int RO_KURZ_OFFEN = 16;

namespace TTools {
// The castling rights of the game: long (G) and short (K) castling still open for the top (pos)
// and the bottom (neg) side, and whether the side has castled.
struct CastlingState {
    bool posG = false;
    bool posK = false;
    bool negG = false;
    bool negK = false;
    bool posErledigt = false;
    bool negErledigt = false;
};
}  // namespace TTools

// The running game as an analysis reads it, copied in the GUI thread when the request is made
// (snapshotOfGame in model/spielstand.h), so the analysis never reads the game's globals.
struct GameSnapshot {
    typ_history History;                   // gv_history
    int ZaehlerHistory = 0;                // gv_zaehler_history: half-moves on the board
    TTools::CastlingState Rochade;         // the six castling flags
    bool FigurenVersetzt = false;          // gv_Figuren_versetzt
    int Grenze1Hochschalten = 0;           // gv_Grenze1_Hochschalten
    int Grenze2Hochschalten = 0;           // gv_Grenze2_Hochschalten
    int Runde = 0;                         // gv_Runde
    bool MenschHatWeiss = true;            // gv_mensch_hat_weiss
    Stellung Brett{};                      // gv_Stellung
    std::vector<uint8_t> Eroeffnungsbuch;  // gv_Eroeffnungsbuch; the lookup fills its ECO slots
};

// The analysis summary: made by the computer player, shown by the main window.
struct gt_Spielinfo {
    bool BuchZug = false;
    bool Startphase1 = false;
    bool Startphase2 = false;
    bool Endphase = false;
    std::array<std::array<int32_t, 7>, 2> Bauernschild{};
    bool VersuchWandlung = false;
    std::vector<int32_t> Felder;
    bool KoenigAnRand = false;
    int32_t MaterialEigen = 0;
    int32_t MaterialGegner = 0;
    bool RochadeMoeglich = false;
    bool WeissUnten = false;
    bool ImSchach = false;
    int32_t Ausgangslage = 0;
    int32_t AusgangslageSchnitt = 0;
    int32_t ZeitTiefe5 = 0;
    int32_t ZuegeTimeout = 0;
    int32_t MaxTiefe = 0;
    int32_t ZuegeTiefe1 = 0;
    int32_t ZuegeErlaubt = 0;
    int32_t ZuegeBeruecksichtigt = 0;
    int32_t ZuegeAusgeschlossen = 0;
    int32_t ZuegeGesamt = 0;
    int64_t Knoten = 0;
    std::string AusgeschlosseneZuege;  // at most 255 characters, ASCII
    bool TiefeSuchen = false;
    int32_t ThreadsIst = 0;
};

constexpr std::array<int8_t, 8> gc_Richtungen{1, -1, 10, -10, 9, 11, -9, -11};
constexpr std::array<int8_t, 8> gc_SpringerSchritte{-21, -19, -12, -8, 8, 12, 19, 21};
constexpr std::array<int8_t, 16> gc_AlleRichtungen{1,   -1,  10,  -10, 9, 11, -9, -11,
                                                   -21, -19, -12, -8,  8, 12, 19, 21};

// The start position with white at the bottom.
Stellung grundstellung();
inline const Stellung gc_Grundstellung = grundstellung();
// The start position as a new game sets it up: with black at the bottom kings and queens swap
// columns.
Stellung startPosition(bool weissUnten);
