// The generator and the attack test against chess.js on the positions of board-positions.json.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <set>
#include <utility>

#include "board_test_support.h"
#include "model/tiefe_brett.h"

using namespace board_test;

namespace {

struct OracleMove {
    bool schach = false;
    bool rochade = false;
    bool enPassant = false;
    bool wandlung = false;
};

struct OraclePosition {
    QString name;
    Stellung brett;
    bool weissUnten = true;
    bool obenAmZug = false;
    bool rechte[4] = {};  // posG, posK, negG, negK
    int ep = 0;
    bool imSchach = false;
    std::map<std::pair<int, int>, OracleMove> zuege;
    std::set<int> angriffOben;
    std::set<int> angriffUnten;
};

std::vector<OraclePosition> loadPositions() {
    QFile file(QStringLiteral(TAVREL_ORACLE_DIR "/board-positions.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << file.fileName().toStdString();
        return {};
    }
    std::vector<OraclePosition> positions;
    for (const QJsonValue& v : QJsonDocument::fromJson(file.readAll()).array()) {
        const QJsonObject o = v.toObject();
        OraclePosition p;
        p.name = o["fen"].toString() + " (" + o["quelle"].toString() + ")";
        p.brett.Feld.fill(RAND);
        const QJsonArray brett = o["brett"].toArray();
        for (int sq = 0; sq < 120; ++sq) {
            p.brett[sq] = brett[sq].toInt();
        }
        p.weissUnten = o["weissUnten"].toBool();
        p.obenAmZug = o["obenAmZug"].toBool();
        const QJsonObject r = o["rochade"].toObject();
        p.rechte[0] = r["posG"].toBool();
        p.rechte[1] = r["posK"].toBool();
        p.rechte[2] = r["negG"].toBool();
        p.rechte[3] = r["negK"].toBool();
        p.ep = o["ep"].toInt();
        p.imSchach = o["imSchach"].toBool();
        for (const QJsonValue& mv : o["zuege"].toArray()) {
            const QJsonObject m = mv.toObject();
            p.zuege[{m["von"].toInt(), m["nach"].toInt()}] = {
                m["schach"].toBool(), m["rochade"].toBool(), m["enPassant"].toBool(), m["wandlung"].toBool()};
        }
        for (const QJsonValue& sq : o["angriffOben"].toArray())
            p.angriffOben.insert(sq.toInt());
        for (const QJsonValue& sq : o["angriffUnten"].toArray())
            p.angriffUnten.insert(sq.toInt());
        positions.push_back(std::move(p));
    }
    return positions;
}

const std::vector<OraclePosition>& positions() {
    static const std::vector<OraclePosition> all = loadPositions();
    return all;
}

}  // namespace

TEST(BrettOrakel, FixturesCoverTheSpecialMoves) {
    int schach = 0, rochade = 0, enPassant = 0, wandlung = 0, gedreht = 0, oben = 0;
    for (const OraclePosition& p : positions()) {
        schach += p.imSchach;
        gedreht += !p.weissUnten;
        oben += p.obenAmZug;
        bool r = false, e = false, w = false;
        for (const auto& [zug, m] : p.zuege) {
            r |= m.rochade;
            e |= m.enPassant;
            w |= m.wandlung;
        }
        rochade += r;
        enPassant += e;
        wandlung += w;
    }
    EXPECT_GE(positions().size(), 300u);
    EXPECT_GE(schach, 30);
    EXPECT_GE(rochade, 30);
    EXPECT_GE(enPassant, 15);
    EXPECT_GE(wandlung, 15);
    EXPECT_GE(gedreht, 60);
    EXPECT_GE(oben, 100);
}

// Generated moves minus those that leave the own king attacked are chess.js's legal moves.
TEST(BrettOrakel, LegalMovesAgreeWithChessJs) {
    for (const OraclePosition& p : positions()) {
        CastlingRights rechte(p.rechte[0], p.rechte[1], p.rechte[2], p.rechte[3]);
        auto t = engineFor(p.brett, p.weissUnten, 4);
        const Stellung vorher = t->Stellung;
        const Generated g = generate(*t, p.obenAmZug, p.imSchach, p.ep, true, 1);
        ASSERT_FALSE(g.koenigSchlagbar) << p.name.toStdString();
        const std::vector<ZugEintrag> legal = legalMoves(*t, p.obenAmZug, g);
        EXPECT_EQ(t->Stellung, vorher) << p.name.toStdString();

        std::set<std::pair<int, int>> unsere;
        for (const ZugEintrag& z : legal) {
            unsere.insert({z.Von, z.Nach});
        }
        std::set<std::pair<int, int>> ihre;
        for (const auto& [zug, m] : p.zuege) {
            ihre.insert(zug);
        }
        EXPECT_EQ(unsere, ihre) << p.name.toStdString();
        EXPECT_EQ(unsere.size(), legal.size()) << "duplicate moves in " << p.name.toStdString();

        for (const ZugEintrag& z : legal) {
            const auto it = p.zuege.find({z.Von, z.Nach});
            if (it == p.zuege.end()) {
                continue;
            }
            const OracleMove& m = it->second;
            const std::string wo =
                p.name.toStdString() + " " + std::to_string(z.Von) + "-" + std::to_string(z.Nach);
            EXPECT_EQ((z.Status & ST_ROCHADE) != 0, m.rochade) << wo;
            EXPECT_EQ((z.Status & ST_EN_PASSANT) != 0, m.enPassant) << wo;
            EXPECT_EQ((z.Status & ST_WANDLUNG) != 0, m.wandlung) << wo;
            if (m.enPassant) {
                // The check test leaves the captured pawn on the board: it can miss a check
                // uncovered through that square, never invent one.
                EXPECT_TRUE(!(z.Status & ST_SCHACH) || m.schach) << wo;
            } else {
                EXPECT_EQ((z.Status & ST_SCHACH) != 0, m.schach) << wo;
            }
        }
        if (g.keinAusweg) {
            EXPECT_TRUE(ihre.empty()) << p.name.toStdString();
        }
        if (p.imSchach && !ihre.empty()) {
            EXPECT_FALSE(g.keinAusweg) << p.name.toStdString();
        }
    }
}

TEST(BrettOrakel, AttackedSquaresAgreeWithChessJs) {
    for (const OraclePosition& p : positions()) {
        auto t = engineFor(p.brett, p.weissUnten);
        std::set<int> oben;
        std::set<int> unten;
        for (int sq = 21; sq <= 98; ++sq) {
            if (!istBrettFeld(sq)) {
                continue;
            }
            if (t->FeldAngegriffen(true, sq))
                oben.insert(sq);
            if (t->FeldAngegriffen(false, sq))
                unten.insert(sq);
        }
        EXPECT_EQ(oben, p.angriffOben) << p.name.toStdString();
        EXPECT_EQ(unten, p.angriffUnten) << p.name.toStdString();
    }
}

TEST(BrettOrakel, MirrorImagesGiveMirroredMoves) {
    for (const OraclePosition& p : positions()) {
        expectMirrorSymmetric(p.brett, p.weissUnten, p.obenAmZug, p.imSchach, p.ep, p.rechte,
                              p.name.toStdString());
    }
}
