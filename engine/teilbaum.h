#pragma once
// Sharing a root move's subtree: the moves of a node at ply 2 or 3 are searched with an open window,
// so the node after each of them is a task that an idle thread of the pool may take ahead of time.
// The node then scores its moves from the tasks' results in list order, exactly as if it had
// searched them itself; a task beyond the end of a loop cut short (senseless line) is not used.

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/suchtypen.h"

class TTiefe;

// The node after one reply, and what its search gave.
struct Teilaufgabe {
    // The engine of the worker that owns it (its settings, stop flag and table).
    const TTiefe* Besitzer = nullptr;
    ::Stellung Stellung{};
    int KoenigOben = 0;
    int KoenigUnten = 0;
    std::array<int, 7> SchildOben{};
    std::array<int, 7> SchildUnten{};
    int Ply = 2;                                // the node's ply minus 1
    std::array<HalbzugEintrag, 5> Halbzuege{};  // plies 0 to Ply + 1
    ZugEintrag Vorzug{};                        // the reply that leads to the node
    bool Seite = false;                         // the side to move at the node
    int EPFeld = 0;

    // 0 open, 1 taken, 2 done.
    std::atomic<int> Zustand{0};
    int Druck = 0;
    bool Sinnlos = false;
    int Wert = 0;
    bool Patt = false;
    bool Illegal = false;
    SuchZeile Zeile{};
    Spielstatistik Statistik{};
    HashZaehler HashStatistik{};
    std::string Fehler;  // a failure of the search, empty when none
};

// The tasks of all workers of one pool run, and the idle threads that take them.
class Teilbaeume {
public:
    // Offers the tasks to the helpers.
    void Anbieten(Teilaufgabe* erste, int anzahl);
    // Withdraws the tasks of this batch that no helper took.
    void Zurueckziehen(const Teilaufgabe* erste, int anzahl);
    // Waits until a task taken by a helper is done.
    void Warten(const Teilaufgabe& aufgabe);
    // A helper's loop: takes open tasks until Beenden.
    void Helfen();
    void Beenden();

    // Takes the task (when still open) and searches it on the engine, which is free to use.
    static bool Nehmen(Teilaufgabe& aufgabe);
    static void Suchen(Teilaufgabe& aufgabe, TTiefe& engine);

private:
    std::mutex lock;
    std::condition_variable neu;
    std::condition_variable fertig;
    std::deque<Teilaufgabe*> offen;
    bool ende = false;

    void erledigt();
};
