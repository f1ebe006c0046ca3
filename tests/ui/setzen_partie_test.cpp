// Games played on from positions made in the set-up dialog, checked move by move with chess.js:
// an imported en-passant square, a configured test position with the computer to move, a turned
// board, two persons, and positions that are over before the first move.

#include <QCheckBox>
#include <QToolButton>

#include "model/spielzuege.h"
#include "setzen_fixture.h"
#include "ui/board/form_wandlung.h"

namespace {

using setzen_test::SetzenTest;

class SetzenPartieTest : public SetzenTest {
protected:
    // The game's moves are legal for chess.js from the FEN, and its position is chess.js's.
    void wieSchachJs(const QString& fen) {
        const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege(), fen);
        EXPECT_TRUE(urteil["legal"].toBool()) << urteil["bad"].toInt();
        stellungWieSchachJs(urteil);
        protokollPasstZurHistorie();
    }
    // The person's first choosable move as square names.
    QString ersterZug() const {
        const BrettZugEintrag& z = brett->ErlaubteZuege.front();
        return TTools::FeldName(z.Von, gv_mensch_hat_weiss).toLower() +
               TTools::FeldName(z.Nach, gv_mensch_hat_weiss).toLower();
    }
};

TEST_F(SetzenPartieTest, AnImportedEnPassantSquareGivesThePersonTheCapture) {
    const QString fen = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
    neuesSpiel(true);
    oeffnen();
    importieren(fen);
    fertig();
    EXPECT_EQ(haupt->PsetzeFigurErgebnis, 2);
    EXPECT_TRUE(gv_Figuren_versetzt);
    EXPECT_EQ(haupt->vPartiekopf.FEN.text().toStdString(),
              "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1");
    ASSERT_TRUE(warteAufZug());
    const int e5 = spiel_test::feld("e5", true);
    const int f6 = spiel_test::feld("f6", true);
    const auto& liste = brett->ErlaubteZuege;
    const auto ep = std::find_if(liste.begin(), liste.end(),
                                 [&](const BrettZugEintrag& z) { return z.Von == e5 && z.Nach == f6; });
    ASSERT_NE(ep, liste.end());
    EXPECT_TRUE(ep->Status & ST_EN_PASSANT);
    ziehe("e5f6");
    EXPECT_EQ(gv_Stellung[spiel_test::feld("f5", true)], LEER);
    ASSERT_TRUE(warteAufZug());
    ziehe(ersterZug());
    ASSERT_TRUE(warteAufZug());
    EXPECT_EQ(gv_zaehler_history, 4);
    wieSchachJs(fen);
}

TEST_F(SetzenPartieTest, TakingBackToTheStartGivesTheEnPassantCaptureBack) {
    const QString fen = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
    neuesSpiel(true);
    oeffnen();
    importieren(fen);
    fertig();
    ziehe("a2a3");
    ASSERT_TRUE(warteAufZug());
    ASSERT_EQ(gv_zaehler_history, 2);
    haupt->ToolButton_ZugZurueckClick();
    ASSERT_EQ(gv_zaehler_history, 0);
    ASSERT_TRUE(warteAufZug());
    const int e5 = spiel_test::feld("e5", true);
    const int f6 = spiel_test::feld("f6", true);
    const auto& liste = brett->ErlaubteZuege;
    EXPECT_NE(std::find_if(liste.begin(), liste.end(),
                           [&](const BrettZugEintrag& z) { return z.Von == e5 && z.Nach == f6; }),
              liste.end());
    haupt->MI_ExpFENinAblageClick();
    EXPECT_EQ(ablage().toStdString(), "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1");
    ziehe("e5f6");
    ASSERT_TRUE(warteAufZug());
    wieSchachJs(fen);
}

TEST_F(SetzenPartieTest, ATestPositionWithBlackToMoveLetsTheComputerStart) {
    neuesSpiel(true);
    oeffnen();
    EXPECT_TRUE(taste(Qt::Key_1));
    fertig();
    EXPECT_EQ(haupt->PsetzeFigurErgebnis, 3);
    EXPECT_TRUE(haupt->FobenAmZug);
    ASSERT_TRUE(warteAufZug());
    ASSERT_EQ(gv_zaehler_history, 1);
    ziehe(ersterZug());
    ASSERT_TRUE(warteAufZug());
    EXPECT_EQ(gv_zaehler_history, 3);
    wieSchachJs("r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 8");
}

TEST_F(SetzenPartieTest, OnATurnedBoardThePersonPlaysBlackAndMovesFirst) {
    neuesSpiel(true);
    oeffnen();
    setzen->CheckB_MenschHatWeiss->click();
    fertig();
    EXPECT_EQ(haupt->PsetzeFigurErgebnis, 2);
    EXPECT_FALSE(gv_mensch_hat_weiss);
    EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
    ziehe("e7e5");
    ASSERT_TRUE(warteAufZug());
    ziehe(ersterZug());
    ASSERT_TRUE(warteAufZug());
    EXPECT_EQ(gv_zaehler_history, 4);
    wieSchachJs("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq - 0 1");
}

TEST_F(SetzenPartieTest, TwoPersonsPlayOnWithTheTopSideToMove) {
    neuesSpiel(true, 4);
    haupt->MI_MenschMensch->setChecked(true);
    oeffnen();
    importieren("4k3/pp6/8/8/8/8/PP6/4K3 b - - 0 1");
    fertig();
    EXPECT_EQ(haupt->PspieltGegen, 4);
    EXPECT_EQ(haupt->PsetzeFigurErgebnis, 3);
    EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
    ziehe("a7a5");
    ziehe("b2b4");
    ziehe("a5b4");
    EXPECT_EQ(gv_zaehler_history, 3);
    wieSchachJs("4k3/pp6/8/8/8/8/PP6/4K3 b - - 0 1");
}

TEST_F(SetzenPartieTest, APositionThatIsOverEndsTheGameAtOnce) {
    struct Fall {
        const char* fen;
        bool schwarzAmZug;
        uint16_t abschluss;  // the closing entry of the computer's mate or stalemate, 0 none
    } faelle[] = {
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", true, ST_MATT},
        {"7K/6q1/6k1/8/8/8/8/8 w - - 0 1", false, 0},  // the person is mated
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", true, ST_REMIS | ST_PATT},
    };
    for (const Fall& f : faelle) {
        neuesSpiel(true);
        oeffnen();
        importieren(f.fen);
        EXPECT_EQ(setzen->CheckB_MenschAmZug->isChecked(), !f.schwarzAmZug);
        fertig();
        for (int i = 0; i < 20 && !haupt->PSpielEnde; ++i) {
            takt();
        }
        EXPECT_TRUE(haupt->PSpielEnde) << f.fen;
        EXPECT_FALSE(brett->PBrettMausAktiv) << f.fen;
        if (f.abschluss == 0) {
            EXPECT_EQ(gv_zaehler_history, 0) << f.fen;
            continue;
        }
        ASSERT_EQ(gv_zaehler_history, 1) << f.fen;
        EXPECT_EQ(gv_history[0].Von, 0) << f.fen;
        EXPECT_EQ(gv_history[0].Status & f.abschluss, f.abschluss) << f.fen;
    }
}

TEST_F(SetzenPartieTest, TheMainWindowsExportNamesTheSideToMoveAndImportsIntoTheDialog) {
    neuesSpiel(true, 4);
    haupt->MI_MenschMensch->setChecked(true);
    const char* const zuege[] = {"e2e4", "a7a6", "e4e5", "d7d5"};
    for (const char* zug : zuege) {
        ziehe(zug);
        haupt->MI_ExpFENinAblageClick();
        const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
        EXPECT_EQ(ablage().toStdString(), urteil["fen"].toString().toStdString()) << zug;
    }
    ASSERT_TRUE(warteAufZug());
    const QString fen = ablage();
    EXPECT_EQ(fen.toStdString(), "rnbqkbnr/1pp1pppp/p7/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 3");
    oeffnen();
    EXPECT_TRUE(taste(Qt::Key_I));
    setzen->PauseBeenden();
    EXPECT_EQ(memo().toStdString(), "rnbqkbnr/1pp1pppp/p7/3pP3/8/8/PPPP1PPP/RNBQKBNR w KQkq d6 0 1");
    fertig();
    EXPECT_EQ(gv_zaehler_history, 0);
    ziehe("e5d6");
    haupt->MI_ExpFENinAblageClick();
    EXPECT_EQ(ablage().toStdString(), "rnbqkbnr/1pp1pppp/p2P4/8/8/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1");
    wieSchachJs(fen);
}

// A position reached by play with three queens of a side goes to the clipboard and comes back
// through the set-up dialog's import, and the game goes on from it.
TEST_F(SetzenPartieTest, APositionWithPromotedQueensIsExportedAndImportedAgain) {
    neuesSpiel(true, 4);
    haupt->MI_MenschMensch->setChecked(true);
    oeffnen();
    importieren("7k/PPP5/8/8/8/8/8/K7 w - - 0 1");
    fertig();
    for (const char* zug : {"a7a8", "h8h7", "b7b8", "h7h6", "c7c8", "h6h5"}) {
        if (zug[3] == '8') {  // a pawn reaches the last rank
            dialog_test::beantworteSpaeter<TForm_Wandlung>([](TForm_Wandlung& d) { d.BB_ws_Dame->click(); });
        }
        ziehe(zug);
    }
    haupt->MI_ExpFENinAblageClick();
    const QString fen = ablage();
    ASSERT_EQ(fen.toStdString(), "QQQ5/8/8/7k/8/8/8/K7 w - - 0 4");

    // The dialog starts from the game's position: another one first, then the exported one.
    oeffnen();
    importieren("4k3/8/8/8/8/8/8/4K3 b - - 0 1");
    ablage(fen);
    EXPECT_TRUE(taste(Qt::Key_I));
    setzen->PauseBeenden();
    EXPECT_EQ(memo().toStdString(), "QQQ5/8/8/7k/8/8/8/K7 w - - 0 1");
    fertig();
    EXPECT_EQ(brettFen().toStdString(), "QQQ5/8/8/7k/8/8/8/K7");
    EXPECT_EQ(gv_zaehler_history, 0);
    ziehe("c8c5");
    ziehe("h5h4");
    wieSchachJs("QQQ5/8/8/7k/8/8/8/K7 w - - 0 4");
}

// A take-back gives back the castling rights that held before the half-moves it removes, for both
// sides, also for the game's first moves: against the computer two half-moves at once, between
// two persons one.
TEST_F(SetzenPartieTest, TakingBackTheFirstMovesGivesTheCastlingRightsBack) {
    struct Fall {
        const char* name;
        const char* fen;
        bool menschHatWeiss;
        int modus;
        const char* zug;
    } faelle[] = {
        {"white castles long", "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1", true, 0, "e1c1"},
        {"white's king steps", "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1", true, 0, "e1f1"},
        {"black castles short", "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1", false, 0, "e8g8"},
        {"black's rook moves", "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1", false, 0, "a8b8"},
        {"two persons, white castles short", "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R w KQkq - 0 1", true, 4,
         "e1g1"},
        {"two persons, black castles long", "r3k2r/pppppppp/8/8/8/8/PPPPPPPP/R3K2R b KQkq - 0 1", true, 4,
         "e8c8"},
    };
    const auto rechte = [] { return TTools::castlingStateOfGame(); };
    const auto gleicheRechte = [](const TTools::CastlingState& a, const TTools::CastlingState& b) {
        return a.posG == b.posG && a.posK == b.posK && a.negG == b.negG && a.negK == b.negK &&
               a.posErledigt == b.posErledigt && a.negErledigt == b.negErledigt;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        neuesSpiel(true, f.modus);
        haupt->MI_MenschMensch->setChecked(f.modus == 4);
        oeffnen();
        importieren(f.fen);
        if (setzen->CheckB_MenschHatWeiss->isChecked() != f.menschHatWeiss) {
            setzen->CheckB_MenschHatWeiss->click();
        }
        if (f.modus == 0 && !setzen->CheckB_MenschAmZug->isChecked()) {
            setzen->CheckB_MenschAmZug->click();  // the person at the bottom moves first
        }
        fertig();
        ASSERT_EQ(gv_mensch_hat_weiss, f.menschHatWeiss);
        ASSERT_TRUE(warteAufZug());
        ASSERT_EQ(gv_zaehler_history, 0);
        const TTools::CastlingState vorher = rechte();
        ziehe(f.zug);
        ASSERT_TRUE(warteAufZug());
        ASSERT_EQ(gv_zaehler_history, f.modus == 4 ? 1 : 2);
        ASSERT_FALSE(gleicheRechte(rechte(), vorher));
        haupt->ToolButton_ZugZurueckClick();
        ASSERT_EQ(gv_zaehler_history, 0);
        EXPECT_TRUE(gleicheRechte(rechte(), vorher));
        ASSERT_TRUE(warteAufZug());
        // The side to move may castle either way again.
        const bool weissAmZug = QString(f.fen).section(' ', 1, 1) == "w";
        const QString koenig = weissAmZug ? "e1" : "e8";
        for (const QString& ziel : weissAmZug ? QStringList{"g1", "c1"} : QStringList{"g8", "c8"}) {
            const int von = spiel_test::feld(koenig, gv_mensch_hat_weiss);
            const int nach = spiel_test::feld(ziel, gv_mensch_hat_weiss);
            const auto& liste = brett->ErlaubteZuege;
            EXPECT_NE(std::find_if(liste.begin(), liste.end(),
                                   [&](const BrettZugEintrag& z) { return z.Von == von && z.Nach == nach; }),
                      liste.end())
                << ziel.toStdString();
        }
        // The game goes on as chess.js has it.
        ziehe(f.zug);
        ASSERT_TRUE(warteAufZug());
        wieSchachJs(f.fen);
    }
}

}  // namespace
