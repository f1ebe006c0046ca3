// Position keys and the transposition table: open addressing with linear probing on the exact
// key plus distance. Emptying bumps a generation stamp instead of clearing the memory.

#include "engine/hashtabelle.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Slots of a table before its first growth.
constexpr int64_t ErsteKapazitaet = 4096;

constexpr uint64_t mische(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

constexpr uint64_t rotiere(uint64_t x, int n) {
    return (x << n) | (x >> (64 - n));
}

}  // namespace

uint32_t HashNibble(int code) {
    switch (code) {
        case -BAUER:
            return 1;
        case -SPRINGER:
            return 2;
        case -LAEUFER:
            return 3;
        case -TURM:
            return 4;
        case -DAME:
            return 5;
        case -KOENIG:
            return 6;
        case BAUER:
            return 7;
        case SPRINGER:
            return 8;
        case LAEUFER:
            return 9;
        case TURM:
            return 10;
        case DAME:
            return 11;
        case KOENIG:
            return 12;
        default:
            return 0;
    }
}

HashEintrag HashSchluessel(const ::Stellung& stellung) {
    HashEintrag schluessel;
    uint64_t belegung = 0;
    int bit = 0;
    int nibble = 0;
    for (int feld = 21; feld <= 98; ++feld) {
        if (!istBrettFeld(feld)) {
            continue;
        }
        const int code = stellung[feld];
        if (code != LEER) {
            belegung |= uint64_t{1} << bit;
            // More than 32 pieces do not fit; such keys are not exact (the search skips them).
            if (nibble < 32) {
                schluessel.Figuren[nibble / 8] |= HashNibble(code) << (4 * (nibble % 8));
            }
            ++nibble;
        }
        ++bit;
    }
    schluessel.Belegung = static_cast<int64_t>(belegung);
    return schluessel;
}

HashTabelle::HashTabelle(int hashSizeMb) {
    SetzeHashSize(hashSizeMb);
}

void HashTabelle::SetzeHashSize(int hashSizeMb) {
    std::lock_guard<std::mutex> lock(sperre);
    const int64_t mb = std::max(0, hashSizeMb);
    maxAnzahl = mb * 600000 / 32;
    maxKapazitaet = mb * 1024 * 1024 / static_cast<int64_t>(sizeof(Slot));
    if (kapazitaet > maxKapazitaet) {
        felder.reset();
        kapazitaet = 0;
        anzahl = 0;
    }
}

uint64_t HashTabelle::streuwert(const HashEintrag& schluessel, int distanz) {
    const uint64_t a = static_cast<uint64_t>(schluessel.Belegung);
    const uint64_t b = schluessel.Figuren[0] | (uint64_t{schluessel.Figuren[1]} << 32);
    const uint64_t c = schluessel.Figuren[2] | (uint64_t{schluessel.Figuren[3]} << 32);
    uint64_t h = a * 0x9e3779b97f4a7c15ULL;
    h ^= rotiere(b * 0xbf58476d1ce4e5b9ULL, 31);
    h ^= rotiere(c * 0x94d049bb133111ebULL, 17);
    h ^= static_cast<uint64_t>(distanz) * 0xd6e8feb86659fd93ULL;
    return mische(h);
}

// The slot holding the key, or the empty slot where it would go.
int64_t HashTabelle::findeSlot(const Slot* feld, int64_t kap, const HashEintrag& schluessel, int distanz,
                               uint64_t streu, bool& gefunden) const {
    int64_t i =
        static_cast<int64_t>((static_cast<unsigned __int128>(streu) * static_cast<uint64_t>(kap)) >> 64);
    for (;;) {
        const Slot& s = feld[i];
        if (s.Generation != generation) {
            gefunden = false;
            return i;
        }
        if (s.Distanz == distanz && s.Belegung == schluessel.Belegung && s.Figuren == schluessel.Figuren) {
            gefunden = true;
            return i;
        }
        if (++i == kap) {
            i = 0;
        }
    }
}

void HashTabelle::wachse() {
    const int64_t neu =
        kapazitaet == 0 ? std::min(ErsteKapazitaet, maxKapazitaet) : std::min(2 * kapazitaet, maxKapazitaet);
    // Allocated before anything changes: a failure leaves the table as it was.
    std::unique_ptr<Slot[]> neueFelder(new Slot[neu]());
    for (int64_t i = 0; i < kapazitaet; ++i) {
        const Slot& s = felder[i];
        if (s.Generation != generation) {
            continue;
        }
        HashEintrag k;
        k.Belegung = s.Belegung;
        k.Figuren = s.Figuren;
        bool gefunden = false;
        const int64_t ziel =
            findeSlot(neueFelder.get(), neu, k, s.Distanz, streuwert(k, s.Distanz), gefunden);
        neueFelder[ziel] = s;
    }
    felder = std::move(neueFelder);
    kapazitaet = neu;
}

bool HashTabelle::Hash(HashEintrag& schluessel, int distanz, bool nachschlagen) {
    if (distanz < 3 || distanz > 5) {
        throw std::out_of_range("HashTabelle::Hash: distance " + std::to_string(distanz));
    }
    const uint64_t streu = streuwert(schluessel, distanz);
    std::lock_guard<std::mutex> lock(sperre);
    bool gefunden = false;
    int64_t i =
        kapazitaet > 0 ? findeSlot(felder.get(), kapazitaet, schluessel, distanz, streu, gefunden) : -1;
    if (nachschlagen) {
        if (gefunden) {
            schluessel.Wert = felder[i].Wert;
        }
        return gefunden;
    }
    if (gefunden || anzahl >= maxAnzahl) {
        return gefunden;
    }
    // Grow at half load until the memory bound; the cap keeps the load below 0.6 there.
    if (kapazitaet == 0 || ((anzahl + 1) * 2 > kapazitaet && kapazitaet < maxKapazitaet)) {
        wachse();
        i = findeSlot(felder.get(), kapazitaet, schluessel, distanz, streu, gefunden);
    }
    Slot& s = felder[i];
    s.Belegung = schluessel.Belegung;
    s.Figuren = schluessel.Figuren;
    s.Wert = schluessel.Wert;
    s.Generation = generation;
    s.Distanz = static_cast<uint8_t>(distanz);
    s.Frei = 0;
    ++anzahl;
    return false;
}

void HashTabelle::Leeren() {
    std::lock_guard<std::mutex> lock(sperre);
    anzahl = 0;
    if (++generation == 0) {
        // The stamp went round: clear the felder once so that no old entry counts as used.
        if (kapazitaet > 0) {
            std::memset(static_cast<void*>(felder.get()), 0,
                        static_cast<std::size_t>(kapazitaet) * sizeof(Slot));
        }
        generation = 1;
    }
}

void HashTabelle::Freigeben() {
    std::lock_guard<std::mutex> lock(sperre);
    felder.reset();
    kapazitaet = 0;
    anzahl = 0;
    generation = 1;
}

int64_t HashTabelle::Anzahl() const {
    std::lock_guard<std::mutex> lock(sperre);
    return anzahl;
}

int64_t HashTabelle::MaxAnzahl() const {
    std::lock_guard<std::mutex> lock(sperre);
    return maxAnzahl;
}

int64_t HashTabelle::Kapazitaet() const {
    std::lock_guard<std::mutex> lock(sperre);
    return kapazitaet;
}

std::size_t HashTabelle::Speicherbedarf() const {
    std::lock_guard<std::mutex> lock(sperre);
    return static_cast<std::size_t>(kapazitaet) * sizeof(Slot);
}
