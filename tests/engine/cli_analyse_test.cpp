// tavrel-cli analyse and bench: an answer for every level, moves played into the game first,
// bad input refused, and a bench signature that does not depend on the thread count.

#ifdef TAVREL_CLI

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include "support/cli_lauf.h"

namespace {

using cli_test::Lauf;
using cli_test::laufen;

QStringList legaleZuege(const QString& fen) {
    const Lauf l = laufen({"moves", fen});
    EXPECT_EQ(l.status, 0) << l.fehler.toStdString();
    return l.aus.split('\n', Qt::SkipEmptyParts);
}

}  // namespace

TEST(CliAnalyse, AnswersAtEveryLevel) {
    const QStringList fens = {
        "startpos",
        "8/8/4k3/8/8/3K4/4P3/8 w - - 0 1",
        "4k3/1P6/8/8/8/8/6p1/4K2R w K - 0 1",
        "8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1",
        "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",
        "6rk/5Npp/8/8/8/8/8/6K1 b - - 0 1",
    };
    const QRegularExpression form(
        "^bestmove (none|[a-h][1-8][a-h][1-8]q?)\nscore -?\\d+\ndepth \\d+\nnodes \\d+\nms \\d+\ncpu "
        "\\d+\n$");
    for (const QString& fen : fens) {
        const QStringList legal = legaleZuege(fen);
        for (const char* stufe : {"-1", "1", "2", "3", "4", "5"}) {
            SCOPED_TRACE((fen + " level " + stufe).toStdString());
            const Lauf l = laufen({"analyse", fen, "--level", stufe, "--threads", "4"});
            ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
            const QRegularExpressionMatch m = form.match(l.aus);
            ASSERT_TRUE(m.hasMatch()) << l.aus.toStdString();
            if (legal.isEmpty()) {
                EXPECT_EQ(m.captured(1), "none");
            } else {
                EXPECT_TRUE(legal.contains(m.captured(1))) << m.captured(1).toStdString();
            }
        }
    }
}

TEST(CliAnalyse, PlaysTheMovesFirstAndFindsTheMate) {
    // 1. e4 e5 2. Bc4 Nc6 3. Qh5 Nf6: Qxf7 mates.
    const Lauf l = laufen({"analyse", "startpos", "--moves", "e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6",
                           "--level", "2", "--threads", "2", "--hash", "off"});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.aus.startsWith("bestmove h5f7\nscore 18099\ndepth 4\n")) << l.aus.toStdString();
}

TEST(CliAnalyse, RefusesBadInput) {
    const QStringList faelle[] = {
        {"analyse", "startpos", "--moves", "e2e5"},
        {"analyse", "startpos", "--moves", "e7e8k"},
        {"analyse", "not a fen"},
        {"analyse", "startpos", "--level", "0"},
        {"analyse", "startpos", "--threads", "31"},
        {"analyse", "startpos", "--hash", "maybe"},
        {"analyse", "startpos", "--level"},
        {"bench", "--depth", "1"},
    };
    for (const QStringList& argumente : faelle) {
        const Lauf l = laufen(argumente);
        EXPECT_EQ(l.status, 2) << argumente.join(' ').toStdString();
        EXPECT_TRUE(l.aus.isEmpty());
        EXPECT_FALSE(l.fehler.isEmpty());
    }
}

TEST(CliBench, SignatureIsTheSameForAnyThreadCountWithoutTheTable) {
    QString signatur;
    for (const char* threads : {"1", "3", "8"}) {
        const Lauf l = laufen({"bench", "--depth", "3", "--threads", threads, "--hash", "off"});
        ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
        const QStringList zeilen = l.aus.trimmed().split('\n');
        ASSERT_EQ(zeilen.size(), 15);
        EXPECT_TRUE(zeilen.last().startsWith("total nodes "));
        EXPECT_TRUE(zeilen[zeilen.size() - 2].startsWith("values "));
        const QString s = zeilen[zeilen.size() - 3];
        EXPECT_TRUE(s.startsWith("signature "));
        if (signatur.isEmpty()) {
            signatur = s;
        }
        EXPECT_EQ(s, signatur);
    }
}

#endif
