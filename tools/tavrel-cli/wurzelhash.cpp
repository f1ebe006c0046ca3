#include "wurzelhash.h"

#include <initializer_list>

#include "engine/analyse.h"

namespace cli {

namespace {

uint64_t falte(uint64_t h, int v) {
    return (h ^ static_cast<uint32_t>(v)) * 1099511628211ULL;
}

}  // namespace

uint64_t wurzelHash(const TAnalyse& analyse, uint64_t h) {
    for (int k = 0; k < analyse.PIdxZuege1; ++k) {
        const ZugEintrag& z = analyse.Zuege[k];
        for (int v : {int(z.Von), int(z.Nach), int(z.Wert), int(z.Status), int(z.Drohe), int(z.Drohe2),
                      int(z.Sturm1), int(z.Sturm2)}) {
            h = falte(h, v);
        }
        if (k < static_cast<int>(analyse.Zeilen.size())) {
            for (const SuchZeilenEintrag& e : analyse.Zeilen[k].Eintrag) {
                for (int v : {int(e.Von), int(e.Nach), int(e.Status), int(e.Marken), int(e.W), int(e.S)}) {
                    h = falte(h, v);
                }
            }
        }
    }
    return h;
}

}  // namespace cli
