#include "model/eroeffnungsbuch.h"

void BuchSpiegeln(std::vector<uint8_t>& buch, bool weissUnten) {
    const uint8_t ausrichtung = weissUnten ? 1 : 0;
    if (buch.size() < 3 || buch[0] == ausrichtung) {
        return;
    }
    for (std::size_t i = BuchLinienStart; i < buch.size();) {
        if (buch[i] == 0) {
            break;  // where the next line would start: the end of the book
        }
        if (buch[i] == BuchTrenner) {
            i += 4;  // "|" and the ECO code
            continue;
        }
        buch[i] = static_cast<uint8_t>(119 - buch[i]);
        ++i;
    }
    buch[0] = ausrichtung;
}
