// The reader on the files of chess.js and pgn-extract (tests/oracle/fixtures-pgn.mjs): every
// game replays to chess.js's final position, the writer's SAN is chess.js's, and every game
// written again reads back to the same text.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <map>

#include "pgn_test_support.h"

namespace {

using namespace pgn_test;

struct Erwartet {
    int halbzuege = 0;
    QString fen;
    QStringList san;  // empty when the file is not written in SAN
    QString weiss;
    QString schwarz;
    QString ergebnis;
};

struct Fixtures {
    QJsonValue pgnExtract;
    std::map<QString, std::vector<Erwartet>> dateien;
};

const Fixtures& fixtures() {
    static const Fixtures gelesen = [] {
        Fixtures f;
        QFile datei(QStringLiteral(TAVREL_ORACLE_DIR "/pgn-games.json"));
        if (!datei.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "missing fixture " << datei.fileName().toStdString() << " (ctest makes it)";
            return f;
        }
        const QJsonObject wurzel = QJsonDocument::fromJson(datei.readAll()).object();
        f.pgnExtract = wurzel["pgnExtract"];
        const QJsonObject dateien = wurzel["files"].toObject();
        for (auto it = dateien.begin(); it != dateien.end(); ++it) {
            std::vector<Erwartet>& liste = f.dateien[it.key()];
            for (const QJsonValue& v : it.value().toArray()) {
                const QJsonObject o = v.toObject();
                Erwartet e;
                e.halbzuege = o["plies"].toInt();
                e.fen = o["fen"].toString();
                for (const QJsonValue& s : o["san"].toArray())
                    e.san << s.toString().replace('#', '+');
                e.weiss = o["white"].toString();
                e.schwarz = o["black"].toString();
                e.ergebnis = o["result"].toString();
                liste.push_back(e);
            }
        }
        return f;
    }();
    return gelesen;
}

QString pfad(const QString& name) {
    return QStringLiteral(TAVREL_ORACLE_DIR "/") + name;
}

class PgnOrakel : public PgnTest {};

// The files that fixtures-pgn.mjs writes.
const std::vector<std::string> kDateien{
    "pgn-chessjs.pgn",           "pgn-annotated.pgn",         "pgn-annotated-standard.pgn",
    "pgn-extract-san.pgn",       "pgn-extract-german.pgn",    "pgn-extract-lalg.pgn",
    "pgn-extract-halg.pgn",      "pgn-extract-elalg.pgn",     "pgn-extract-xolalg.pgn",
    "pgn-extract-uci.pgn",       "pgn-extract-nonumbers.pgn", "pgn-extract-fencomments.pgn",
    "pgn-extract-annotated.pgn",
};

TEST_F(PgnOrakel, PgnExtractMadeItsFiles) {
    ASSERT_TRUE(fixtures().pgnExtract.isBool()) << fixtures().pgnExtract.toString().toStdString();
    std::vector<std::string> namen;
    for (const auto& [name, spiele] : fixtures().dateien)
        namen.push_back(name.toStdString());
    std::vector<std::string> erwartet = kDateien;
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(namen, erwartet);
}

class PgnOrakelDatei : public PgnTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PgnOrakelDatei, EveryGameReplaysToTheFinalPositionOfChessJs) {
    const QString name = QString::fromStdString(GetParam());
    const auto it = fixtures().dateien.find(name);
    ASSERT_NE(it, fixtures().dateien.end()) << "no such fixture";
    const std::vector<Erwartet>& spiele = it->second;
    Geladen g = laden(pfad(name), -1);
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.liste.size(), spiele.size());
    EXPECT_GE(spiele.size(), 6u);
    for (size_t i = 0; i < spiele.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        const Erwartet& e = spiele[i];
        PgnSpielOhneFenster spiel;
        ASSERT_TRUE(
            TTools::PgnLaden(pfad(name), g.ergebnisText, static_cast<int>(i), g.fehlerText, g.liste, spiel));
        EXPECT_EQ(g.fehlerText, "");
        EXPECT_EQ(gv_max_history + 1, e.halbzuege);
        EXPECT_EQ(endFen(g.liste[i]), e.fen);
        EXPECT_EQ(g.liste[i].NameWeiss.text(), e.weiss);
        EXPECT_EQ(g.liste[i].NameSchwarz.text(), e.schwarz);
        EXPECT_EQ(g.liste[i].Ergebnis.text(), e.ergebnis);
        if (!e.san.isEmpty()) {
            QStringList unsere;
            for (int z = 0; z <= gv_max_history; ++z)
                unsere << sanToken(gv_history[z], true);
            EXPECT_EQ(unsere.join(' '), e.san.join(' '));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dateien, PgnOrakelDatei, ::testing::ValuesIn(kDateien),
                         [](const ::testing::TestParamInfo<std::string>& parameter) {
                             std::string name = parameter.param.substr(4, parameter.param.size() - 8);
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

TEST_F(PgnOrakel, TheGamesWrittenAgainReadBackToTheSameText) {
    const QString name = QStringLiteral("pgn-chessjs.pgn");
    const std::vector<Erwartet>& spiele = fixtures().dateien.at(name);
    Geladen g = laden(pfad(name), -1);
    ASSERT_TRUE(g.ok);
    const QString neu = ordner.filePath("neu.pgn");
    QStringList texte;
    for (size_t i = 0; i < spiele.size(); ++i) {
        PgnSpielOhneFenster spiel;
        ASSERT_TRUE(
            TTools::PgnLaden(pfad(name), g.ergebnisText, static_cast<int>(i), g.fehlerText, g.liste, spiel));
        texte << TTools::PgnText(g.liste[i]);
        ASSERT_TRUE(TTools::PgnAnhaengen(neu, g.liste[i]));
    }
    Geladen zurueck = laden(neu, -1);
    ASSERT_EQ(zurueck.liste.size(), spiele.size());
    for (size_t i = 0; i < spiele.size(); ++i) {
        SCOPED_TRACE("game " + std::to_string(i + 1));
        PgnSpielOhneFenster spiel;
        ASSERT_TRUE(TTools::PgnLaden(neu, zurueck.ergebnisText, static_cast<int>(i), zurueck.fehlerText,
                                     zurueck.liste, spiel));
        EXPECT_EQ(zurueck.fehlerText, "");
        EXPECT_EQ(TTools::PgnText(zurueck.liste[i]), texte[static_cast<int>(i)]);
        EXPECT_EQ(endFen(zurueck.liste[i]), spiele[i].fen);
    }
}

}  // namespace
