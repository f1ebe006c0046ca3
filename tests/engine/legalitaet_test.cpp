// The depth-2 search as the legality pass, against chess.js's legal moves.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine_test_support.h"

using namespace engine_test;

TEST(SucheStart, DepthTwoMarksExactlyTheIllegalMovesOfTheOraclePositions) {
    CastlingGuard guard;
    const QJsonArray positions = readOracle("board-positions.json").array();
    ASSERT_GT(positions.size(), 100);
    int mitIllegalen = 0;
    for (const auto& value : positions) {
        const QJsonObject o = value.toObject();
        Position p;
        p.weissUnten = o["weissUnten"].toBool();
        p.obenAmZug = o["obenAmZug"].toBool();
        p.ep = o["ep"].toInt();
        const QJsonArray brett = o["brett"].toArray();
        p.stellung.Feld.fill(RAND);
        for (int sq = 0; sq < 120; ++sq) {
            p.stellung[sq] = brett[sq].toInt();
        }
        const QJsonObject rechte = o["rochade"].toObject();
        gv_rochade_posG_offen = rechte["posG"].toBool();
        gv_rochade_posK_offen = rechte["posK"].toBool();
        gv_rochade_negG_offen = rechte["negG"].toBool();
        gv_rochade_negK_offen = rechte["negK"].toBool();

        std::set<std::pair<int, int>> erwartet;
        for (const auto& m : o["zuege"].toArray()) {
            erwartet.insert({m.toObject()["von"].toInt(), m.toObject()["nach"].toInt()});
        }

        auto t = engineFor(p);
        bool patt = false;
        bool illegal = false;
        t->SucheStart(p.obenAmZug, 2, patt, illegal, p.ep);
        const std::string fen = o["fen"].toString().toStdString() + (p.weissUnten ? "" : " (turned)");
        EXPECT_FALSE(illegal) << fen;
        std::set<std::pair<int, int>> legal;
        bool einIllegaler = false;
        for (int i = 0; i < t->AnzahlZuege; ++i) {
            const ZugEintrag& z = t->Zuege[i];
            if (z.Status & ST_MATT) {
                EXPECT_EQ(z.Wert, -18100) << fen << " " << z.Von << "-" << z.Nach;
                einIllegaler = true;
            } else {
                legal.insert({z.Von, z.Nach});
                EXPECT_GT(z.Wert, -18000) << fen << " " << z.Von << "-" << z.Nach;
            }
        }
        mitIllegalen += einIllegaler;
        EXPECT_EQ(legal, erwartet) << fen;
        // No legal move and not in check is stalemate; the oracle's positions have moves.
        EXPECT_EQ(patt, erwartet.empty() && !o["imSchach"].toBool()) << fen;
        EXPECT_EQ(t->AnzahlZuege == 0, erwartet.empty() && t->AnzahlZuege == 0) << fen;
    }
    // The fixture set does exercise the pass.
    EXPECT_GT(mitIllegalen, 20);
}
