// tavrel-cli pgn: the list of a file's games, one game replayed, and its failures.

#ifdef TAVREL_CLI

#include "pgn_test_support.h"
#include "support/cli_lauf.h"

namespace {

using namespace pgn_test;

using cli_test::Lauf;
using cli_test::laufen;

const QString kChessJs = QStringLiteral(TAVREL_ORACLE_DIR "/pgn-chessjs.pgn");

class PgnCli : public PgnTest {};

TEST_F(PgnCli, ListsNumberPlayersResultAndHalfMoves) {
    const Lauf l = laufen({"pgn", kChessJs});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QStringList zeilen = l.aus.trimmed().split('\n');
    const Geladen g = laden(kChessJs, -1);
    ASSERT_EQ(zeilen.size(), static_cast<int>(g.liste.size()));
    EXPECT_GE(zeilen.size(), 40);
    const QStringList erste = zeilen[0].split('\t');
    ASSERT_EQ(erste.size(), 5);
    EXPECT_EQ(erste[0], "1");
    EXPECT_EQ(erste[1], g.liste[0].NameWeiss.text());
    EXPECT_EQ(erste[2], g.liste[0].NameSchwarz.text());
    EXPECT_EQ(erste[3], g.liste[0].Ergebnis.text());
    // The half-moves of every game as the replay finds them.
    for (int i = 0; i < zeilen.size(); ++i) {
        PgnSpielOhneFenster spiel;
        Geladen einzeln = g;
        ASSERT_TRUE(
            TTools::PgnLaden(kChessJs, einzeln.ergebnisText, i, einzeln.fehlerText, einzeln.liste, spiel));
        EXPECT_EQ(zeilen[i].split('\t').value(4).toInt(), gv_max_history + 1) << i;
    }
}

TEST_F(PgnCli, ReplaysAGameToItsFinalPositionAndWritesIt) {
    for (const int nummer : {2, 7, 8}) {
        SCOPED_TRACE(nummer);
        const Lauf l = laufen({"pgn", kChessJs, QString::number(nummer)});
        ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
        const Geladen g = laden(kChessJs, nummer - 1);
        ASSERT_TRUE(g.ok);
        const qsizetype ende = l.aus.indexOf('\n');
        const QStringList fen = l.aus.left(ende).split(' ');
        ASSERT_EQ(fen.size(), 6);
        EXPECT_EQ(QStringList({fen[0], fen[1], fen[2], fen[3], fen[5]}).join(' '),
                  endFen(g.liste[nummer - 1]));
        EXPECT_EQ(l.aus.mid(ende + 1), TTools::PgnText(g.liste[nummer - 1]) + "\r\n");
    }
}

TEST_F(PgnCli, FailuresGiveAMessageAndTheirStatus) {
    const QString kaputt = datei("kaputt.pgn", "[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n");
    QDir(ordner.path()).mkdir("ordner.pgn");
    const std::vector<std::tuple<QStringList, int, QString>> faelle{
        {{"pgn", ordner.filePath("fehlt.pgn")}, 2, "nicht gefunden"},
        {{"pgn", ordner.filePath("ordner.pgn")}, 2, "170 "},
        {{"pgn", kChessJs, "0"}, 2, "counts from 1"},
        {{"pgn", kChessJs, "x"}, 2, "counts from 1"},
        {{"pgn", kChessJs, "999"}, 2, "games"},
        {{"pgn", kaputt, "1"}, 1, "Syntaxf.Halbzug: 2"},
    };
    for (const auto& [argumente, status, meldung] : faelle) {
        SCOPED_TRACE(argumente.join(' ').toStdString());
        const Lauf l = laufen(argumente);
        EXPECT_EQ(l.status, status);
        EXPECT_TRUE(l.fehler.contains(meldung)) << l.fehler.toStdString();
    }
}

}  // namespace

#endif
