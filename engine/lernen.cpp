#include "engine/lernen.h"

#include "model/meldung.h"

// Stand-in: the weights are only traced.
void TTools::LernParameterLesen(const QString& text) {
    TraceEintrag("LernParameterLesen " + text);
}

// Stand-in: traces the request and reports success.
bool TTools::LernErgebnis(const QString& ergebnis) {
    TraceEintrag("LernErgebnis " + ergebnis);
    return true;
}
