// The PGN writer: tag section, SAN tokens in both orientations, numbering, line breaks and the
// append to a file; every written game reads back to the same text.

#include <QFileInfo>
#include <QRegularExpression>

#include <functional>

#include "pgn_test_support.h"
#include "support/meldung_recorder.h"

namespace {

using namespace pgn_test;

struct Fall {
    const char* name;
    QString fen;
    QStringList zuege;
    QString ergebnis;
    QString zugtext;  // the expected movetext after the empty line
};

Partiekopf kopfMit(const QString& fen, const QString& ergebnis) {
    Partiekopf k;
    k.Ereignis = QStringLiteral("Test");
    k.NameWeiss = QStringLiteral("Anna");
    k.NameSchwarz = QStringLiteral("Bert");
    k.Ergebnis = ergebnis;
    if (fen != kStart) {
        k.FEN = fen;
    }
    return k;
}

const std::vector<Fall>& faelle() {
    static const std::vector<Fall> f{
        {"castling short for white, long for black",
         "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
         {"e1g1", "e8c8"},
         "",
         "1. O-O O-O-O *"},
        {"castling long for white, short for black",
         "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1",
         {"e1c1", "e8g8"},
         "",
         "1. O-O-O O-O *"},
        {"castling that gives check", "5k2/8/8/8/8/8/8/4K2R w K - 0 1", {"e1g1"}, "", "1. O-O+ *"},
        {"promotions: capturing with check, under",
         "1r5k/P7/8/8/8/2K5/1p6/8 w - - 0 1",
         {"a7b8q", "h8h7", "c3d4", "b2b1n"},
         "",
         "1. axb8=Q+ Kh7 2. Kd4 b1=N *"},
        {"disambiguation by file and by rank",
         "4k3/8/8/R7/8/8/3N4/R3K1N1 w - - 0 1",
         {"g1f3", "e8e7", "a1a3"},
         "",
         "1. Ngf3 Ke7 2. R1a3 *"},
        {"check and en passant",
         "4k3/8/8/3pP3/8/8/8/R3K3 w Q d6 0 1",
         {"e5d6", "e8d8", "a1a8"},
         "1-0",
         "1. exd6 Kd8 2. Ra8+ 1-0"},
        {"black to move first from a FEN",
         "4k3/8/8/8/8/8/4P3/4K3 b - - 0 1",
         {"e8d8", "e2e4", "d8c8"},
         "0-1",
         "1... Kd8 2. e4 Kc8 0-1"},
        {"black first with the FEN's move number",
         "4k3/8/8/8/8/8/4P3/4K3 b - - 0 23",
         {"e8d8", "e2e4", "d8c8", "e4e5"},
         "*",
         "23... Kd8 24. e4 Kc8 25. e5 *"},
        {"white first with the FEN's move number",
         "4k3/8/8/8/8/8/4P3/4K3 w - - 0 40",
         {"e2e4", "e8d8", "e4e5"},
         "*",
         "40. e4 Kd8 41. e5 *"},
        {"a draw", kStart, {"g1f3"}, "1/2-1/2", "1. Nf3 1/2-1/2"},
        {"no move and no result", kStart, {}, "", "*"},
        {"a result that is none of the four is left open", kStart, {"e2e4", "e7e5"}, "0-0", "1. e4 e5 *"},
        {"a result that reads as moves is left open", kStart, {"e2e4"}, "1-. Nf3", "1. e4 *"},
        {"twelve half-moves in lines of ten",
         kStart,
         {"g1f3", "g8f6", "f3g1", "f6g8", "b1c3", "b8c6", "c3b1", "c6b8", "e2e4", "e7e5", "d2d4", "e5d4"},
         "*",
         "1. Nf3 Nf6 2. Ng1 Ng8 3. Nc3 Nc6 4. Nb1 Nb8 5. e4 e5 \r\n6. d4 exd4 *"},
        {"ten half-moves end with the result on a line of its own",
         kStart,
         {"g1f3", "g8f6", "f3g1", "f6g8", "b1c3", "b8c6", "c3b1", "c6b8", "e2e4", "e7e5"},
         "*",
         "1. Nf3 Nf6 2. Ng1 Ng8 3. Nc3 Nc6 4. Nb1 Nb8 5. e4 e5 \r\n*"},
    };
    return f;
}

class PgnSchreiben : public PgnTest {};

TEST_F(PgnSchreiben, TokensAreTheSameInBothOrientations) {
    for (const Fall& f : faelle()) {
        for (const bool weissUnten : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (weissUnten ? ", white at the bottom" : ", board turned"));
            ASSERT_TRUE(spiele(f.fen, weissUnten, f.zuege));
            const QString text = TTools::PgnText(kopfMit(f.fen, f.ergebnis));
            EXPECT_EQ(zugteil(text), f.zugtext);
            // The Result tag names the termination.
            EXPECT_TRUE(text.contains("[Result \"" + f.zugtext.simplified().section(' ', -1) + "\"]\r\n"));
            EXPECT_EQ(text.contains(QLatin1String("[SetUp \"1\"]\r\n[FEN \"") + f.fen + "\"]\r\n"),
                      f.fen != kStart);
        }
    }
}

TEST_F(PgnSchreiben, TagSectionWithEscapesUnknownDateAndAnOpenGame) {
    Partiekopf k;
    k.Ereignis = QStringLiteral("Club \"Open\"");
    k.Spielort = QStringLiteral("C:\\Schach");
    k.Datum = 0;
    k.Runde = QStringLiteral("3");
    k.NameWeiss = QStringLiteral("Tom \"Tiger\" \\ Back");
    k.NameSchwarz = QStringLiteral("Bert");
    k.EloWeiss = 2105;
    k.EloSchwarz = -1;
    k.ECO = QStringLiteral("C20");
    ASSERT_TRUE(spiele(kStart, true, {"e2e4"}));
    EXPECT_EQ(TTools::PgnText(k), QStringLiteral("[Event \"Club \\\"Open\\\"\"]\r\n"
                                                 "[Site \"C:\\\\Schach\"]\r\n"
                                                 "[Date \"????.??.??\"]\r\n"
                                                 "[Round \"3\"]\r\n"
                                                 "[White \"Tom \\\"Tiger\\\" \\\\ Back\"]\r\n"
                                                 "[Black \"Bert\"]\r\n"
                                                 "[WhiteElo \"2105\"]\r\n"
                                                 "[BlackElo \"-1\"]\r\n"
                                                 "[ECO \"C20\"]\r\n"
                                                 "[Result \"*\"]\r\n"
                                                 "\r\n"
                                                 "1. e4 *"));
    k.Datum = datumAusZeit(QDateTime(QDate(2024, 3, 15), QTime(17, 45)));
    EXPECT_TRUE(TTools::PgnText(k).contains("[Date \"2024.03.15\"]\r\n"));
    // Only a header without a date has the unknown date, however old a real date is.
    const std::pair<double, const char*> daten[] = {
        {0.5, "1899.12.30"},
        {1.0, "1899.12.31"},
        {datumAusZeit(QDateTime(QDate(1851, 6, 21), QTime(14, 30))), "1851.06.21"},
        {datumAusZeit(QDateTime(QDate(1600, 1, 1), QTime(0, 0))), "1600.01.01"},
    };
    for (const auto& [datum, text] : daten) {
        k.Datum = datum;
        EXPECT_TRUE(TTools::PgnText(k).contains(QStringLiteral("[Date \"%1\"]\r\n").arg(text))) << text;
    }
}

// pgn-extract's reading of a file: the tags of each game from its JSON output.
QJsonArray pgnExtractTags(const QString& pfad) {
    QProcess extract;
    extract.start("/usr/games/pgn-extract", {"--json", "-s", pfad});
    if (!extract.waitForFinished(60000)) {
        ADD_FAILURE() << "pgn-extract (tools/build.sh test installs it)";
        return {};
    }
    return QJsonDocument::fromJson(extract.readAllStandardOutput()).array();
}

// Tag values come from the person, the configuration file and engines: a line break would end
// the tag line, a quote the value. Each is written so that this reader and pgn-extract read the
// value back, control characters as blanks.
TEST_F(PgnSchreiben, TagValuesKeepToTheirLineAndReadBackWithQuotesAndBackslashes) {
    struct TagFall {
        const char* tag;
        std::function<void(Partiekopf&, const QString&)> setzen;
        std::function<QString(const Partiekopf&)> lesen;
        QString wert, zeile, gelesen;
    };
    const auto feld = [](auto Partiekopf::*m) {
        return std::pair{[m](Partiekopf& k, const QString& w) { k.*m = w; },
                         [m](const Partiekopf& k) { return (k.*m).text(); }};
    };
    const auto fall = [&](const char* tag, auto Partiekopf::*m, const QString& wert, const QString& zeile,
                          const QString& gelesen) {
        const auto [setzen, lesen] = feld(m);
        return TagFall{tag, setzen, lesen, wert, zeile, gelesen};
    };
    const std::vector<TagFall> faelle{
        fall("Event", &Partiekopf::Ereignis, "Ab\rcd \"Open\"", R"(Ab cd \"Open\")", R"(Ab cd "Open")"),
        fall("Site", &Partiekopf::Spielort, "C:\\Schach\nBerlin", R"(C:\\Schach Berlin)",
             R"(C:\Schach Berlin)"),
        fall("Round", &Partiekopf::Runde, "1\r\n\"2", R"(1  \"2)", R"(1  "2)"),
        fall("White", &Partiekopf::NameWeiss, "Ab\rcd", "Ab cd", "Ab cd"),
        fall("Black", &Partiekopf::NameSchwarz, "\"Ti\tger\" \\\001x", R"(\"Ti ger\" \\ x)",
             R"("Ti ger" \ x)"),
        fall("ECO", &Partiekopf::ECO, "C\1772", "C 2", "C 2"),
    };
    Partiekopf k = kopfMit(kStart, "*");
    for (const TagFall& f : faelle) {
        f.setzen(k, f.wert);
    }
    ASSERT_TRUE(spiele(kStart, true, {"e2e4", "e7e5"}));
    const QString text = TTools::PgnText(k);
    for (const TagFall& f : faelle) {
        EXPECT_TRUE(text.contains(QStringLiteral("[%1 \"%2\"]\r\n").arg(f.tag, f.zeile))) << f.tag;
    }
    // No control character but the line ends.
    EXPECT_FALSE(QString(text).remove(QLatin1String("\r\n")).contains(QRegularExpression("\\p{Cc}")));

    const QString pfad = ordner.filePath("tags.pgn");
    ASSERT_TRUE(TTools::PgnAnhaengen(pfad, k));
    ASSERT_TRUE(TTools::PgnAnhaengen(pfad, k));
    const Geladen g = laden(pfad, 1);
    ASSERT_TRUE(g.ok) << g.fehlerText.toStdString();
    EXPECT_EQ(g.fehlerText, "");
    ASSERT_EQ(g.liste.size(), 2u);
    EXPECT_EQ(gv_max_history, 1);
    const QJsonArray extract = pgnExtractTags(pfad);
    ASSERT_EQ(extract.size(), 2);
    for (const TagFall& f : faelle) {
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(f.lesen(g.liste[i]), f.gelesen) << f.tag;
            EXPECT_EQ(extract[i].toObject()[f.tag].toString(), f.gelesen) << f.tag;
        }
    }
    EXPECT_EQ(TTools::PgnText(g.liste[1]), text);
}

// A Date tag keeps what it knows through a load and a save: a date of any year, a date known in
// part, none.
TEST_F(PgnSchreiben, EveryDateKnownInWholeOrInPartSurvivesLoadAndSave) {
    struct DatumFall {
        const char* datei;  // the Date tag's value in the file; null: no Date tag
        const char* geschrieben;
        QDate datum;  // the header's date when it is known in whole
    };
    const DatumFall faelle[] = {
        {"1851.06.21", "1851.06.21", QDate(1851, 6, 21)},
        {"1851.??.??", "1851.??.??", {}},
        {"1851.06.??", "1851.06.??", {}},
        {"1851.6.??", "1851.06.??", {}},
        {"????.06.21", "????.06.21", {}},
        {"????.??.??", "????.??.??", {}},
        {nullptr, "????.??.??", {}},
        {"1899.12.30", "1899.12.30", {}},
        {"1899.12.31", "1899.12.31", QDate(1899, 12, 31)},
        {"2024.3.5", "2024.03.05", QDate(2024, 3, 5)},
        {"2024.13.??", "????.??.??", {}},  // no date that can be: passed over as before
        {"2024.02.30", "????.??.??", {}},  // a bad date: reported, the game is loaded
    };
    for (const DatumFall& f : faelle) {
        SCOPED_TRACE(f.datei != nullptr ? f.datei : "no Date tag");
        QByteArray inhalt = "[Event \"E\"]\r\n";
        if (f.datei != nullptr) {
            inhalt += QByteArray("[Date \"") + f.datei + "\"]\r\n";
        }
        const QString pfad = datei("datum.pgn", inhalt + "[Result \"*\"]\r\n\r\n1. e4 *\r\n");
        const Geladen g = laden(pfad, 0);
        ASSERT_TRUE(g.ok) << g.fehlerText.toStdString();
        const bool schlecht = QByteArray(f.datei != nullptr ? f.datei : "") == "2024.02.30";
        EXPECT_EQ(g.fehlerText.contains("Syntaxf.Kopfdaten"), schlecht) << g.fehlerText.toStdString();
        ASSERT_EQ(g.liste.size(), 1u);
        const Partiekopf& kopf = g.liste[0];
        EXPECT_EQ(kopf.Datum != 0, f.datum.isValid());
        if (f.datum.isValid()) {
            EXPECT_EQ(zeitAusDatum(kopf.Datum).date(), f.datum);
        }
        const QString zeile = QStringLiteral("[Date \"%1\"]\r\n").arg(f.geschrieben);
        const QString text = TTools::PgnText(kopf);
        EXPECT_TRUE(text.contains(zeile)) << text.toStdString();

        // Saved and loaded once more, the text is the same.
        const QString wieder = ordner.filePath("wieder.pgn");
        QFile::remove(wieder);
        ASSERT_TRUE(TTools::PgnAnhaengen(wieder, kopf));
        const Geladen zweite = laden(wieder, 0);
        ASSERT_TRUE(zweite.ok) << zweite.fehlerText.toStdString();
        EXPECT_EQ(zweite.fehlerText, "");
        EXPECT_EQ(TTools::PgnText(zweite.liste[0]), text);
        const QJsonArray extract = pgnExtractTags(wieder);
        ASSERT_EQ(extract.size(), 1);
        EXPECT_EQ(extract[0].toObject()["Date"].toString(), f.geschrieben);
    }
}

TEST_F(PgnSchreiben, WritesTheRedoTailAndStopsAtTheClosingEntry) {
    ASSERT_TRUE(spiele(kStart, true, {"f2f3", "e7e5", "g2g4", "d8h4"}));
    gv_zaehler_history = 1;  // stepped back: the later moves are the redo tail
    EXPECT_EQ(zugteil(TTools::PgnText(kopfMit(kStart, "0-1"))), "1. f3 e5 2. g4 Qh4+ 0-1");
    // After a mate of the computer's side the game gets a closing entry.
    HistoryEintrag ende;
    ende.Status = ST_MATT;
    gv_history.push_back(ende);
    gv_max_history = 4;
    EXPECT_EQ(zugteil(TTools::PgnText(kopfMit(kStart, "0-1"))), "1. f3 e5 2. g4 Qh4+ 0-1");
}

TEST_F(PgnSchreiben, EveryWrittenGameReadsBackToTheSameText) {
    for (const Fall& f : faelle()) {
        for (const bool weissUnten : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (weissUnten ? ", white at the bottom" : ", board turned"));
            ASSERT_TRUE(spiele(f.fen, weissUnten, f.zuege));
            Partiekopf k = kopfMit(f.fen, f.ergebnis);
            k.NameWeiss = QStringLiteral("Tom \"Tiger\" \\ Müller");
            k.Datum = datumAusZeit(QDateTime(QDate(2023, 12, 31), QTime(0, 0)));
            k.EloWeiss = 1850;
            const QString text = TTools::PgnText(k);
            const QString pfad = ordner.filePath("rueck.pgn");
            QFile::remove(pfad);
            ASSERT_TRUE(TTools::PgnAnhaengen(pfad, k));
            const Geladen g = laden(pfad, 0);
            if (f.zuege.isEmpty() && f.fen == kStart) {
                EXPECT_FALSE(g.ok);  // neither moves nor a FEN: nothing to load
                continue;
            }
            ASSERT_TRUE(g.ok) << g.fehlerText.toStdString();
            EXPECT_EQ(g.fehlerText, "");
            EXPECT_TRUE(gv_mensch_hat_weiss);
            EXPECT_EQ(TTools::PgnText(g.liste[0]), text);
            EXPECT_EQ(g.liste[0].NameWeiss.text(), k.NameWeiss.text());
        }
    }
}

// Other programs read the written games: chess.js strictly, and pgn-extract.
TEST_F(PgnSchreiben, OtherProgramsReadTheWrittenGames) {
    for (const Fall& f : faelle()) {
        if (f.zuege.isEmpty()) {
            continue;
        }
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(spiele(f.fen, true, f.zuege));
        const QString pfad = ordner.filePath("andere.pgn");
        QFile::remove(pfad);
        ASSERT_TRUE(TTools::PgnAnhaengen(pfad, kopfMit(f.fen, f.ergebnis)));

        const QJsonArray partien = schachJsPartien(pfad);
        ASSERT_EQ(partien.size(), 1);
        const QJsonObject p = partien[0].toObject();
        ASSERT_TRUE(p["ok"].toBool()) << p["error"].toString().toStdString();
        QStringList gelesen;
        for (const QJsonValue& z : p["moves"].toArray()) {
            gelesen << z.toString();
        }
        EXPECT_EQ(gelesen, f.zuege);

        QProcess extract;
        extract.start("/usr/games/pgn-extract", {"-s", "-Wuci", "--noresults", pfad});
        ASSERT_TRUE(extract.waitForFinished(60000)) << "pgn-extract (tools/build.sh test installs it)";
        const QStringList zeilen = QString::fromLatin1(extract.readAllStandardOutput()).split('\n');
        QString zuege;
        bool nachKopf = false;
        for (const QString& zeile : zeilen) {
            if (nachKopf) {
                zuege += ' ' + zeile.trimmed();
            }
            nachKopf = nachKopf || zeile.trimmed().isEmpty();
        }
        EXPECT_EQ(zuege.simplified().toLower(), f.zuege.join(' '));
    }
}

// Promotions can put nine queens of a colour on the board: such games, and games from such a
// position, are saved and loaded to the position that chess.js reaches.
TEST_F(PgnSchreiben, GamesWithPromotedPiecesAreSavedAndLoaded) {
    struct WandlungsFall {
        QString fen;
        QStringList zuege;
    };
    const WandlungsFall faelle[] = {
        {"7k/PPP5/8/8/8/8/8/K7 w - - 0 1", {"a7a8q", "h8h7", "b7b8q", "h7h6", "c7c8q", "h6h5"}},
        {"QQQ5/8/8/7k/8/8/8/K7 w - - 0 4", {"b8b2", "h5h4", "c8c2", "h4h3"}},
        {"qqqqqqqq/8/8/8/8/5N2/7P/q3k2K b - - 1 9", {"e1f1", "h2h3", "a8b7"}},
    };
    for (const WandlungsFall& f : faelle) {
        SCOPED_TRACE(f.fen.toStdString());
        ASSERT_TRUE(spiele(f.fen, true, f.zuege));
        const QString pfad = ordner.filePath("wandlung.pgn");
        QFile::remove(pfad);
        ASSERT_TRUE(TTools::PgnAnhaengen(pfad, kopfMit(f.fen, "*")));
        const Geladen g = laden(pfad, 0);
        ASSERT_TRUE(g.ok) << g.fehlerText.toStdString() << gv_cfg.Fehlermeldung.toStdString();
        EXPECT_EQ(g.fehlerText, "");
        const QJsonArray partien = schachJsPartien(pfad);
        ASSERT_EQ(partien.size(), 1);
        const QJsonObject p = partien[0].toObject();
        ASSERT_TRUE(p["ok"].toBool()) << p["error"].toString().toStdString();
        const QStringList ihre = p["fen"].toString().split(' ');
        EXPECT_EQ(endFen(g.liste[0]), QStringList({ihre[0], ihre[1], ihre[2], ihre[3], ihre[5]}).join(' '));
    }
}

TEST_F(PgnSchreiben, AppendingPutsTwoEmptyLinesBetweenGames) {
    const QString pfad = ordner.filePath("zwei.pgn");
    ASSERT_TRUE(spiele(kStart, true, {"e2e4"}));
    ASSERT_TRUE(TTools::PgnAnhaengen(pfad, kopfMit(kStart, "1-0")));
    ASSERT_TRUE(TTools::PgnAnhaengen(pfad, kopfMit(kStart, "0-1")));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_TRUE(inhalt.contains("1. e4 1-0\r\n\r\n\r\n[Event \"Test\"]\r\n")) << inhalt.toStdString();
    EXPECT_TRUE(inhalt.endsWith("1. e4 0-1\r\n"));
    EXPECT_EQ(laden(pfad, -1).liste.size(), 2u);
}

TEST_F(PgnSchreiben, AFailedAppendReportsCode120) {
    MeldungRecorder meldungen;
    ASSERT_TRUE(spiele(kStart, true, {"e2e4"}));
    const QString pfad = ordner.filePath("fehlt/ordner/partie.pgn");
    EXPECT_FALSE(TTools::PgnAnhaengen(pfad, kopfMit(kStart, "")));
    ASSERT_EQ(meldungen.texts.size(), 1);
    EXPECT_TRUE(meldungen.texts[0].startsWith("120 " + TTools::PfadKurz(pfad, 20) + ' '))
        << meldungen.texts[0].toStdString();
    EXPECT_TRUE(meldungen.allErrorsInProtocol);
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

}  // namespace
