// The legal-move list of a level -1 analysis against chess.js: the moves, their flags and the
// disambiguation marks that the move texts need, in both orientations.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "engine/legale_zuege.h"
#include "engine_test_support.h"
#include "model/notation.h"

using namespace engine_test;

namespace {

struct OrakelZug {
    QString san;
    QChar figur;
};

// The disambiguation chess.js writes: "" none, "f" the column, "r" the row, "fr" both.
QString sanZusatz(const QString& san, QChar figur) {
    if (figur == 'p' || san.startsWith("O-O")) {
        return {};
    }
    QString kern = san;
    kern.remove(QRegularExpression("[+#]$"));
    kern.remove(QRegularExpression("=[QRBN]$"));
    // Piece letter, the disambiguation, an optional "x", the to-square.
    const QString mitte = kern.mid(1, kern.size() - 3).remove('x');
    QString art;
    for (QChar c : mitte) {
        art += c.isDigit() ? 'r' : 'f';
    }
    return art;
}

std::string zugName(int von, int nach, bool weissUnten) {
    return (TTools::FeldName(von, weissUnten) + TTools::FeldName(nach, weissUnten)).toStdString();
}

void vergleiche(const QJsonObject& o, bool weissUnten) {
    CastlingGuard guard;
    const std::string fen = o["fen"].toString().toStdString();
    SCOPED_TRACE(fen + (weissUnten ? " (white at the bottom)" : " (turned)"));
    const Position p = fromFen(fen, weissUnten);
    const LegalMoveList liste =
        LegalMoves(p.stellung, weissUnten, p.obenAmZug, p.ep, TTools::castlingStateOfGame());

    std::map<std::pair<int, int>, OrakelZug> orakel;
    for (const QJsonValue& v : o["zuege"].toArray()) {
        const QJsonObject z = v.toObject();
        const int von = square(z["von"].toString().toLatin1().constData(), weissUnten);
        const int nach = square(z["nach"].toString().toLatin1().constData(), weissUnten);
        orakel[{von, nach}] = OrakelZug{z["san"].toString(), z["figur"].toString()[0]};
    }

    std::set<std::pair<int, int>> unsere;
    for (int i = 0; i < liste.Anzahl; ++i) {
        const ZugEintrag& z = liste.Zuege[i];
        unsere.insert({z.Von, z.Nach});
        const auto it = orakel.find({z.Von, z.Nach});
        if (it == orakel.end()) {
            ADD_FAILURE() << "not legal: " << zugName(z.Von, z.Nach, weissUnten);
            continue;
        }
        const OrakelZug& oz = it->second;
        SCOPED_TRACE(oz.san.toStdString());
        EXPECT_EQ((z.Status & ST_SCHACH) != 0, oz.san.endsWith('+') || oz.san.endsWith('#'));
        EXPECT_EQ((z.Status & ST_ROCHADE) != 0, oz.san.startsWith("O-O"));
        EXPECT_EQ((z.Status & ST_WANDLUNG) != 0, oz.san.contains('='));
        EXPECT_EQ(z.Status & ST_MATT, 0);
        if (oz.figur == 'p') {
            continue;
        }
        const QString zusatz = sanZusatz(oz.san, oz.figur);
        const bool spalte = (z.Status & ST_SAN_SPALTE) != 0;
        const bool reihe = (z.Status & ST_SAN_REIHE) != 0;
        EXPECT_EQ(spalte || reihe, !zusatz.isEmpty());
        if (zusatz == "f") {
            EXPECT_TRUE(spalte);
        } else if (zusatz == "r") {
            EXPECT_TRUE(reihe);
        } else if (zusatz == "fr") {
            EXPECT_TRUE(spalte && reihe);
        }
        // What the marks name tells this move from every twin that reaches the same square.
        for (int j = 0; j < liste.Anzahl; ++j) {
            const ZugEintrag& w = liste.Zuege[j];
            if (j == i || w.Nach != z.Nach || p.stellung[w.Von] != p.stellung[z.Von]) {
                continue;
            }
            const bool unterscheidet =
                (spalte && w.Von % 10 != z.Von % 10) || (reihe && w.Von / 10 != z.Von / 10);
            EXPECT_TRUE(unterscheidet) << "twin " << zugName(w.Von, w.Nach, weissUnten);
        }
    }
    for (const auto& [zug, oz] : orakel) {
        EXPECT_TRUE(unsere.count(zug)) << "missing: " << oz.san.toStdString();
    }
    EXPECT_EQ(liste.Anzahl, static_cast<int>(orakel.size()));
    EXPECT_EQ(liste.KeinZug, orakel.empty());
    EXPECT_EQ(liste.Patt, orakel.empty() && !o["imSchach"].toBool());
    // Sorted by the depth-2 values.
    for (int i = 1; i < liste.Anzahl; ++i) {
        if ((liste.Zuege[i - 1].Status & ST_GEWINN) == 0) {
            EXPECT_GE(liste.Zuege[i - 1].Wert, liste.Zuege[i].Wert);
        }
    }
}

}  // namespace

TEST(LegalMovesOracle, MovesFlagsAndMarksMatchChessJs) {
    const QJsonArray stellungen = readOracle("analyse-positions.json").array();
    ASSERT_GT(stellungen.size(), 50);
    for (const QJsonValue& v : stellungen) {
        vergleiche(v.toObject(), true);
        vergleiche(v.toObject(), false);
    }
}

TEST(LegalMovesOracle, LevelMinusOneCountsBothMaterialsAs10800AndLeavesTheGameAlone) {
    CastlingGuard guard;
    const Position p = fromFen("4k3/8/8/8/8/8/4P3/4K3 w - - 0 1");
    gv_MaterialUnten = 0;
    gv_MaterialOben = 0;
    const LegalMoveList liste =
        LegalMoves(p.stellung, true, p.obenAmZug, p.ep, TTools::castlingStateOfGame());
    EXPECT_GT(liste.Anzahl, 0);
    EXPECT_EQ(liste.MaterialUnten, 10800);
    EXPECT_EQ(liste.MaterialOben, 10800);
    // The caller stores the material: the engine writes no global of the game.
    EXPECT_EQ(gv_MaterialUnten, 0);
    EXPECT_EQ(gv_MaterialOben, 0);
}
