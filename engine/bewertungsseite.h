#pragma once
// The writers of the HTML evaluation page, as the evaluation table calls them: the head, the term
// rows, the legend, then one search line per root move (the last one closes the page). Each
// writer decides itself whether a page is wanted and handles its own failures. HtmlShow
// (engine/htmlshow.h) writes the HTML page; an analysis uses its own unless it is given others.

#include <vector>

#include "engine/bewertung.h"
#include "engine/suchtypen.h"
#include "model/spieltypen.h"

class BewertungsSeite {
public:
    virtual ~BewertungsSeite() = default;

    // Creates the page: head, summary and per-depth statistics. seite: the top side's moves.
    virtual void SchreibeHTML_Kopf(const Spielstatistik& statistik, const gt_Spielinfo& info, bool seite) = 0;
    // The term table: records 0 to letzter, the no-move baseline last.
    virtual void SchreibeHTML_Zeilen_Werte(const std::vector<BewertungEintrag>& eintraege, int letzter) = 0;
    // Closes the term table and writes the legend.
    virtual void SchreibeHTML_Fuss_Wert(bool startphase2) = 0;
    // The best line of one root move; after the last one the page is closed.
    virtual void SchreibeHTML_AnalyseSchlage(const SuchZeile& zeile, bool erste, bool letzte,
                                             int spalten) = 0;
};
