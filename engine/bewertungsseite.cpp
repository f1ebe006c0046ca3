// Stand-in page writers: the HTML evaluation page replaces them.

#include "engine/bewertungsseite.h"

namespace {

class KeineSeite final : public BewertungsSeite {
public:
    void SchreibeHTML_Kopf(const Spielstatistik&, const gt_Spielinfo&, bool) override {}
    void SchreibeHTML_Zeilen_Werte(const std::vector<BewertungEintrag>&, int) override {}
    void SchreibeHTML_Fuss_Wert(bool) override {}
    void SchreibeHTML_AnalyseSchlage(const SuchZeile&, bool, bool, int) override {}
};

}  // namespace

BewertungsSeite& StandardBewertungsSeite() {
    static KeineSeite seite;
    return seite;
}
