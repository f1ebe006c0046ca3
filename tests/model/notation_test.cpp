#include "model/notation.h"
#include "model/fehlermeldungen.h"
#include "model/meldung.h"
#include "model/spielstand.h"
#include "model/texte.h"

#include <gtest/gtest.h>
#include <QFile>

#include <functional>

namespace {

std::vector<tTextContainer> englisch() {
    return {{9001, "castlings"},
            {9002, "locked"},
            {9003, "possible"},
            {9004, "Only castl. queenside"},
            {9005, "Only castl. kingside"},
            {9021, "White wins"},
            {9022, "Black wins"},
            {9040, "Pawn"},
            {9041, "Bishop"},
            {9042, "Knight"},
            {9043, "Rook"},
            {9044, "Queen"},
            {9045, "King"},
            {9500, "White"},
            {9501, "Black"},
            {9510, "Very easy"},
            {9511, "Easy"},
            {9512, "Medium"},
            {9513, "Hard"},
            {9514, "Very hard"}};
}

class NotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        gv_mensch_hat_weiss = true;
        TFrmLgTexte::SetzeTexte({});
    }
    void TearDown() override {
        gv_mensch_hat_weiss = true;
        gv_rochade_posG_offen = gv_rochade_posK_offen = gv_rochade_negG_offen = gv_rochade_negK_offen = false;
        TFrmLgTexte::SetzeTexte({});
    }
};

TEST_F(NotationTest, PaddingNeverCuts) {
    EXPECT_EQ(TTools::IntToStrRechts(-5, 4), "  -5");
    EXPECT_EQ(TTools::IntToStrRechts(12345, 3), "12345");
    EXPECT_EQ(TTools::FuelleRechts("ab", 4), "ab  ");
    EXPECT_EQ(TTools::FuelleRechts("abcdef", 4), "abcdef");
}

TEST_F(NotationTest, GrossKleinKeepsTheLength) {
    EXPECT_EQ(TTools::GrossKlein("hANS"), "Hans");
    EXPECT_EQ(TTools::GrossKlein(QString::fromUtf8("äRGER")), QString::fromUtf8("Ärger"));
    EXPECT_EQ(TTools::GrossKlein(QString::fromUtf8("ßTRASSE")), QString::fromUtf8("ßtrasse"));
    EXPECT_EQ(TTools::GrossKlein(QString::fromUtf8("ÿves")), QString::fromUtf8("ÿves"));
    EXPECT_EQ(TTools::GrossKlein(QString::fromUtf8("élodie")), QString::fromUtf8("Élodie"));
    EXPECT_EQ(TTools::GrossKlein(""), "");
}

TEST_F(NotationTest, JaNeinLesen) {
    const std::vector<std::pair<const char*, int>> faelle{{"yes", 1},  {"Yes please", 1}, {"No", 0},
                                                          {"NONE", 0}, {"Nope", 0},       {"Yes/No", -1},
                                                          {"", -1},    {"ja", -1}};
    for (const auto& [text, erwartet] : faelle) {
        EXPECT_EQ(TTools::JaNeinLesen(text), erwartet) << text;
    }
    EXPECT_EQ(TTools::JaNeinText(true), "Yes");
    EXPECT_EQ(TTools::JaNeinText(false), "No");
}

TEST_F(NotationTest, FeldNummerReadsOnlyBoardSquares) {
    const std::vector<std::tuple<const char*, int, bool>> faelle{
        {"e2", 85, true},  {"E2", 85, true},   {"A8", 21, true},  {"H1", 98, true},  {"a1", 91, true},
        {"h8", 28, true},  {"E10", -1, false}, {"E", -1, false},  {"", -1, false},   {"J9", -1, false},
        {"A9", -1, false}, {"A0", -1, false},  {"I1", -1, false}, {"@1", -1, false}, {"e 2", -1, false},
        {"2e", -1, false}, {"e-", -1, false}};
    for (const auto& [text, feld, ok] : faelle) {
        int ergebnis = 12345;
        EXPECT_EQ(TTools::FeldNummer(text, ergebnis), ok) << text;
        EXPECT_EQ(ergebnis, feld) << text;
    }
}

TEST_F(NotationTest, FeldNameByOrientationAndBack) {
    EXPECT_EQ(TTools::FeldName(95), "E1");
    EXPECT_EQ(TTools::FeldName(21), "A8");
    EXPECT_EQ(TTools::FeldName(98), "H1");
    gv_mensch_hat_weiss = false;
    EXPECT_EQ(TTools::FeldName(95), "D8");
    EXPECT_EQ(TTools::FeldName(21), "H1");
    EXPECT_EQ(TTools::FeldName(98), "A8");
    for (int feld = 21; feld <= 98; ++feld) {
        if (!istBrettFeld(feld))
            continue;
        int zurueck = 0;
        ASSERT_TRUE(TTools::FeldNummer(TTools::FeldName(feld, true), zurueck));
        EXPECT_EQ(zurueck, feld);
        ASSERT_TRUE(TTools::FeldNummer(TTools::FeldName(feld, false), zurueck));
        EXPECT_EQ(119 - zurueck, feld);
    }
}

TEST_F(NotationTest, FigurNameFromTheTable) {
    EXPECT_EQ(TTools::FigurName(-5400), "Dame  ");
    EXPECT_EQ(TTools::FigurName(1801), QString::fromUtf8("Läufer"));
    EXPECT_EQ(TTools::FigurName(7), "?7    ");
    EXPECT_EQ(TTools::FigurName(-7), "?-7   ");
    TFrmLgTexte::SetzeTexte(englisch());
    EXPECT_EQ(TTools::FigurName(600), "Pawn  ");
    EXPECT_EQ(TTools::FigurName(-1800), "Knight");
    EXPECT_EQ(TTools::FigurName(9000), "King  ");
}

TEST_F(NotationTest, PieceLetters) {
    EXPECT_EQ(TTools::FigurBuchstabe(1800), "N");
    EXPECT_EQ(TTools::FigurBuchstabe(1801), "B");
    EXPECT_EQ(TTools::FigurBuchstabe(3000), "R");
    EXPECT_EQ(TTools::FigurBuchstabe(5400), "Q");
    EXPECT_EQ(TTools::FigurBuchstabe(9000), "K");
    EXPECT_EQ(TTools::FigurBuchstabe(600), "");
    EXPECT_EQ(TTools::FigurBuchstabe(-5400), "");
    const std::vector<std::pair<char, int>> faelle{{'B', 1801}, {'L', 1801}, {'D', 5400}, {'Q', 5400},
                                                   {'K', 9000}, {'N', 1800}, {'S', 1800}, {'R', 3000},
                                                   {'T', 3000}, {'q', 600},  {'P', 600},  {'x', 600}};
    for (const auto& [buchstabe, figur] : faelle) {
        EXPECT_EQ(TTools::BuchstabeFigur(QChar(buchstabe)), figur) << buchstabe;
    }
}

TEST_F(NotationTest, LevelTexts) {
    TFrmLgTexte::SetzeTexte(englisch());
    QString text = "vorher";
    TTools::StufeText(0, text);
    EXPECT_EQ(text, "vorher");
    TTools::StufeText(6, text);
    EXPECT_EQ(text, "vorher");
    TTools::StufeText(1, text);
    EXPECT_EQ(text, "Very easy");
    TTools::StufeText(5, text);
    EXPECT_EQ(text, "Very hard");
}

TEST_F(NotationTest, SideAndWinnerTextsFollowTheOrientation) {
    EXPECT_EQ(TTools::SeiteText(true), "schwarz");
    EXPECT_EQ(TTools::SeiteText(false), QString::fromUtf8("weiß"));
    EXPECT_EQ(TTools::SiegerText(true), "schwarz gewinnt");
    TFrmLgTexte::SetzeTexte(englisch());
    EXPECT_EQ(TTools::SiegerText(false), "white wins");
    gv_mensch_hat_weiss = false;
    EXPECT_EQ(TTools::SeiteText(true), "white");
    EXPECT_EQ(TTools::SeiteText(false), "black");
    EXPECT_EQ(TTools::SiegerText(true), "white wins");
}

TEST_F(NotationTest, RochadeTextByOpenWings) {
    struct Fall {
        bool lang, kurz;
        const char* text;
    };
    const std::vector<Fall> faelle{{false, false, "Rochaden schwarz gesperrt"},
                                   {true, true, "Rochaden schwarz offen"},
                                   {true, false, "Nur noch Rochade gross schwarz offen"},
                                   {false, true, "Nur noch Rochade klein schwarz offen"}};
    for (const Fall& f : faelle) {
        gv_rochade_posG_offen = f.lang;
        gv_rochade_posK_offen = f.kurz;
        gv_rochade_negG_offen = !f.lang;
        gv_rochade_negK_offen = !f.kurz;
        EXPECT_EQ(TTools::RochadeText(true), f.text);
    }
    TFrmLgTexte::SetzeTexte(englisch());
    gv_rochade_negG_offen = false;
    gv_rochade_negK_offen = true;
    EXPECT_EQ(TTools::RochadeText(false), "Only castl. kingside white possible");
}

TEST_F(NotationTest, AnalyseKurzTakesTheFirstPhase) {
    gt_Spielinfo info;
    info.MaxTiefe = 7;
    EXPECT_EQ(TTools::AnalyseKurz(info), "T7");
    info.Endphase = true;
    EXPECT_EQ(TTools::AnalyseKurz(info), "T7 E");
    info.KoenigAnRand = true;
    EXPECT_EQ(TTools::AnalyseKurz(info), "T7 K");
    info.MaxTiefe = 5;
    info.Startphase2 = true;
    EXPECT_EQ(TTools::AnalyseKurz(info), "T5 T");
    info.Startphase1 = true;
    EXPECT_EQ(TTools::AnalyseKurz(info), "T5 S");
}

TEST_F(NotationTest, PfadKurz) {
    EXPECT_EQ(TTools::PfadKurz("/home/anna/Spiele/Partien/meine.pgn", 20), "/home/.../meine.pgn");
    EXPECT_EQ(TTools::PfadKurz("/home/anna/Spiele/Partien/meine.pgn", 20).size(), 19);
    EXPECT_EQ(TTools::PfadKurz("/kurz.pgn", 20), "/kurz.pgn");
    EXPECT_EQ(TTools::PfadKurz("/a/b/ein_sehr_langer_name.pgn", 20), "ein_sehr_langer_name");
    EXPECT_EQ(TTools::PfadKurz("ohne_ordner_und_lang.pgn", 10), "ohne_ordne");
    EXPECT_EQ(TTools::PfadKurz("/x/abc", -3), "");
}

QString eingebetteteTexte() {
    QFile datei(":/languages.txt");
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    return QString::fromLatin1(datei.readAll());
}

class MeldungsFaenger : public MeldungsSink {
public:
    void Meldung(bool fehler, bool protokoll, const QString& text) override {
        EXPECT_TRUE(fehler);
        EXPECT_TRUE(protokoll);
        letzte = text;
    }
    QString letzte;
};

TEST_F(NotationTest, FailureReportsCarryTheirCodes) {
    MeldungsFaenger faenger;
    setMeldungsSink(&faenger);
    const QString pfad = "/home/anna/Spiele/Partien/meine.pgn";
    const std::vector<std::pair<std::function<void()>, QString>> faelle{
        {[&] { TTools::reportPgnWriteFailure(pfad, "Platte voll"); }, "120 /home/.../meine.pgn Platte voll"},
        {[&] { TTools::reportPgnMoveSyntax(pfad, 17); }, "160 /home/.../meine.pgn Syntaxf.Halbzug: 17"},
        {[&] { TTools::reportPgnReadFailure(pfad, "FEN1 Position: 3"); },
         "170 /home/.../meine.pgn FEN1 Position: 3"},
        {[&] { TTools::reportResourceFailure("EroeffnungBIN"); }, "180 Fehler EroeffnungBIN laden 1"},
        {[&] { TTools::reportEcoNamesFailure(); }, "182 Fehler ECOText laden 1"},
        {[&] { TTools::reportOpeningMoveNotFound(); }, QString::fromUtf8("185 Eröffnungszug nicht gefunden")},
        {[&] { TTools::reportBadFileType(pfad); },
         QString::fromUtf8("200 /home/ann.../meine.pgn ungültiger Dateityp")},
        {[&] { TTools::reportPiecePictureFailure(); }, "320 Fehler LoadFigurFromResource"},
        {[&] { TTools::reportLearningFileFailure(pfad, "gesperrt"); }, "500 /home/.../meine.pgn gesperrt"}};
    // The reports and their texts are the same in every language.
    for (const QString sprache : {"German", "English", "French"}) {
        SCOPED_TRACE(sprache.toStdString());
        std::vector<tTextContainer> texte;
        ASSERT_TRUE(TFrmLgTexte::LeseAbschnitt(eingebetteteTexte(), sprache, texte));
        TFrmLgTexte::SetzeTexte(texte);
        for (const auto& [melden, text] : faelle) {
            faenger.letzte.clear();
            melden();
            EXPECT_EQ(faenger.letzte, text);
        }
    }
    TFrmLgTexte::SetzeTexte({});
    setMeldungsSink(nullptr);
}

}  // namespace
