// The built tavrel-cli against chess.js: FEN round trip, legal moves and perft counts.

#ifdef TAVREL_CLI

#include "fen_fixtures.h"
#include "support/cli_lauf.h"

namespace {

using cli_test::Lauf;
using cli_test::laufen;

QString letzteZeile(const QString& text) {
    return text.trimmed().split('\n').last();
}

TEST(TavrelCli, PerftOfTheStartPositionToDepthFive) {
    const Lauf l = laufen({"perft", "startpos", "5"});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_EQ(letzteZeile(l.aus), "nodes 4865609");
}

TEST(TavrelCli, DivideListsEachMoveAndTheSum) {
    const Lauf l = laufen({"perft", "startpos", "2", "--divide"});
    ASSERT_EQ(l.status, 0);
    const QStringList zeilen = l.aus.trimmed().split('\n');
    ASSERT_EQ(zeilen.size(), 21);
    EXPECT_TRUE(zeilen.contains("e2e4: 20"));
    EXPECT_EQ(zeilen.last(), "nodes 400");
}

TEST(TavrelCli, BadInputIsRejectedWithStatusTwo) {
    const std::vector<QStringList> aufrufe{
        {},
        {"fen"},
        {"dance", "startpos"},
        {"fen", ""},
        {"fen", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR"},
        {"moves", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1"},
        {"moves", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQ1BNR w kq - 0 1"},  // no white king
        {"perft", "4k3/8/8/8/8/8/8/4KK2 w - - 0 1", "2"},                     // two white kings
        {"perft", "4k3/8/8/8/8/8/8/P3K3 w - - 0 1", "2"},                     // pawn on rank 1
        {"perft", "4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "1"},                    // black in check, white to move
        {"perft", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "x"},
        {"perft", "startpos", "-1"},
        {"perft", "startpos", "20"},
        {"perft", "startpos", "2", "--frobnicate"},
        {"fen", "nnnk4/pppppppp/8/8/8/8/8/4K3 w - - 0 1"},  // a third knight beside eight pawns
        {"fen", "4k3/8/8/8/8/8/8/4K3 w - - 0 99999999999"},
        {"fen", QString(5000, 'x')},
    };
    const auto laeufe = laufen(aufrufe);
    for (size_t i = 0; i < aufrufe.size(); ++i) {
        EXPECT_EQ(laeufe[i].status, 2) << aufrufe[i].join(' ').toStdString();
        EXPECT_FALSE(laeufe[i].fehler.trimmed().isEmpty()) << aufrufe[i].join(' ').toStdString();
        EXPECT_TRUE(laeufe[i].aus.isEmpty()) << aufrufe[i].join(' ').toStdString();
    }
    EXPECT_TRUE(laeufe[6].fehler.contains("king")) << laeufe[6].fehler.toStdString();
}

TEST(TavrelCli, FenRoundTripAgreesWithChessJs) {
    const auto positionen = fen_fixtures::positionen();
    ASSERT_GE(positionen.size(), 300u);
    std::vector<QStringList> aufrufe;
    for (const auto& p : positionen)
        aufrufe.push_back({"fen", p.fen});
    const auto laeufe = laufen(aufrufe);
    for (size_t i = 0; i < positionen.size(); ++i) {
        const auto& p = positionen[i];
        if (!p.grenzenOk) {
            EXPECT_EQ(laeufe[i].status, 2) << p.fen.toStdString();
            continue;
        }
        ASSERT_EQ(laeufe[i].status, 0) << p.fen.toStdString() << laeufe[i].fehler.toStdString();
        EXPECT_EQ(fen_fixtures::ersteDreiFelder(laeufe[i].aus.trimmed()),
                  fen_fixtures::ersteDreiFelder(p.fen))
            << p.quelle.toStdString();
    }
}

TEST(TavrelCli, LegalMovesAgreeWithChessJs) {
    const auto positionen = fen_fixtures::positionen();
    std::vector<QStringList> aufrufe;
    std::vector<const fen_fixtures::Position*> gezaehlt;
    for (const auto& p : positionen) {
        if (!p.grenzenOk)
            continue;
        aufrufe.push_back({"moves", p.fen});
        gezaehlt.push_back(&p);
    }
    ASSERT_GE(gezaehlt.size(), 290u);
    const auto laeufe = laufen(aufrufe);
    for (size_t i = 0; i < gezaehlt.size(); ++i) {
        ASSERT_EQ(laeufe[i].status, 0) << laeufe[i].fehler.toStdString();
        QStringList unsere = laeufe[i].aus.split('\n', Qt::SkipEmptyParts);
        unsere.sort();
        EXPECT_EQ(unsere, gezaehlt[i]->zuege) << gezaehlt[i]->fen.toStdString();
    }
}

TEST(TavrelCli, PerftToDepthThreeAgreesWithChessJs) {
    const auto positionen = fen_fixtures::positionen();
    std::vector<QStringList> aufrufe;
    std::vector<const fen_fixtures::Position*> gezaehlt;
    for (const auto& p : positionen) {
        if (!p.grenzenOk)
            continue;
        aufrufe.push_back({"perft", p.fen, "3"});
        gezaehlt.push_back(&p);
    }
    const auto laeufe = laufen(aufrufe);
    for (size_t i = 0; i < gezaehlt.size(); ++i) {
        ASSERT_EQ(laeufe[i].status, 0) << laeufe[i].fehler.toStdString();
        EXPECT_EQ(letzteZeile(laeufe[i].aus), "nodes " + QString::number(gezaehlt[i]->perft3))
            << gezaehlt[i]->fen.toStdString();
    }
}

TEST(TavrelCli, StandardPerftPositionsToDepthFour) {
    const auto standard = fen_fixtures::standardPerft();
    ASSERT_EQ(standard.size(), 6u);
    std::vector<QStringList> aufrufe;
    for (const auto& s : standard)
        aufrufe.push_back({"perft", s.fen, QString::number(s.tiefe)});
    const auto laeufe = laufen(aufrufe);
    for (size_t i = 0; i < standard.size(); ++i) {
        ASSERT_EQ(laeufe[i].status, 0) << laeufe[i].fehler.toStdString();
        EXPECT_EQ(letzteZeile(laeufe[i].aus), "nodes " + QString::number(standard[i].knoten))
            << standard[i].fen.toStdString();
    }
}

}  // namespace

#endif
