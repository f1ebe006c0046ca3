// Mate and stalemate values of the search against chess.js's exhaustive classification.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine_test_support.h"

using namespace engine_test;

namespace {

struct Klassen {
    int mate1 = 0, mate2 = 0, allowsMate1 = 0, stalemate = 0;
};

}  // namespace

// Depth 5 sees a mate on the own second move with every reply searched in full, and the captures
// of the last ply find a king left capturable, so the values match the oracle move by move.
TEST(SucheStart, MateAndStalemateValuesMatchTheOracleInBothOrientations) {
    CastlingGuard guard;
    gv_MaterialUnten = 10800;
    gv_MaterialOben = 10800;
    const QJsonArray positions = readOracle("mate-positions.json").array();
    ASSERT_GE(positions.size(), 10);
    Klassen gesehen;
    for (const auto& value : positions) {
        const QJsonObject o = value.toObject();
        const std::string fen = o["fen"].toString().toStdString();
        for (bool weissUnten : {true, false}) {
            const Position p = fromFen(fen, weissUnten);
            auto t = engineFor(p);
            bool patt = false;
            bool illegal = false;
            t->SucheStart(p.obenAmZug, 5, patt, illegal, p.ep);
            EXPECT_FALSE(patt);
            EXPECT_FALSE(illegal);
            const QJsonArray zuege = o["zuege"].toArray();
            int legal = 0;
            for (int i = 0; i < t->AnzahlZuege; ++i) {
                legal += (t->Zuege[i].Status & ST_MATT) == 0;
            }
            EXPECT_EQ(legal, zuege.size()) << fen;
            for (const auto& zv : zuege) {
                const QJsonObject z = zv.toObject();
                const std::string von = z["von"].toString().toStdString();
                const std::string nach = z["nach"].toString().toStdString();
                const std::string klasse = z["klasse"].toString().toStdString();
                const int i = findMove(*t, square(von.c_str(), weissUnten), square(nach.c_str(), weissUnten));
                const std::string was =
                    fen + (weissUnten ? "" : " (turned) ") + " " + von + nach + " " + klasse;
                ASSERT_GE(i, 0) << was;
                const ZugEintrag& m = t->Zuege[i];
                EXPECT_EQ(m.Status & ST_MATT, 0) << was;
                if (klasse == "mate1") {
                    EXPECT_EQ(m.Wert, 18099) << was;
                    EXPECT_NE(m.Status & ST_GEWINN, 0) << was;
                    ++gesehen.mate1;
                } else if (klasse == "mate2") {
                    EXPECT_EQ(m.Wert, 18098) << was;
                    EXPECT_EQ(m.Status & ST_GEWINN, 0) << was;
                    ++gesehen.mate2;
                } else if (klasse == "allowsMate1") {
                    EXPECT_EQ(m.Wert, -18099) << was;
                    ++gesehen.allowsMate1;
                } else if (klasse == "stalemate") {
                    EXPECT_NE(m.Status & ST_PATT, 0) << was;
                    EXPECT_EQ(std::abs(m.Wert), 2778) << was;
                    ++gesehen.stalemate;
                } else {
                    EXPECT_LT(m.Wert, 18000) << was;
                    EXPECT_NE(m.Wert, -18099) << was;
                    EXPECT_EQ(m.Status & (ST_GEWINN | ST_PATT), 0) << was;
                }
            }
        }
    }
    EXPECT_GT(gesehen.mate1, 10);
    EXPECT_GT(gesehen.mate2, 40);
    EXPECT_GE(gesehen.allowsMate1, 4);
    EXPECT_GT(gesehen.stalemate, 6);
}
