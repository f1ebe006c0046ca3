#pragma once
// What bench and search-check share: their options and the first pool run of an analysis.

#include <QStringList>

#include <memory>

#include "cli_partie.h"

class TAnalyse;

namespace cli {

struct PoolOptionen {
    int tiefe = 5;
    bool begrenzt = true;
};

// --threads T (one thread by default), --depth D and --search full|bounded; the table is off.
PoolOptionen nimmPoolOptionen(QStringList& args, QString& fehler);

// An analysis of the game's position for the side to move, optimise on, with the given search.
std::unique_ptr<TAnalyse> neueAnalyse(const Partie& partie, bool begrenzt);

// The legality pass and the pool run at the depth, as the first pool run of a level-4 analysis
// makes them; without the tactical terms when taktik is false. False when there is no move.
bool ersterPoollauf(TAnalyse& analyse, const Partie& partie, int tiefe, bool taktik = true);

}  // namespace cli
