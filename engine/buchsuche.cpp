#include "engine/buchsuche.h"

#include <QString>

#include <algorithm>

#include "model/eroeffnungsbuch.h"

namespace {

// The end of the line that starts at `start`: the index of its "|", or of the 0 byte or the end
// of the array that cut it short.
std::size_t linienEnde(const std::vector<uint8_t>& buch, std::size_t start) {
    std::size_t i = start;
    while (i < buch.size() && buch[i] != BuchTrenner && buch[i] != 0) {
        ++i;
    }
    return i;
}

}  // namespace

BuchTreffer BuchDurchsuchen(const std::vector<uint8_t>& buch, const HistoryEintrag* history, int anzahl) {
    BuchTreffer t;
    std::size_t besteLaenge = 0;
    std::size_t start = BuchLinienStart;
    while (start < buch.size() && buch[start] != 0) {
        const std::size_t ende = linienEnde(buch, start);
        if (ende + 3 >= buch.size() || buch[ende] != BuchTrenner) {
            break;  // a line without its code: the book ends here
        }
        // Every half-move on the board must stand at its place in the line.
        std::size_t j = start;
        bool passt = true;
        for (int k = 0; k < anzahl; ++k, j += 2) {
            if (j + 1 >= ende || buch[j] != static_cast<uint16_t>(history[k].Von) ||
                buch[j + 1] != static_cast<uint16_t>(history[k].Nach)) {
                passt = false;
                break;
            }
        }
        if (passt) {
            const std::size_t rest = ende - j;
            const std::array<uint8_t, 3> eco{buch[ende + 1], buch[ende + 2], buch[ende + 3]};
            t.Folgt = true;
            if (rest <= 1) {
                t.Beendet = true;
                t.EcoBeendet = eco;
            }
            // Longer than the best so far (-1 at the start): the first of equal lengths wins.
            if (!t.Fortsetzung || rest > besteLaenge) {
                t.Fortsetzung = true;
                t.EcoFortsetzung = eco;
                besteLaenge = rest;
                t.Von = rest >= 2 ? buch[j] : 0;
                t.Nach = rest >= 2 ? buch[j + 1] : 0;
            }
        }
        start = ende + 4;
    }
    return t;
}

void EcoEintragen(std::vector<uint8_t>& buch, const BuchTreffer& treffer) {
    if (buch.size() < BuchLinienStart) {
        return;
    }
    if (treffer.Beendet) {
        std::copy(treffer.EcoBeendet.begin(), treffer.EcoBeendet.end(), buch.begin() + 1);
    }
    if (treffer.Fortsetzung) {
        std::copy(treffer.EcoFortsetzung.begin(), treffer.EcoFortsetzung.end(), buch.begin() + 4);
    }
}

QString EcoText(const std::vector<uint8_t>& buch, int slot) {
    if (buch.size() < BuchLinienStart || (slot != 1 && slot != 2)) {
        return {};
    }
    const std::size_t ab = slot == 1 ? 1 : 4;
    QString text;
    for (std::size_t i = ab; i < ab + 3 && buch[i] != 0; ++i) {
        text += QChar(buch[i]);
    }
    return text;
}
