#pragma once
// The search engine of one search: the board engine plus the fixed-depth negamax search with its
// captures-only plies, tactical terms, threat test, statistics and best line.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/suchregeln.h"
#include "engine/suchtypen.h"
#include "model/tiefe_brett.h"

class HashTabelle;
class Teilbaeume;
struct HashEintrag;
struct Teilaufgabe;

class TTiefe : public TTiefeBrett {
public:
    // The only root move this search examines; Von = 0 means every root move. Its Status is
    // OR-ed into the root move's status before the move is searched.
    ZugEintrag SuchZug{};
    int SuchZugIndex = 0;    // index of that root move in the analysis's list
    bool Optimiere = false;  // the optimise rule and the senseless-line cut
    bool HashAktiv = false;  // the transposition table is consulted
    // The bounded search: from ply 5 on a child is searched only as far as its parent needs;
    // every root move's result stays that of the full-width search.
    bool Begrenzt = false;
    Spielstatistik Statistik{};
    SuchZeile Zeile{};
    // The stop flag polled before every move; written by another thread.
    const std::atomic<bool>* Abbruch = &EigenerAbbruch;
    std::atomic<bool> EigenerAbbruch{false};  // never set: a search nobody stops
    bool AmZug = false;                       // the top side moves at the root
    int EPFeld = 0;                           // en-passant square for the root moves
    int Materialbilanz = 0;                   // top minus bottom material at the root, kings excluded
    // Both sides' material as the analysis counted it (kings excluded); a level -1 analysis
    // counts 10800 for each.
    int MaterialUnten = 10800;
    int MaterialOben = 10800;
    bool Taktik = false;  // check bonus, king approach and pressure levels

    // The table the search probes and fills when HashAktiv is on (owned by the analysis).
    HashTabelle* Tabelle = nullptr;
    // This search's table lookups and hits; the pool folds them into its statistics.
    HashZaehler HashStatistik{};
    // Where a worker offers the nodes after its replies to idle threads; null: it searches alone.
    Teilbaeume* Helfer = nullptr;

    TTiefe();
    ~TTiefe();
    TTiefe(const TTiefe&) = delete;
    TTiefe& operator=(const TTiefe&) = delete;

    // Searches the node reached after the caller's move (the root call passes ply 0 and parent
    // index -1). druck and sinnlos are outputs for the parent (pressure value, senseless line);
    // wert is the node's value for its side; patt: no legal move and not in check; illegal:
    // the side to move can capture the enemy king. All outputs are set on every return.
    // Throws std::out_of_range for a MaxTiefe outside 1 .. 20.
    void Suche(bool seite, int ply, int& druck, bool& sinnlos, int& wert, bool& patt, bool& illegal,
               int epFeld, int vorzugIndex);

    // Suche within a window, as the bounded search searches a node from ply 4 on: within it wert is
    // exact, outside it grenze may say it is only a bound; the flags are always exact.
    void SucheImFenster(bool seite, int ply, search_rules::Window fenster, int& druck, bool& sinnlos,
                        int& wert, bool& patt, bool& illegal, search_rules::Bound& grenze, int epFeld,
                        int vorzugIndex);

    // Whole search of a position that is not a worker's: all root moves, optimise on, table
    // off, own stop flag, kings found on the board. Afterwards Zuege holds the root moves with
    // their values and flags and AnzahlZuege their count.
    void SucheStart(bool seite, int tiefe, bool& patt, bool& illegal, int epFeld);

    // Threat test of a node whose moves start at ersterIndex: 0, or a pressure level when the
    // side has fewer than five moves that keep its material safe.
    int PruefeBedrohung(bool seite, int ersterIndex, int vorzugIndex);

    // King-approach term of the move from -> to, which has just been made.
    int KoenigsAbstand(int von, int nach) const;

    // The table key of the current board, with Wert = -32000. Returns false when the board holds
    // more than 32 pieces, whose key is not exact.
    bool StellungsSchluessel(HashEintrag& schluessel) const;

private:
    // Per ply of the node: the best line below it, saved while its moves are searched.
    std::array<std::array<SuchZeilenEintrag, MaxHalbzuege>, MaxHalbzuege + 1> gesicherteZeilen{};

    // The threat test's exposure of a move just made: the largest exchange gain over the targets
    // of the opponent's captures generated from ersterIndex on (less the piece just taken on the
    // move's own to-square), exact when below 600 or below kleinsteGefahr.
    int groessteGefahr(int ersterIndex, int nach, int geschlagen, int kleinsteGefahr) const;

    // Suche and PruefeBedrohung on the kept occupancy.
    // The node is searched within fenster; grenze says whether wert is its exact value or a bound.
    void searchNode(bool seite, int ply, int& druck, bool& sinnlos, int& wert, bool& patt, bool& illegal,
                    int epFeld, int vorzugIndex, search_rules::Window fenster, search_rules::Bound& grenze);
    int threatTest(bool seite, int ersterIndex, int vorzugIndex);

    // The engine on which this worker searches the tasks it takes itself; made when first needed.
    std::unique_ptr<TTiefe> eigeneHilfe;
    // The nodes after the moves erste to ende of a node at ply p (2 or 3), as tasks offered to the
    // helpers.
    std::unique_ptr<Teilaufgabe[]> teileAuf(int p, bool seite, int erste, int ende, bool bedroht,
                                            const std::array<int, 7>& schildOben,
                                            const std::array<int, 7>& schildUnten);

    int hashNachschlagen(HashEintrag& schluessel, int distanz);
    void hashSpeichern(HashEintrag& schluessel, int distanz, int wert);
};
