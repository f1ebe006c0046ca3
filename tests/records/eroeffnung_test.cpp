// The opening list of the embedded book and the replay of its lines: every line is legal, its
// moves are book moves, and chess.js reads the lines back as the book has them.

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "model/eroeffnungsbuch.h"
#include "model/ressourcen.h"
#include "pgn_test_support.h"
#include "records/eroeffnung_nachspielen.h"
#include "support/meldung_recorder.h"

namespace {

using pgn_test::PgnTest;

class EroeffnungTest : public PgnTest {
protected:
    void SetUp() override {
        PgnTest::SetUp();
        gv_Eroeffnungsbuch.clear();
        ASSERT_TRUE(TTools::BuchLaden());
        ASSERT_GT(gv_Eroeffnungsbuch.size(), BuchLinienStart);
    }
    void TearDown() override {
        gv_Eroeffnungsbuch.clear();
        PgnTest::TearDown();
    }
};

TEST_F(EroeffnungTest, OneEntryPerBookLineInEitherOrientation) {
    std::vector<uint8_t> weissUnten = gv_Eroeffnungsbuch;
    BuchSpiegeln(weissUnten, true);
    const auto liste = Eroeffnungsliste(weissUnten, "Anna", 45000.5);
    ASSERT_EQ(liste.size(), 517u);
    for (const Partiekopf& k : liste) {
        EXPECT_EQ(k.NameSchwarz.text(), "Tavrel 3.49");
        EXPECT_EQ(k.NameWeiss.text(), "Anna");
        EXPECT_EQ(k.Datum, 45000.5);
        EXPECT_EQ(k.ECO.size(), 3);
        EXPECT_TRUE(k.Ereignis.text().endsWith('|'));
        const int felder = k.Ereignis.size() - 1;
        EXPECT_EQ(k.Runde.text().toInt(), static_cast<int>(std::lround(felder / 4.0 + 0.4))) << felder;
    }
    EXPECT_EQ(liste[0].ECO.text(), "A01");
    EXPECT_EQ(liste[0].Runde.text(), "1");

    // A book turned to the other side gives the same list once brought back.
    std::vector<uint8_t> gedreht = gv_Eroeffnungsbuch;
    BuchSpiegeln(gedreht, false);
    BuchSpiegeln(gedreht, true);
    const auto wieder = Eroeffnungsliste(gedreht, "Anna", 45000.5);
    ASSERT_EQ(wieder.size(), liste.size());
    for (size_t i = 0; i < liste.size(); ++i) {
        EXPECT_EQ(wieder[i].Ereignis, liste[i].Ereignis) << i;
    }

    // A damaged book: a line without its "|" ends the list.
    std::vector<uint8_t> kaputt(weissUnten.begin(), weissUnten.begin() + BuchLinienStart + 5);
    kaputt[BuchLinienStart + 2] = 85;
    kaputt[BuchLinienStart + 3] = 65;
    kaputt[BuchLinienStart + 4] = 35;
    EXPECT_TRUE(Eroeffnungsliste(kaputt, "Anna", 1).empty());
    EXPECT_TRUE(Eroeffnungsliste({}, "Anna", 1).empty());
}

TEST_F(EroeffnungTest, EveryLineReplaysAndChessJsReadsItBack) {
    std::vector<uint8_t> weissUnten = gv_Eroeffnungsbuch;
    BuchSpiegeln(weissUnten, true);
    const auto liste = Eroeffnungsliste(weissUnten, "Anna", 1);
    PgnSpielOhneFenster spiel;
    QByteArray datei;
    for (int a = 0; a < static_cast<int>(liste.size()); ++a) {
        ASSERT_TRUE(TTools::EroeffnungNachspielen(liste, a, spiel)) << a;
        const QString felder = liste[a].Ereignis.text();
        ASSERT_EQ(gv_max_history, (felder.size() - 1) / 2 - 1) << a;
        EXPECT_EQ(gv_zaehler_history, 0);
        EXPECT_TRUE(gv_Stellung == gc_Grundstellung);
        for (int i = 0; i <= gv_max_history; ++i) {
            EXPECT_TRUE(gv_history[i].Status & ST_BUCH) << a << ' ' << i;
            EXPECT_EQ(gv_history[i].Unten, i % 2 == 0 ? 1 : 0);
        }
        Partiekopf k;
        k.Ereignis = QString::number(a);
        k.Ergebnis = QStringLiteral("*");
        if (!datei.isEmpty()) {
            datei += "\r\n\r\n";
        }
        datei += TTools::PgnText(k).toLatin1() + "\r\n";
    }
    const QString pfad = ordner.filePath("buch.pgn");
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datei);
    f.close();
    const QJsonArray partien = pgn_test::schachJsPartien(pfad);
    ASSERT_EQ(partien.size(), static_cast<qsizetype>(liste.size()));
    for (int a = 0; a < partien.size(); ++a) {
        const QJsonObject p = partien[a].toObject();
        ASSERT_TRUE(p["ok"].toBool()) << a << ' ' << p["error"].toString().toStdString();
        QString erwartet;
        const QString felder = liste[a].Ereignis.text();
        for (int k = 0; k < felder.size() - 1; ++k) {
            erwartet += TTools::FeldName(felder[k].unicode(), true).toLower();
        }
        QString gelesen;
        for (const auto& z : p["moves"].toArray()) {
            gelesen += z.toString();
        }
        EXPECT_EQ(gelesen, erwartet) << a;
    }
}

TEST_F(EroeffnungTest, AMoveThatIsNotLegalEndsTheReplayWithCode185) {
    auto linie = [](std::initializer_list<int> felder) {
        Partiekopf k;
        QString s;
        for (int f : felder) {
            s += QChar(f);
        }
        k.Ereignis = s + '|';
        return std::vector<Partiekopf>{k};
    };
    struct Fall {
        const char* name;
        std::vector<Partiekopf> liste;
        int a;
        int maxHistory;
    };
    const Fall faelle[] = {
        {"e2-e4 e7-e5 then a knight jump that does not exist", linie({85, 65, 35, 55, 97, 95}), 0, 1},
        {"a from-square without its to-square", linie({85, 65, 35}), 0, 0},
        {"black moves first", linie({35, 55}), 0, -1},
        {"squares off the board", linie({0, 255}), 0, -1},
        {"no such entry", linie({85, 65}), 3, -1},
    };
    PgnSpielOhneFenster spiel;
    for (const Fall& f : faelle) {
        MeldungRecorder meldungen;
        EXPECT_FALSE(TTools::EroeffnungNachspielen(f.liste, f.a, spiel)) << f.name;
        EXPECT_EQ(gv_max_history, f.maxHistory) << f.name;
        EXPECT_TRUE(gv_Stellung == gc_Grundstellung) << f.name;
        ASSERT_EQ(meldungen.texts.size(), 1) << f.name;
        EXPECT_EQ(meldungen.texts[0], QString::fromUtf8("185 Eröffnungszug nicht gefunden")) << f.name;
    }
}

}  // namespace
