// The pieces of the reader: move tokens, comments, result tokens and tag lines.

#include <gtest/gtest.h>

#include "model/spieltypen.h"
#include "records/pgn_lesen.h"
#include "records/pgn_zugtext.h"

namespace {

TEST(SanZerlegen, ReadsShortAndLongNotationGermanLettersAndCastling) {
    struct Fall {
        const char* token;
        bool schwarz;
        int ziel;
        int figur;
        int hinweis;
        int wandlung;
    };
    const std::vector<Fall> faelle{
        {"e4", false, 65, BAUER, 0, DAME},        {"exd5", false, 54, BAUER, 5, DAME},
        {"Nbd7", true, 34, SPRINGER, 2, DAME},    {"R1e2", false, 85, TURM, 90, DAME},
        {"Ng1f3", false, 76, 0, 97, DAME},        {"e2-e4", false, 65, 0, 85, DAME},
        {"Qh4xe1+", true, 95, 0, 68, DAME},       {"Kxe2", true, 85, KOENIG, 0, DAME},
        {"Bb5!?", false, 52, LAEUFER, 0, DAME},   {"e8=Q+", false, 25, BAUER, 0, DAME},
        {"e8=N#", false, 25, BAUER, 0, SPRINGER}, {"e8=r", false, 25, BAUER, 0, TURM},
        {"e8b", false, 25, BAUER, 0, LAEUFER},    {"axb1N", true, 92, BAUER, 1, SPRINGER},
        {"e7e8q", false, 25, 0, 35, DAME},        {"e8=S", false, 25, BAUER, 0, SPRINGER},
        {"Sf3", false, 76, SPRINGER, 0, DAME},    {"Lb5", false, 52, LAEUFER, 0, DAME},
        {"Dxd1", true, 94, DAME, 0, DAME},        {"Txe1", true, 95, TURM, 0, DAME},
        {"O-O", false, 97, KOENIG, 0, DAME},      {"O-O", true, 27, KOENIG, 0, DAME},
        {"0-0-0", false, 93, KOENIG, 0, DAME},    {"o-o-o+", true, 23, KOENIG, 0, DAME},
        {"e1g1", false, 97, 0, 95, DAME},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.token);
        int figur = -1;
        int hinweis = -1;
        int wandlung = -1;
        EXPECT_EQ(TTools::SanZerlegen(f.token, f.schwarz, figur, hinweis, wandlung), f.ziel);
        EXPECT_EQ(figur, f.figur);
        EXPECT_EQ(hinweis, f.hinweis);
        EXPECT_EQ(wandlung, f.wandlung);
    }
}

TEST(SanZerlegen, NonMovesGiveNoTarget) {
    for (const char* token : {"", "Z", "Nf9", "e9", "N-f3", "e8=K", "e8=P", "+", "Ende", "i4"}) {
        SCOPED_TRACE(token);
        int figur = 0;
        int hinweis = 0;
        int wandlung = 0;
        EXPECT_LE(TTools::SanZerlegen(token, false, figur, hinweis, wandlung), 20);
    }
}

TEST(KommentarWeg, RemovesCommentsInBraces) {
    const std::vector<std::pair<QString, QString>> faelle{
        {"1. e4 {good} e5", "1. e4  e5"},
        {"{a}{b}c", "c"},
        {"1. e4 {open to the next line", "1. e4 "},
        {"end of a comment} 2. Nf3 {x", " 2. Nf3 "},
        {"end of a comment} 2. Nf3", "end of a comment} 2. Nf3"},
        {"a } b { c", " b "},
        {"x } y", "x } y"},
        {"no comment", "no comment"},
    };
    for (const auto& [zeile, erwartet] : faelle) {
        EXPECT_EQ(TTools::KommentarWeg(zeile), erwartet) << zeile.toStdString();
    }
}

TEST(ErgebnisText, FindsTheResultTokensInTheirOrder) {
    const std::vector<std::tuple<QString, QString, int>> faelle{
        {"1. e4 e5 1-0", QString::fromUtf8("Weiß gewinnt"), 10},
        {"0-1", "Schwarz gewinnt", 1},
        {"1. e4 *", "Partie ist offen", 7},
        {"1-0 1/2-1/2", "Remis", 5},
        {"1. e4 e5", "", 0},
    };
    for (const auto& [text, beschreibung, position] : faelle) {
        int p = -1;
        EXPECT_EQ(TTools::ErgebnisText(text, p), beschreibung) << text.toStdString();
        EXPECT_EQ(p, position) << text.toStdString();
    }
}

TEST(PgnTagLesen, ReadsTheTagsAndReportsValuesThatCannotBeConverted) {
    Partiekopf k;
    bool fehler = true;
    EXPECT_TRUE(TTools::PgnTagLesen("[Event \"Club \\\"Open\\\" \\\\ 1\"]", k, fehler));
    EXPECT_FALSE(fehler);
    EXPECT_EQ(k.Ereignis.text(), "Club \"Open\" \\ 1");
    EXPECT_TRUE(TTools::PgnTagLesen("  [ white  \"  Anna  \" ]", k, fehler));
    EXPECT_EQ(k.NameWeiss.text(), "Anna");
    EXPECT_TRUE(TTools::PgnTagLesen("[Black \"" + QString(40, 'b') + "\"]", k, fehler));
    EXPECT_EQ(k.NameSchwarz.size(), 35);
    EXPECT_TRUE(TTools::PgnTagLesen("[Site \"a]b\"]", k, fehler));
    EXPECT_EQ(k.Spielort.text(), "a]b");
    EXPECT_TRUE(TTools::PgnTagLesen("[Round \"\"]", k, fehler));  // an empty value is ignored
    EXPECT_TRUE(TTools::PgnTagLesen("[PlyCount \"12\"]", k, fehler));

    // Dates: "?" is passed over, a date that does not exist is a failure.
    EXPECT_TRUE(TTools::PgnTagLesen("[Date \"2024.??.??\"]", k, fehler));
    EXPECT_FALSE(fehler);
    EXPECT_EQ(k.Datum, 0);
    EXPECT_TRUE(TTools::PgnTagLesen("[Date \"2024.13.45\"]", k, fehler));
    EXPECT_TRUE(fehler);
    EXPECT_EQ(k.Datum, 0);
    EXPECT_TRUE(TTools::PgnTagLesen("[Date \"2024.03.15\"]", k, fehler));
    EXPECT_FALSE(fehler);
    EXPECT_EQ(zeitAusDatum(k.Datum), QDateTime(QDate(2024, 3, 15), QTime(0, 0)));

    // Elo values: out of 0..9999 they read as 0, "?" and "-" mean none.
    const std::vector<std::tuple<const char*, int, bool>> elos{
        {"2400", 2400, false},  {"12345", 0, false},
        {"40000", 0, false},    {"-5", 0, false},
        {"9999", 9999, false},  {"?", 9999, false},
        {"-", 9999, false},     {"abc", 9999, true},
        {"1500.5", 9999, true}, {"99999999999999999999", 0, false},
    };
    for (const auto& [wert, erwartet, istFehler] : elos) {
        k.EloWeiss = 9999;
        EXPECT_TRUE(TTools::PgnTagLesen(QStringLiteral("[WhiteElo \"%1\"]").arg(wert), k, fehler));
        EXPECT_EQ(k.EloWeiss, erwartet) << wert;
        EXPECT_EQ(fehler, istFehler) << wert;
    }

    // The end of the tag section.
    EXPECT_FALSE(TTools::PgnTagLesen("", k, fehler));
    EXPECT_FALSE(TTools::PgnTagLesen("   ", k, fehler));
    EXPECT_FALSE(TTools::PgnTagLesen("1. e4 e5", k, fehler));
    EXPECT_FALSE(TTools::PgnTagLesen("{\"comment\" [x]}", k, fehler));
}

TEST(PgnTokens, DropsCommentsVariationsGlyphsAndMoveNumberPoints) {
    const QString text = QStringLiteral(
        "{intro\nover lines} 1.e4 $1 (1. d4 {a (b} d5 (1... Nf6 2. c4)) 1... e5!? ; rest ( of line\n"
        "%escape { line\n2. ... Nf3 +- 2... Nc6 3 Bb5 1-0");
    QStringList gelesen;
    for (const PgnToken& t : pgnTokens(text)) {
        gelesen << QString("%1:%2").arg(int(t.art)).arg(t.text);
    }
    EXPECT_EQ(gelesen.join(' '), "1:1 0:e4 1:1 0:e5!? 1:2 0:Nf3 1:2 0:Nc6 1:3 0:Bb5 2:1-0");
    EXPECT_EQ(countMoveTokens(text), 5);
    EXPECT_EQ(countMoveTokens("1. f3 e5 2. g4 Qh4# 0-1 3. a3"), 4);
}

}  // namespace
