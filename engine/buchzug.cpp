// The opening-book move of an analysis and its hint page.

#include <QString>

#include <utility>

#include "engine/analyse.h"
#include "engine/buchsuche.h"
#include "model/eroeffnungsbuch.h"
#include "model/meldung.h"
#include "model/notation.h"

bool TAnalyse::Eroeffnungsbuch(bool seite) {
    // Only games from the initial position: a set-up or loaded position that happens to share
    // a few half-moves with a line is no opening of the book.
    const typ_history& history = Spiel.History;
    const int anzahl = std::min<int>(Spiel.ZaehlerHistory, static_cast<int>(history.size()));
    if (!Settings.Eroeffnung || Spiel.FigurenVersetzt || anzahl < 1) {
        return false;
    }
    if (anzahl >= 3 && (history[anzahl - 1].Status & ST_BUCH) == 0) {
        return false;
    }
    std::vector<uint8_t>& buch = Spiel.Eroeffnungsbuch;
    const BuchTreffer treffer = BuchDurchsuchen(buch, history.data(), anzahl);
    EcoEintragen(buch, treffer);
    if (treffer.Von == 0) {
        return false;
    }
    for (int k = 0; k < PIdxZuege1; ++k) {
        if (Zuege[k].Von != treffer.Von || Zuege[k].Nach != treffer.Nach) {
            continue;
        }
        std::swap(Zuege[0], Zuege[k]);
        Zuege[0].Status |= ST_BUCH;
        QString hinweis = QStringLiteral("<b>Eröffnung aus Datenbank</b><br>") +
                          TTools::FeldName(treffer.Von, WeissUnten) + ' ' +
                          TTools::FeldName(treffer.Nach, WeissUnten);
        if (buch[1] != 0) {
            hinweis += QStringLiteral(" ECO-Code: ") + EcoText(buch, 1);
        }
        TraceEintrag("Eroeffnungsbuch " + TTools::FeldName(treffer.Von, WeissUnten) +
                     TTools::FeldName(treffer.Nach, WeissUnten) + " " + EcoText(buch, 2));
        Html.SchreibeHTML_Hinweis(HtmlShow::Dateiname(seite), hinweis, seite);
        return true;
    }
    return false;
}
