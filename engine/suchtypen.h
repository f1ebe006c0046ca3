#pragma once
// Values, statistics and best-line records of the search.

#include <array>
#include <cstdint>

#include "model/tiefe_brett.h"

// Fixed score values of the search.
constexpr int WERT_LEER = -32000;             // no move valued yet: start value of a full node
constexpr int WERT_MATT = -18100;             // leaves the own king capturable; start value in check
constexpr int WERT_KOENIG_SCHLAGBAR = 18100;  // the move that led here was illegal
constexpr int WERT_MATT_SOFORT = 18099;       // mates at once; one less per further own move
constexpr int WERT_MATTGRENZE = 18000;        // from here up (and from minus this down): mate values
constexpr int WERT_PATT = 2778;               // stalemating the opponent, welcome (+) or not (-)
constexpr int WERT_PATT_TABELLE = -18200;     // table marker of a stalemated node

// Columns of one statistics row.
enum StatistikSpalte : int {
    SZ_ZUEGE = 0,         // moves tried at this ply
    SZ_ILLEGAL = 1,       // of them the moves that leave the own king capturable
    SZ_SINNLOS = 2,       // senseless moves made at this ply
    SZ_HASH_LAEUFE = 3,   // table lookups (folded in by the pool, never by the search)
    SZ_HASH_TREFFER = 4,  // table hits (likewise)
    SZ_BEDROHT = 5,       // moves tried at a threatened node
    SZ_ABBRUCH = 6,       // captures-only cuts made after a move of this ply
};
constexpr int StatistikSpalten = 7;

// Per-ply counters of a search: rows for plies 1 to 20.
struct Spielstatistik {
    using Zeile = std::array<int64_t, StatistikSpalten>;
    std::array<Zeile, MaxHalbzuege> Zeilen{};

    Zeile& operator[](int ply) { return Zeilen[ply - 1]; }
    const Zeile& operator[](int ply) const { return Zeilen[ply - 1]; }

    void Leeren() { Zeilen = {}; }
    // Adds every counter of the other statistics.
    void Addiere(const Spielstatistik& andere) {
        for (int r = 0; r < MaxHalbzuege; ++r) {
            for (int c = 0; c < StatistikSpalten; ++c) {
                Zeilen[r][c] += andere.Zeilen[r][c];
            }
        }
    }
    bool operator==(const Spielstatistik&) const = default;
};

// Table lookups and hits of one search, by distance from the root (rows 1 to 20 like the
// statistics). Kept apart from Spielstatistik so that no lock other than the owner's guards it;
// the pool folds them into its statistics after its run.
struct HashZaehler {
    std::array<int64_t, MaxHalbzuege> Laeufe{};
    std::array<int64_t, MaxHalbzuege> Treffer{};

    void Leeren() {
        Laeufe = {};
        Treffer = {};
    }
    void Addiere(const HashZaehler& andere) {
        for (int r = 0; r < MaxHalbzuege; ++r) {
            Laeufe[r] += andere.Laeufe[r];
            Treffer[r] += andere.Treffer[r];
        }
    }
    // Writes the counts into the lookup and hit columns of the statistics.
    void EinrechnenIn(Spielstatistik& statistik) const {
        for (int r = 0; r < MaxHalbzuege; ++r) {
            statistik.Zeilen[r][SZ_HASH_LAEUFE] += Laeufe[r];
            statistik.Zeilen[r][SZ_HASH_TREFFER] += Treffer[r];
        }
    }
};

// Marken bits of a best-line entry.
constexpr uint16_t MK_ZEILENENDE = 1;  // captures-only node: the line ends here
constexpr uint16_t MK_BEDROHT = 2;     // a threat was found at this node
constexpr uint16_t MK_TABELLE = 4;     // the value came from the table (S holds it)
constexpr uint16_t MK_SINNLOS = 8;     // a child reported a senseless line; the loop was cut

struct SuchZeilenEintrag {
    int16_t Von = 0;
    int16_t Nach = 0;  // 0 when a captures-only node found no capture worth playing
    uint16_t Status = 0;
    uint16_t Marken = 0;
    int16_t W = 0;  // the move's gain with its bonuses
    int16_t S = 0;  // the negated value of the best reply, or the table's value
    bool operator==(const SuchZeilenEintrag&) const = default;
};

// The best line of one root move: entries for plies 1 to 20.
struct SuchZeile {
    std::array<SuchZeilenEintrag, MaxHalbzuege> Eintrag{};

    SuchZeilenEintrag& operator[](int ply) { return Eintrag[ply - 1]; }
    const SuchZeilenEintrag& operator[](int ply) const { return Eintrag[ply - 1]; }
    bool operator==(const SuchZeile&) const = default;
};
