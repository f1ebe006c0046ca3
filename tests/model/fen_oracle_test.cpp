// FenLesen and FenSchreiben against chess.js's FEN texts of positions from random play.

#include "fen_fixtures.h"
#include "model/fen.h"

namespace {

TEST(FenOracle, RoundTripInBothOrientations) {
    const auto positionen = fen_fixtures::positionen();
    ASSERT_GE(positionen.size(), 300u);
    int mitEp = 0;
    for (const auto& p : positionen) {
        const QStringList felder = p.fen.split(' ');
        ASSERT_EQ(felder.size(), 6) << p.fen.toStdString();
        for (bool weissUnten : {true, false}) {
            for (auto pruefung : {TTools::FenCheck::Lenient, TTools::FenCheck::Strict}) {
                Stellung s = gc_Grundstellung;
                bool untenAmZug = false, uK = false, uG = false, oK = false, oG = false;
                int ep = -1;
                const int ergebnis =
                    TTools::FenLesen(weissUnten, untenAmZug, s, p.fen, uK, uG, oK, oG, pruefung, &ep);
                if (!p.grenzenOk) {
                    EXPECT_NE(ergebnis, 0) << p.fen.toStdString();
                    continue;
                }
                ASSERT_EQ(ergebnis, 0) << p.fen.toStdString() << ' ' << p.quelle.toStdString();
                EXPECT_EQ(untenAmZug, (felder[1] == "w") == weissUnten);
                const int h = 2 * (felder[5].toInt() - 1) + (felder[1] == "b" ? 1 : 0);
                const QString zurueck =
                    TTools::FenSchreiben(s, weissUnten, untenAmZug, h, uK, uG, oK, oG, true, ep);
                const QStringList unsere = zurueck.split(' ');
                EXPECT_EQ(fen_fixtures::ersteDreiFelder(zurueck), fen_fixtures::ersteDreiFelder(p.fen))
                    << p.quelle.toStdString() << (weissUnten ? "" : " turned");
                EXPECT_EQ(unsere[5], felder[5]) << p.fen.toStdString();
                // chess.js names the square only when the capture is legal; so do we unless the
                // capturing pawn is pinned.
                if (felder[3] != "-") {
                    EXPECT_EQ(unsere[3], felder[3]) << p.fen.toStdString();
                    ++mitEp;
                }
            }
        }
    }
    EXPECT_GT(mitEp, 0);
}

}  // namespace
