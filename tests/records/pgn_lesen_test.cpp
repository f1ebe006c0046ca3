// The PGN reader at file level: listing, loading, the import format, encodings and failures.

#include <QFileInfo>

#include "pgn_test_support.h"
#include "records/pgn_zugtext.h"
#include "support/meldung_recorder.h"

namespace {

using namespace pgn_test;

class PgnLesen : public PgnTest {
protected:
    // A game of two tags and the movetext.
    QString einSpiel(const QByteArray& zugtext, const QByteArray& tags = "[White \"A\"]\n[Black \"B\"]\n") {
        return datei("spiel.pgn", tags + "\n" + zugtext + "\n");
    }

    // Loads the only game of a movetext and returns the final position.
    QString endstellung(const QByteArray& zugtext, const QByteArray& tags = "") {
        const Geladen g = laden(einSpiel(zugtext, tags), 0);
        EXPECT_TRUE(g.ok);
        EXPECT_EQ(g.fehlerText, "") << zugtext.toStdString();
        return g.liste.empty() ? QString() : endFen(g.liste[0]);
    }
};

TEST_F(PgnLesen, ListsEveryGameAndLoadsOnlyTheChosenOne) {
    const QString pfad =
        datei("zwei.pgn",
              "\n\n[Event \"Erste\"]\n[White \"Anna\"]\n\n1. e4 e5 1-0\n\n\n\n"
              "[Event \"Zweite\"]\n[White \"Bert\"]\n[Result \"0-1\"]\n1. d4 d5 2. c4 0-1\n");
    Geladen g = laden(pfad, -1);
    ASSERT_TRUE(g.ok);
    ASSERT_EQ(g.liste.size(), 2u);
    EXPECT_EQ(g.liste[0].Ereignis.text(), "Erste");
    EXPECT_EQ(g.liste[1].NameWeiss.text(), "Bert");
    // Listing replays nothing.
    EXPECT_EQ(gv_max_history, -1);

    g = laden(pfad, 1);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.fehlerText, "");
    EXPECT_EQ(g.ergebnisText, "Schwarz gewinnt");
    EXPECT_EQ(g.liste[1].Ergebnis.text(), "0-1");
    // The half-moves stand in the history as the redo tail; the board shows the start.
    EXPECT_EQ(gv_max_history, 2);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_EQ(gv_Stellung, gc_Grundstellung);
    EXPECT_FALSE(gv_Figuren_versetzt);
    EXPECT_EQ(endFen(g.liste[1]), "rnbqkbnr/ppp1pppp/8/3p4/2PP4/8/PP2PPPP/RNBQKBNR b KQkq - 2");
}

TEST_F(PgnLesen, ACommentBeforeTheFirstTagSectionIsNoGame) {
    const QByteArray spiele = "[Event \"Erste\"]\n\n1. e4 e5 *\n\n[Event \"Zweite\"]\n\n1. d4 d5 2. c4 *\n";
    const std::vector<std::pair<const char*, QByteArray>> faelle{
        {"a comment in braces", "{Games of the club, 2024}\n\n"},
        {"a comment over lines with a bracket", "{Games [of] the\nclub}\n"},
        {"a line comment and an escape line", "; from the club\n%escape\n\n"},
        {"nothing before", ""},
    };
    for (const auto& [name, vorne] : faelle) {
        SCOPED_TRACE(name);
        const QString pfad = datei("kommentar.pgn", vorne + spiele);
        Geladen g = laden(pfad, -1);
        ASSERT_TRUE(g.ok);
        ASSERT_EQ(g.liste.size(), 2u);
        EXPECT_EQ(g.liste[0].Ereignis.text(), "Erste");
        g = laden(pfad, 1);
        ASSERT_TRUE(g.ok) << g.fehlerText.toStdString();
        EXPECT_EQ(g.fehlerText, "");
        EXPECT_EQ(g.liste[1].Ereignis.text(), "Zweite");
        EXPECT_EQ(gv_max_history, 2);
    }
}

TEST_F(PgnLesen, AResultTokenSetsTheDescriptionAndAMateMarkTheResult) {
    Geladen g = laden(einSpiel("1. e4 e5 2. Nf3 {best} Nc6 1-0"), 0);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(gv_max_history, 3);
    EXPECT_EQ(g.ergebnisText, QString::fromUtf8("Weiß gewinnt"));
    EXPECT_EQ(g.liste[0].Ergebnis.text(), "");  // only the Result tag sets it

    g = laden(einSpiel("1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7#"), 0);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(gv_max_history, 6);
    EXPECT_EQ(g.ergebnisText, QString::fromUtf8("Weiß gewinnt"));
    EXPECT_EQ(g.liste[0].Ergebnis.text(), "1-0");

    // A Result tag already given stays.
    g = laden(einSpiel("1. f3 e5 2. g4 Qh4#", "[Result \"*\"]\n"), 0);
    EXPECT_EQ(g.ergebnisText, "Schwarz gewinnt");
    EXPECT_EQ(g.liste[0].Ergebnis.text(), "*");
}

TEST_F(PgnLesen, TheTerminationIsNeverReadAsAMove) {
    struct Fall {
        const char* name;
        QByteArray tags;
        QByteArray zugtext;
        int halbzuege;
    };
    // Files of an earlier writer end with the Result value as it stood.
    const Fall faelle[] = {
        {"a Result of castling", "[Result \"0-0\"]\n", "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 0-0", 6},
        {"a Result of a number and a move", "[Result \"1-. Nf3\"]\n", "1. e4 e5 2. Nf3 Nc6 1-. Nf3", 4},
        {"a castling move before such a Result", "[Result \"0-0\"]\n",
         "1. e4 e5 2. Nf3 Nc6 3. Bc4 Bc5 4. O-O 0-0", 7},
        {"one of the four", "[Result \"1-0\"]\n", "1. e4 e5 1-0", 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = einSpiel(f.zugtext, f.tags);
        const Geladen g = laden(pfad, 0);
        ASSERT_TRUE(g.ok);
        EXPECT_EQ(g.fehlerText, "");
        EXPECT_EQ(gv_max_history + 1, f.halbzuege);
        std::vector<PgnPartie> partien;
        QString meldung;
        ASSERT_TRUE(readPgnFile(pfad, -1, partien, meldung));
        EXPECT_EQ(countMoveTokens(partien[0].Zugtext, partien[0].Kopf.Ergebnis.text()), f.halbzuege);
    }
}

TEST_F(PgnLesen, TheListCountsTheHalfMovesTheReplayMakes) {
    const std::vector<std::pair<QByteArray, int>> faelle{
        {"1. e4 e5 # 2. Nf3 Nc6 *", 4},
        {"1. e4 e5 2. Qh5 Nc6 3. Bc4 Nf6 4. Qxf7# 1-0 5. a3", 7},
        {"1. e4 e5 white thinks 2. Nf3 *", 3},
        {"1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 1/2-1/2", 6},
    };
    for (const auto& [zugtext, halbzuege] : faelle) {
        SCOPED_TRACE(zugtext.toStdString());
        EXPECT_EQ(countMoveTokens(QString::fromLatin1(zugtext)), halbzuege);
        const Geladen g = laden(einSpiel(zugtext), 0);
        ASSERT_TRUE(g.ok);
        EXPECT_EQ(g.fehlerText, "");
        EXPECT_EQ(gv_max_history + 1, halbzuege);
    }
}

TEST_F(PgnLesen, ReadsTheImportFormatOfOtherPrograms) {
    const QString erwartet = endstellung("1. e4 e5 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O f6 *");
    const std::vector<std::pair<const char*, QByteArray>> faelle{
        {"comments over lines and after ;",
         "{Start\nof the game} 1. e4 {a\n[%clk 0:01:00]\n} e5 2. Nf3 ; the rest ( { of the line\n"
         "2... Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O f6 *"},
        {"escape lines", "1. e4 e5\n%Nxe5 { ( \n2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O f6 *"},
        {"nested variations with comments",
         "1. e4 (1. d4 {a (b} d5 (1... Nf6 2. c4 {x)} e6)) 1... e5 2. Nf3 Nc6 (2... d6 3. d4) 3. Bb5 a6 "
         "4. Bxc6 dxc6 5. O-O f6 *"},
        {"NAGs and suffix glyphs",
         "1. e4! $1 e5?! 2. Nf3 $14 Nc6!? 3. Bb5!! a6?? 4. Bxc6 +- dxc6 5. O-O f6 $2 *"},
        {"1... and 1. ... before black moves",
         "1. e4 {x} 1... e5 2. Nf3 {y} 2. ... Nc6 3. Bb5 $1 3...a6 4. Bxc6 4... dxc6 5. O-O f6 *"},
        {"glued move numbers", "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Bxc6 dxc6 5.O-O f6 *"},
        {"no move numbers", "e4 e5 Nf3 Nc6 Bb5 a6 Bxc6 dxc6 O-O f6 *"},
        {"long notation", "e2e4 e7-e5 Ng1f3 Nb8-c6 f1b5 a7a6 Bb5xc6 d7xc6 e1g1 f7f6 *"},
        {"German letters and 0-0", "1. e4 e5 2. Sf3 Sc6 3. Lb5 a6 4. Lxc6 dxc6 5. 0-0 f6 *"},
        {"CR LF", "1. e4 e5\r\n2. Nf3 Nc6\r\n3. Bb5 a6 4. Bxc6 dxc6\r\n5. O-O f6 *\r\n"},
        {"stray words after a pair", "1. e4 e5 white thinks 2. Nf3 Nc6 3. Bb5 a6 4. Bxc6 dxc6 5. O-O f6 *"},
    };
    for (const auto& [name, zugtext] : faelle) {
        SCOPED_TRACE(name);
        EXPECT_EQ(endstellung(zugtext), erwartet);
        EXPECT_EQ(gv_max_history, 9);
    }
}

TEST_F(PgnLesen, PromotionLettersInAnyFormCountForTheirMoveOnly) {
    const QByteArray fen = "[FEN \"8/1P4P1/8/7k/K7/8/1p4p1/8 w - - 0 1\"]\n";
    const std::vector<std::pair<QByteArray, QString>> faelle{
        {"1. b8=N g1=q 2. g8=R b1=b *", "1N4R1/8/8/7k/K7/8/8/1b4q1 w - - 3"},
        {"1. b8N g1Q 2. g8r b1B *", "1N4R1/8/8/7k/K7/8/8/1b4q1 w - - 3"},
        {"1. b7b8n g2g1 2. g7-g8=R b2b1b *", "1N4R1/8/8/7k/K7/8/8/1b4q1 w - - 3"},
    };
    for (const auto& [zugtext, erwartet] : faelle) {
        SCOPED_TRACE(zugtext.toStdString());
        EXPECT_EQ(endstellung(zugtext, fen), erwartet);
        EXPECT_EQ(gv_WandlungsFigur, DAME);
    }
    // A promotion to a king is no move.
    const Geladen g = laden(einSpiel("1. b8=N g1=K *", fen), 0);
    EXPECT_TRUE(g.ok);
    EXPECT_TRUE(g.fehlerText.endsWith(" Syntaxf.Halbzug: 1")) << g.fehlerText.toStdString();
    EXPECT_EQ(gv_WandlungsFigur, DAME);
}

TEST_F(PgnLesen, AFenGameStartsWithItsSideToMoveAndItsEnPassantSquare) {
    // Black to move: the first token after "1." is black's, and black's castling reaches g8.
    Geladen g = laden(einSpiel("1. O-O Kd1 2. Rf7 *", "[FEN \"4k2r/8/8/8/8/8/8/4K3 b k - 0 30\"]\n"), 0);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.fehlerText, "");
    EXPECT_EQ(endFen(g.liste[0]), "6k1/5r2/8/8/8/8/8/3K4 w - - 32");
    EXPECT_EQ(g.liste[0].Status, 0);
    // The standard numbering, as the writer now gives it, reads the same.
    g = laden(einSpiel("30... O-O 31. Kd1 Rf7 *", "[FEN \"4k2r/8/8/8/8/8/8/4K3 b k - 0 30\"]\n"), 0);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.fehlerText, "");
    EXPECT_EQ(endFen(g.liste[0]), "6k1/5r2/8/8/8/8/8/3K4 w - - 32");
    EXPECT_TRUE(gv_Figuren_versetzt);
    // The board shows the FEN position with its castling rights.
    EXPECT_EQ(gv_Stellung[25], KOENIG);
    EXPECT_TRUE(gv_rochade_posK_offen);
    EXPECT_FALSE(gv_rochade_posG_offen);

    // White to move sets the status value 2; the FEN's en-passant field allows exd6 at once.
    g = laden(einSpiel("1. exd6 Kf7 *", "[FEN \"4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1\"]\n"), 0);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.fehlerText, "");
    EXPECT_EQ(g.liste[0].Status, PK_FEN_WEISS_AM_ZUG);
    EXPECT_EQ(endFen(g.liste[0]), "8/5k2/3P4/8/8/8/8/4K3 w - - 2");

    // A FEN without moves loads its position.
    g = laden(einSpiel("*", "[FEN \"4k3/8/8/8/8/8/8/4K2R w K - 0 1\"]\n"), 0);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(gv_max_history, -1);
    EXPECT_EQ(gv_Stellung[98], -TURM);
}

TEST_F(PgnLesen, AMoveThatCannotBeReadKeepsTheHalfMovesBeforeIt) {
    MeldungRecorder meldungen;
    const QString pfad = einSpiel("1. e4 e5 2. Ke3 Nc6 *");
    const Geladen g = laden(pfad, 0);
    EXPECT_TRUE(g.ok);
    EXPECT_EQ(g.fehlerText, TTools::PfadKurz(pfad, 20) + " Syntaxf.Halbzug: 2");
    EXPECT_EQ(meldungen.texts, QStringList{"160 " + g.fehlerText});
    EXPECT_EQ(gv_max_history, 1);
    EXPECT_EQ(gv_Stellung, gc_Grundstellung);

    // A word that is no move inside a pair fails as well.
    EXPECT_TRUE(laden(einSpiel("1. e4 hello e5 *"), 0).fehlerText.endsWith("Syntaxf.Halbzug: 1"));
    EXPECT_TRUE(laden(einSpiel("e4 e5 hello Nf3 *"), 0).fehlerText.endsWith("Syntaxf.Halbzug: 2"));
}

TEST_F(PgnLesen, ABadTagValueIsReportedWithItsLineAndTheGameIsLoaded) {
    const QString pfad = datei("datum.pgn",
                               "[Event \"x\"]\n\n1. e4 *\n\n[Event \"y\"]\n[Date \"2024.??.??\"]\n"
                               "[Date \"2024.13.45\"]\n[WhiteElo \"12345\"]\n\n1. d4 *\n");
    const Geladen g = laden(pfad, 1);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.fehlerText, TTools::PfadKurz(pfad, 20) + " Syntaxf.Kopfdaten:7");
    EXPECT_EQ(g.liste[1].Datum, 0);
    EXPECT_EQ(g.liste[1].EloWeiss, 0);
    EXPECT_EQ(gv_max_history, 0);
}

TEST_F(PgnLesen, ALineWithABracketEndsTheMovetext) {
    const QString pfad = datei("klammer.pgn", "[Event \"x\"]\n\n1. e4 e5\n2. Nf3 [Event \"y\"]\n3. Bb5 *\n");
    const Geladen g = laden(pfad, 0);
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(g.liste.size(), 2u);
    EXPECT_EQ(gv_max_history, 1);
}

TEST_F(PgnLesen, ReadsUtf8AndLatin1) {
    const std::vector<std::pair<QByteArray, QString>> faelle{
        {"\xEF\xBB\xBF[White \"M\xC3\xBCller\"]", QString::fromUtf8("Müller")},  // byte-order mark
        {"[White \"M\xC3\xBCller\"]", QString::fromUtf8("Müller")},              // valid UTF-8
        {"[White \"M\xFCller\"]", QString::fromUtf8("Müller")},                  // Latin-1
        {"[White \"\xC5\x81ukasz \xF0\x9F\x98\x80!\"]", "?ukasz ?!"},            // beyond Latin-1
        {"[White \"\xC3\xBC \xFC\"]", QString::fromUtf8("Ã¼ ü")},                // not UTF-8: Latin-1
    };
    for (const auto& [tag, name] : faelle) {
        const Geladen g = laden(datei("kodiert.pgn", tag + "\r\n\r\n1. e4 *\r\n"), 0);
        ASSERT_TRUE(g.ok);
        EXPECT_EQ(g.liste[0].NameWeiss.text(), name) << tag.toStdString();
    }
}

class PgnLesenFehler : public PgnLesen {
protected:
    // A game on the board that a failed load must leave as it was.
    void SetUp() override {
        PgnLesen::SetUp();
        ASSERT_TRUE(spiele(kStart, true, {"d2d4", "g8f6"}));
        vorher = gv_Stellung;
        vorherHistorie = zuegeDerHistorie();
        vorherRechte = TTools::castlingStateOfGame();
        gv_rochade_posK_offen = false;
        vorherRechte.posK = false;
    }
    void erwarteUnveraendert() {
        EXPECT_EQ(gv_Stellung, vorher);
        EXPECT_EQ(zuegeDerHistorie(), vorherHistorie);
        EXPECT_EQ(gv_zaehler_history, 2);
        EXPECT_EQ(TTools::castlingStateOfGame().posK, vorherRechte.posK);
        EXPECT_FALSE(gv_Figuren_versetzt);
    }
    Stellung vorher;
    std::vector<std::pair<int, int>> vorherHistorie;
    TTools::CastlingState vorherRechte;
};

TEST_F(PgnLesenFehler, ABadFenLeavesTheGameAsItWas) {
    const std::vector<std::pair<QByteArray, QString>> faelle{
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNX w KQkq - 0 1", "FEN1 Position: 43"},
        {"4k3/8/8/8/8/8/8/8 w - - 0 1", "FEN1 Position: 18"},      // no white king: strict reading
        {"4k3/4R3/8/8/8/8/8/4K3 w - - 0 1", "FEN1 Position: 23"},  // black in check, white to move
    };
    for (const auto& [fen, meldung] : faelle) {
        SCOPED_TRACE(fen.toStdString());
        MeldungRecorder meldungen;
        const QString pfad = einSpiel("1. Kd2 *", "[FEN \"" + fen + "\"]\n");
        std::vector<Partiekopf> liste;
        QString ergebnisText;
        QString fehlerText;
        PgnSpielOhneFenster spiel;
        ASSERT_TRUE(TTools::PgnLaden(pfad, ergebnisText, -1, fehlerText, liste, spiel));
        EXPECT_FALSE(TTools::PgnLaden(pfad, ergebnisText, 0, fehlerText, liste, spiel));
        EXPECT_EQ(meldungen.texts, QStringList{"170 " + TTools::PfadKurz(pfad, 20) + ' ' + meldung});
        EXPECT_EQ(gv_cfg.Fehlermeldung, meldung);
        erwarteUnveraendert();
    }
}

TEST_F(PgnLesenFehler, AGameWithoutMovesOrFenLoadsNothing) {
    for (const QByteArray& zugtext : {QByteArray("*"), QByteArray(""), QByteArray("{only a comment} 1-0")}) {
        MeldungRecorder meldungen;
        const QString pfad = einSpiel(zugtext);
        const Geladen g = laden(pfad, 0);
        EXPECT_FALSE(g.ok);
        EXPECT_EQ(g.liste.size(), 1u);
        ASSERT_EQ(meldungen.texts.size(), 1);
        EXPECT_TRUE(meldungen.texts[0].startsWith("170 ")) << meldungen.texts[0].toStdString();
        erwarteUnveraendert();
    }
    // Nor does a game number beyond the file's games.
    MeldungRecorder meldungen;
    std::vector<Partiekopf> liste;
    QString ergebnisText;
    QString fehlerText;
    PgnSpielOhneFenster spiel;
    EXPECT_FALSE(TTools::PgnLaden(einSpiel("1. e4 *"), ergebnisText, 3, fehlerText, liste, spiel));
    EXPECT_EQ(meldungen.texts.size(), 1);
    erwarteUnveraendert();
}

TEST_F(PgnLesenFehler, AFileThatCannotBeReadLeavesTheGameAsItWas) {
    MeldungRecorder meldungen;
    const QString fehlt = ordner.filePath("fehlt.pgn");
    Geladen g = laden(fehlt, 0);
    EXPECT_FALSE(g.ok);
    EXPECT_EQ(g.fehlerText, TTools::PfadKurz(fehlt, 30) + " nicht gefunden");
    EXPECT_TRUE(meldungen.texts.isEmpty());
    erwarteUnveraendert();

    // A folder exists but cannot be read as a file.
    QDir(ordner.path()).mkdir("ordner.pgn");
    g = laden(ordner.filePath("ordner.pgn"), 0);
    EXPECT_FALSE(g.ok);
    ASSERT_EQ(meldungen.texts.size(), 1);
    EXPECT_TRUE(meldungen.texts[0].startsWith("170 ")) << meldungen.texts[0].toStdString();
    EXPECT_FALSE(gv_cfg.Fehlermeldung.isEmpty());
    erwarteUnveraendert();
}

}  // namespace
