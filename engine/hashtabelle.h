#pragma once
// The transposition table that the searches of one pool run share: exact position keys at the
// distances 3, 4 and 5 from the root, first value wins, bounded by "Hash size".

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>

#include "model/spieltypen.h"

// Position key and stored value.
struct HashEintrag {
    // Bit k is set when the k-th playable square (21 = bit 0, ..., 98 = bit 63) is occupied.
    int64_t Belegung = 0;
    // The pieces of the occupied squares in the same order, a nibble each, from the least
    // significant nibble of the first word on.
    std::array<uint32_t, 4> Figuren{};
    int32_t Wert = -32000;

    // Keys compare without Wert.
    bool GleicherSchluessel(const HashEintrag& andere) const {
        return Belegung == andere.Belegung && Figuren == andere.Figuren;
    }
};

// The key of a position, with Wert = -32000.
HashEintrag HashSchluessel(const ::Stellung& stellung);
// Nibble of a piece code (1..12), 0 for anything else.
uint32_t HashNibble(int code);

class HashTabelle {
public:
    // hashSizeMb: the configuration's "Hash size" in megabytes.
    explicit HashTabelle(int hashSizeMb = 130);
    HashTabelle(const HashTabelle&) = delete;
    HashTabelle& operator=(const HashTabelle&) = delete;

    // Sets the cap from "Hash size": at most hashSizeMb x 600000 div 32 entries, and the felder
    // never take more than hashSizeMb MiB. Entries beyond a smaller cap stay until the next
    // emptying. Call only while no search runs.
    void SetzeHashSize(int hashSizeMb);

    // With nachschlagen: when the position is stored at that distance, copies its value into
    // schluessel.Wert and returns true. Without: stores schluessel with its Wert unless the
    // position is already there (its first value stays) or the cap is reached; returns true when
    // the position was found. distanz is 3, 4 or 5. Thread-safe. Growing the table may throw
    // std::bad_alloc; the table is then unchanged.
    bool Hash(HashEintrag& schluessel, int distanz, bool nachschlagen);

    // Forgets every entry, keeping the memory (start of a pool run).
    void Leeren();
    // Forgets every entry and frees the memory (new game).
    void Freigeben();

    int64_t Anzahl() const;              // entries stored since the last emptying
    int64_t MaxAnzahl() const;           // the cap
    int64_t Kapazitaet() const;          // felder allocated
    std::size_t Speicherbedarf() const;  // bytes of the felder

private:
    struct Slot {
        int64_t Belegung;
        std::array<uint32_t, 4> Figuren;
        int32_t Wert;
        uint16_t Generation;  // the slot is used when this equals the table's generation
        uint8_t Distanz;
        uint8_t Frei;
    };
    static_assert(sizeof(Slot) == 32);

    static uint64_t streuwert(const HashEintrag& schluessel, int distanz);
    int64_t findeSlot(const Slot* tabelle, int64_t kap, const HashEintrag& schluessel, int distanz,
                      uint64_t streu, bool& gefunden) const;
    void wachse();

    mutable std::mutex sperre;
    std::unique_ptr<Slot[]> felder;
    int64_t kapazitaet = 0;
    int64_t maxKapazitaet = 0;
    int64_t anzahl = 0;
    int64_t maxAnzahl = 0;
    uint16_t generation = 1;
};
