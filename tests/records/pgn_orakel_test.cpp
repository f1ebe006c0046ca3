// The reader on the files of chess.js and pgn-extract (tests/oracle/fixtures-pgn.mjs): every
// game replays to chess.js's final position, the writer's SAN is chess.js's, and every game
// written again reads back to the same text.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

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
    static const Fixtures f = [] {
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
    return f;
}

QString pfad(const QString& name) {
    return QStringLiteral(TAVREL_ORACLE_DIR "/") + name;
}

class PgnOrakel : public PgnTest {};

TEST_F(PgnOrakel, PgnExtractMadeItsFiles) {
    ASSERT_TRUE(fixtures().pgnExtract.isBool()) << fixtures().pgnExtract.toString().toStdString();
    EXPECT_TRUE(fixtures().dateien.count("pgn-extract-annotated.pgn"));
    EXPECT_GE(fixtures().dateien.size(), 13u);
}

TEST_F(PgnOrakel, EveryGameReplaysToTheFinalPositionOfChessJs) {
    int partien = 0;
    for (const auto& [name, spiele] : fixtures().dateien) {
        SCOPED_TRACE(name.toStdString());
        Geladen g = laden(pfad(name), -1);
        ASSERT_TRUE(g.ok);
        ASSERT_EQ(g.liste.size(), spiele.size());
        for (size_t i = 0; i < spiele.size(); ++i) {
            SCOPED_TRACE("game " + std::to_string(i + 1));
            const Erwartet& e = spiele[i];
            PgnSpielOhneFenster spiel;
            ASSERT_TRUE(TTools::PgnLaden(pfad(name), g.ergebnisText, static_cast<int>(i), g.fehlerText,
                                         g.liste, spiel));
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
            ++partien;
        }
    }
    EXPECT_GE(partien, 400);
}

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
