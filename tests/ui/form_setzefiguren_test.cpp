// The position set-up dialog on the offscreen platform: opening and leaving it, pieces placed,
// moved and removed by board clicks, buttons and keys, turning the board, the castling boxes,
// the FEN exchange through the clipboard and the refusals of Fertig.

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "setzen_fixture.h"
#include "ui/help/formhilfe.h"

namespace {

using setzen_test::SetzenTest;

const QString kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

class SetzFigurenTest : public SetzenTest {};

// Texts compared as std::string, which failures print readably.
std::string text(const QString& t) {
    return t.toStdString();
}

TEST_F(SetzFigurenTest, OpeningSelects55AndEveryWayOfLeavingWithoutFertigRestoresTheGame) {
    neuesSpiel(true);
    ziehe("e2e4");
    ASSERT_TRUE(warteAufZug());
    const Stellung vorher = gv_Stellung;
    const int zaehler = gv_zaehler_history;
    // The set-up command has taken the move's marks off the board.
    const QColor farbe55 = Brett::Grundfarbe(55);
    const std::array<bool, 4> rechte{gv_rochade_posG_offen, gv_rochade_posK_offen, gv_rochade_negG_offen,
                                     gv_rochade_negK_offen};
    const std::function<void()> wege[] = {
        [&] { setzen->BitBtn_Abbruch->click(); },
        [&] {
            QWidget* fokus = setzen->focusWidget();
            taste(Qt::Key_Escape, Qt::NoModifier, fokus != nullptr ? fokus : setzen.get());
        },
        [&] { setzen->close(); },
    };
    for (const auto& verlassen : wege) {
        oeffnen();
        EXPECT_EQ(brett->SetzeFigurFeld, 55);
        EXPECT_EQ(brett->Feldfarbe(55), Brett::Markierfarbe(farbe55, brett->FarbeMarkierung));
        EXPECT_TRUE(setzen->CheckB_MenschAmZug->isChecked());
        EXPECT_TRUE(setzen->CheckB_MenschHatWeiss->isChecked());
        EXPECT_FALSE(setzen->BitBtn_Fertig->isEnabled());
        EXPECT_EQ(haupt->PsetzeFigurErgebnis, 1);
        EXPECT_EQ(text(memo()), text(TTools::FenSchreiben(vorher, true, true, 0, rechte[3], rechte[2],
                                                          rechte[1], rechte[0], true)));
        // Changes of every kind: a square cleared, the board turned, a castling taken away.
        EXPECT_TRUE(taste(Qt::Key_Delete));
        setzen->CheckB_MenschHatWeiss->click();
        setzen->CheckB_RochWSklein->click();
        EXPECT_TRUE(setzen->BitBtn_Fertig->isEnabled());
        ASSERT_NE(gv_Stellung, vorher);
        verlassen();
        EXPECT_FALSE(setzen->isVisible());
        EXPECT_TRUE(haupt->isVisible());
        EXPECT_EQ(gv_Stellung, vorher);
        EXPECT_TRUE(gv_mensch_hat_weiss);
        EXPECT_EQ((std::array<bool, 4>{gv_rochade_posG_offen, gv_rochade_posK_offen, gv_rochade_negG_offen,
                                       gv_rochade_negK_offen}),
                  rechte);
        EXPECT_EQ(haupt->PsetzeFigurErgebnis, 1);
        EXPECT_EQ(brett->SetzeFigurFeld, 0);
        EXPECT_EQ(brett->Feldfarbe(55), farbe55);
        EXPECT_EQ(gv_zaehler_history, zaehler);
        EXPECT_EQ(brett->Label[0]->text(), "A");
    }
    // The game goes on where it was.
    ziehe("d2d4");
    ASSERT_TRUE(warteAufZug());
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
    EXPECT_TRUE(urteil["legal"].toBool());
    stellungWieSchachJs(urteil);
}

TEST_F(SetzFigurenTest, BoardClicksMoveReplaceOrLeaveThePieces) {
    neuesSpiel(true);
    oeffnen();
    struct Schritt {
        int von, nach;
        const char* placement;
    } schritte[] = {
        {92, 73, "rnbqkbnr/pppppppp/8/8/8/2N5/PPPPPPPP/R1BQKBNR"},  // onto an empty square
        {83, 23, "rnbqkbnr/pppppppp/8/8/8/2N5/PPPPPPPP/R1BQKBNR"},  // a pawn to the top row
        {73, 24, "rnbNkbnr/pppppppp/8/8/8/8/PPPPPPPP/R1BQKBNR"},    // onto the black queen
        {81, 81, "rnbNkbnr/pppppppp/8/8/8/8/PPPPPPPP/R1BQKBNR"},    // the same square twice
        {34, 44, "rnbNkbnr/ppp1pppp/3p4/8/8/8/PPPPPPPP/R1BQKBNR"},  // a black pawn
        {44, 94, "rnbNkbnr/ppp1pppp/3p4/8/8/8/PPPPPPPP/R1BQKBNR"},  // a pawn to the bottom row
    };
    for (const Schritt& s : schritte) {
        klicke(s.von);
        EXPECT_EQ(setzen->AufgenommenesFeld, gv_Stellung[s.von] != LEER ? s.von : 0);
        klicke(s.nach);
        EXPECT_EQ(setzen->AufgenommenesFeld, 0);
        EXPECT_EQ(text(brettFen()), text(s.placement)) << s.von << '-' << s.nach;
        EXPECT_EQ(text(memo().section(' ', 0, 0)), text(s.placement));
        EXPECT_EQ(brett->SetzeFigurFeld, s.nach);
        EXPECT_EQ(brett->Feldfarbe(s.nach),
                  Brett::Markierfarbe(Brett::Grundfarbe(s.nach), brett->FarbeMarkierung));
        EXPECT_EQ(brett->Feldfarbe(s.von),
                  s.von == s.nach ? brett->Feldfarbe(s.nach) : Brett::Grundfarbe(s.von));
    }
    EXPECT_TRUE(setzen->BitBtn_Fertig->isEnabled());
    // The white king left its square: both white castlings go at once.
    klicke(95);
    klicke(65);
    EXPECT_FALSE(setzen->CheckB_RochWSklein->isEnabled() || setzen->CheckB_RochWSklein->isChecked());
    EXPECT_FALSE(setzen->CheckB_RochWSgross->isEnabled() || setzen->CheckB_RochWSgross->isChecked());
    EXPECT_TRUE(setzen->CheckB_RochSWklein->isEnabled() && setzen->CheckB_RochSWklein->isChecked());
    EXPECT_EQ(text(memo().section(' ', 2, 2)), text("kq"));
    EXPECT_FALSE(gv_rochade_negK_offen || gv_rochade_negG_offen);
}

TEST_F(SetzFigurenTest, KeysOfTheBoardWindowSetAndRecolourPiecesWithinTheLimits) {
    neuesSpiel(true);
    oeffnen();
    setzen->BB_Brett_leeren->click();
    EXPECT_EQ(text(brettFen()), text("8/8/8/8/8/8/8/8"));
    for (QCheckBox* haken : {setzen->CheckB_RochWSgross, setzen->CheckB_RochWSklein,
                             setzen->CheckB_RochSWgross, setzen->CheckB_RochSWklein}) {
        EXPECT_FALSE(haken->isEnabled() || haken->isChecked());
    }
    // S on an empty square only sets the colour; K then sets a black king, once.
    EXPECT_FALSE(taste(Qt::Key_S));
    EXPECT_EQ(setzen->TastenFarbe, -1);
    EXPECT_TRUE(taste(Qt::Key_K));
    EXPECT_EQ(gv_Stellung[55], KOENIG);
    EXPECT_TRUE(taste(Qt::Key_Left));
    EXPECT_EQ(brett->SetzeFigurFeld, 54);
    EXPECT_TRUE(taste(Qt::Key_K));
    EXPECT_EQ(gv_Stellung[54], LEER);
    EXPECT_FALSE(taste(Qt::Key_W, Qt::ShiftModifier));
    EXPECT_TRUE(taste(Qt::Key_K));
    EXPECT_EQ(gv_Stellung[54], -KOENIG);
    // W on a black knight turns it white while white has fewer than two.
    taste(Qt::Key_Up);  // 44
    taste(Qt::Key_S);
    taste(Qt::Key_N);
    EXPECT_EQ(gv_Stellung[44], SPRINGER);
    EXPECT_TRUE(taste(Qt::Key_W));
    EXPECT_EQ(gv_Stellung[44], -SPRINGER);
    taste(Qt::Key_Right);  // 45: a black knight
    taste(Qt::Key_S);
    taste(Qt::Key_P);
    taste(Qt::Key_Right);  // 46: a second white knight
    taste(Qt::Key_W);
    taste(Qt::Key_N);
    EXPECT_EQ(gv_Stellung[46], -SPRINGER);
    taste(Qt::Key_Left);
    EXPECT_TRUE(taste(Qt::Key_W));
    EXPECT_EQ(gv_Stellung[45], SPRINGER);
    EXPECT_FALSE(setzen->BB_WS[1]->isEnabled());
    EXPECT_EQ(text(brettFen()), text("8/8/3NnN2/3Kk3/8/8/8/8"));
    // Keys outside the table change nothing and go on.
    const Stellung jetzt = gv_Stellung;
    for (const auto& [key, mod] :
         std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_F2, Qt::NoModifier},
                                                            {Qt::Key_F3, Qt::NoModifier},
                                                            {Qt::Key_F5, Qt::NoModifier},
                                                            {Qt::Key_F8, Qt::NoModifier},
                                                            {Qt::Key_1, Qt::KeypadModifier},
                                                            {Qt::Key_Left, Qt::KeypadModifier},
                                                            {Qt::Key_Delete, Qt::KeypadModifier},
                                                            {Qt::Key_A, Qt::NoModifier}}) {
        EXPECT_FALSE(taste(key, mod)) << std::hex << key;
    }
    EXPECT_EQ(gv_Stellung, jetzt);
    EXPECT_EQ(brett->SetzeFigurFeld, 45);
    // Pawns: none on the top row; Space clears the square.
    taste(Qt::Key_Space);
    EXPECT_EQ(gv_Stellung[45], LEER);
    for (int i = 0; i < 2; ++i) {
        taste(Qt::Key_Up);
    }
    EXPECT_EQ(brett->SetzeFigurFeld, 25);
    EXPECT_FALSE(setzen->BB_WS[0]->isEnabled() || setzen->BB_SW[0]->isEnabled());
    EXPECT_TRUE(taste(Qt::Key_B));
    EXPECT_EQ(gv_Stellung[25], LEER);
    taste(Qt::Key_Down);
    taste(Qt::Key_B);
    EXPECT_EQ(gv_Stellung[35], -BAUER);
    // The dialog takes the same keys whichever of its controls has the focus.
    setzen->Memo_FEN->setFocus();
    EXPECT_TRUE(taste(Qt::Key_Q, Qt::NoModifier, setzen->Memo_FEN));
    EXPECT_EQ(gv_Stellung[35], -DAME);
    EXPECT_EQ(text(brettFen()), text("8/4Q3/3N1N2/3Kk3/8/8/8/8"));
}

TEST_F(SetzFigurenTest, FertigWantsBothKingsAndTheSideNotToMoveOutOfCheck) {
    neuesSpiel(true);
    oeffnen();
    setzen->BB_Brett_leeren->click();
    setzen->BitBtn_Fertig->click();
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_EQ(text(box.texte.last()), text(QString::fromUtf8("Beide Könige müssen auf dem Spielfeld sein.")));
    EXPECT_TRUE(setzen->isVisible());
    EXPECT_EQ(haupt->PsetzeFigurErgebnis, 1);

    // White (at the bottom) to move while the black king stands in check: refused.
    importieren("4k3/8/8/8/8/8/8/4R1K1 w - - 0 1");
    setzen->BitBtn_Fertig->click();
    ASSERT_EQ(box.texte.size(), 2);
    EXPECT_EQ(text(box.texte.last()),
              text(QString::fromUtf8("Wenn ein König im Schach steht, darf der Gegner nicht am Zug sein.")));
    EXPECT_TRUE(setzen->isVisible());
    // Black to move in check: the computer plays on from there.
    setzen->CheckB_MenschAmZug->click();
    EXPECT_EQ(text(memo()), text("4k3/8/8/8/8/8/8/4R1K1 b - - 0 1"));
    fertig();
    EXPECT_EQ(haupt->PsetzeFigurErgebnis, 3);
    EXPECT_TRUE(gv_Figuren_versetzt);
    EXPECT_TRUE(haupt->FobenAmZug);
    EXPECT_EQ(haupt->FStartComputerBerechnug, 2);
    EXPECT_EQ(haupt->vPartiekopf.FEN.text(), "4k3/8/8/8/8/8/8/4R1K1 b - - 0 1");
    ASSERT_TRUE(warteAufZug());
    ASSERT_EQ(gv_zaehler_history, 1);
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege(), "4k3/8/8/8/8/8/8/4R1K1 b - - 0 1");
    EXPECT_TRUE(urteil["legal"].toBool());
    stellungWieSchachJs(urteil);
}

TEST_F(SetzFigurenTest, ImportFromTheClipboardShowsItsOutcomeForItsPauseWithoutTakingInput) {
    neuesSpiel(true);
    oeffnen();
    const QColor grund = memoFarbe();
    const QString ep = "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3";
    ablage(ep + "\n");
    EXPECT_TRUE(taste(Qt::Key_I));
    EXPECT_TRUE(setzen->PauseLaeuft());
    EXPECT_EQ(text(memo()), text(QString::fromUtf8("FEN-Code übernommen.")));
    EXPECT_EQ(memoFarbe(), brett->FarbeMarkierung);
    EXPECT_EQ(text(brettFen()), text(ep.section(' ', 0, 0)));
    EXPECT_TRUE(setzen->BitBtn_Fertig->isEnabled());
    // Meanwhile clicks and keys do nothing.
    klicke(95);
    taste(Qt::Key_Delete);
    EXPECT_EQ(setzen->AufgenommenesFeld, 0);
    EXPECT_EQ(text(brettFen()), text(ep.section(' ', 0, 0)));
    setzen->PauseBeenden();
    EXPECT_EQ(text(memo()), text("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1"));
    EXPECT_EQ(memoFarbe(), grund);
    EXPECT_EQ(setzen->EPFeld, 56);

    // A text the board cannot take: nothing changes, and after three seconds the FEN is back.
    ablage("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNp w KQkq - 0 3");
    setzen->BitBtn_FEN_imp->click();
    EXPECT_EQ(text(memo()), text("FEN Import fehlerhaft: Position Zeichen: 47"));
    EXPECT_EQ(memoFarbe(), DelphiFarbe(0x8888FF));
    EXPECT_EQ(text(brettFen()), text(ep.section(' ', 0, 0)));
    QElapsedTimer uhr;
    uhr.start();
    while (setzen->PauseLaeuft() && uhr.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    EXPECT_GE(uhr.elapsed(), 2500);
    EXPECT_EQ(text(memo()), text("rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 1"));
    EXPECT_EQ(memoFarbe(), grund);
    EXPECT_EQ(setzen->EPFeld, 56);
    // Input is taken again.
    EXPECT_TRUE(taste(Qt::Key_Delete));
    EXPECT_EQ(gv_Stellung[55], LEER);
    EXPECT_EQ(setzen->EPFeld, 0);
}

TEST_F(SetzFigurenTest, DigitKeysLoadTheConfiguredTestPositionsAtOnce) {
    neuesSpiel(true);
    oeffnen();
    EXPECT_TRUE(taste(Qt::Key_1));
    EXPECT_FALSE(setzen->PauseLaeuft());
    EXPECT_EQ(text(memo()), text("r1b1kb1r/pp1p1ppp/5n2/q3p3/4P3/2NQ4/PPP1BPPP/R1B1K2R b KQkq - 0 1"));
    EXPECT_FALSE(setzen->CheckB_MenschAmZug->isChecked());
    // "--" stands for no castling.
    EXPECT_TRUE(taste(Qt::Key_2));
    EXPECT_EQ(text(memo()), text("r1k1r3/p1p1qpp1/2p4p/Q4b2/P3pB2/2P5/2P2PPP/R2R2K1 w - - 0 1"));
    EXPECT_TRUE(setzen->CheckB_MenschAmZug->isChecked());
    // Entry 8 is empty: a failed import that keeps the position.
    EXPECT_TRUE(taste(Qt::Key_8));
    EXPECT_TRUE(setzen->PauseLaeuft());
    EXPECT_EQ(text(memo()), text("FEN Import fehlerhaft: Position Zeichen: 1"));
    setzen->PauseBeenden();
    EXPECT_EQ(text(memo()), text("r1k1r3/p1p1qpp1/2p4p/Q4b2/P3pB2/2P5/2P2PPP/R2R2K1 w - - 0 1"));
    // The numeric pad's digits load nothing.
    EXPECT_FALSE(taste(Qt::Key_3, Qt::KeypadModifier));
    EXPECT_EQ(text(memo().section(' ', 0, 0)), text("r1k1r3/p1p1qpp1/2p4p/Q4b2/P3pB2/2P5/2P2PPP/R2R2K1"));
}

TEST_F(SetzFigurenTest, ABarePlacementIsImportedWithTheSideBoxAsItStands) {
    neuesSpiel(true);
    oeffnen();
    for (const bool amZug : {false, true}) {
        if (setzen->CheckB_MenschAmZug->isChecked() != amZug) {
            setzen->CheckB_MenschAmZug->click();
        }
        for (const char* platz : {"4k3/8/8/8/8/8/8/R3K3", "4k3/8/8/8/8/8/8/R3K3  \r\n"}) {
            importieren(QString::fromLatin1(platz));
            EXPECT_EQ(text(brettFen()), text("4k3/8/8/8/8/8/8/R3K3")) << amZug;
            EXPECT_EQ(setzen->CheckB_MenschAmZug->isChecked(), amZug);
            // A placement alone names no castling.
            EXPECT_FALSE(setzen->CheckB_RochWSgross->isChecked());
            EXPECT_EQ(text(memo()),
                      text(QStringLiteral("4k3/8/8/8/8/8/8/R3K3 ") + (amZug ? "w" : "b") + " - - 0 1"));
        }
    }
}

TEST_F(SetzFigurenTest, ExportCopiesWhatTheMemoShowsAndThenShowsTheFenAgain) {
    neuesSpiel(true);
    oeffnen();
    const QString fen = memo();
    EXPECT_EQ(fen, kStart + " w KQkq - 0 1");
    EXPECT_TRUE(taste(Qt::Key_E));
    EXPECT_EQ(text(ablage()), text(fen));
    EXPECT_EQ(text(memo()), text("FEN-Code in Zwischenablage kopiert."));
    setzen->PauseBeenden();
    EXPECT_EQ(text(memo()), text(fen));
    setzen->Memo_FEN->setPlainText("von Hand");
    setzen->BitBtn_FEN_exp->click();
    EXPECT_EQ(text(ablage()), text("von Hand"));
    setzen->PauseBeenden();
    EXPECT_EQ(text(memo()), text(fen));
    // What was exported imports again.
    importieren(fen);
    EXPECT_EQ(text(brettFen()), text(kStart));
}

TEST_F(SetzFigurenTest, TurningTheBoardKeepsEverySquareAndTheSideBoxKeepsMeaningTheBottom) {
    neuesSpiel(true);
    oeffnen();
    setzen->CheckB_MenschHatWeiss->click();
    EXPECT_FALSE(gv_mensch_hat_weiss);
    EXPECT_EQ(text(brettFen()), text(kStart));
    EXPECT_EQ(gv_Stellung[24], KOENIG);
    EXPECT_EQ(brett->Label[0]->text(), "H");
    EXPECT_TRUE(setzen->CheckB_MenschAmZug->isChecked());
    EXPECT_EQ(text(memo()), text(kStart + " b KQkq - 0 1"));
    // The castling boxes stay by colour; the flags follow the orientation.
    setzen->CheckB_RochWSgross->click();
    EXPECT_FALSE(gv_rochade_posG_offen);
    EXPECT_TRUE(gv_rochade_negG_offen && gv_rochade_negK_offen && gv_rochade_posK_offen);
    EXPECT_EQ(text(memo()), text(kStart + " b Kkq - 0 1"));
    setzen->CheckB_MenschHatWeiss->click();
    EXPECT_TRUE(gv_mensch_hat_weiss);
    EXPECT_FALSE(gv_rochade_negG_offen);
    EXPECT_EQ(text(memo()), text(kStart + " w Kkq - 0 1"));
}

TEST_F(SetzFigurenTest, ManualOnceAtATimeHintsAndTheTestModeExchangeValue) {
    neuesSpiel(true);
    oeffnen();
    setzen->BitBtn_Hilfe->click();
    setzen->BitBtn_Hilfe->click();
    auto offen = [&] { return setzen->findChildren<TFormHilfe*>(QString(), Qt::FindDirectChildrenOnly); };
    ASSERT_EQ(offen().size(), 1);
    EXPECT_EQ(offen().front()->Kapitel, 1);
    offen().front()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(offen().isEmpty());
    setzen->BitBtn_Hilfe->click();
    EXPECT_EQ(offen().size(), 1);

    // F1 and the hints button show the dialog's own hints page.
    EXPECT_TRUE(taste(Qt::Key_F1));
    TFormHinweise* hinweise = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* h = qobject_cast<TFormHinweise*>(w); h != nullptr && h->isVisible()) {
            hinweise = h;
        }
    }
    ASSERT_NE(hinweise, nullptr);
    EXPECT_EQ(hinweise->Ressource, "HinweisSFHTML");
    hinweise->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Test mode: the clicked squares are logged in pairs and the button shows the exchange value.
    setzen->BitBtn_AbbruchClick();
    haupt->Testbetrieb->setChecked(true);
    oeffnen();
    EXPECT_TRUE(setzen->Edit_Klickfelder->isVisibleTo(setzen.get()));
    klicke(92);
    klicke(73);
    klicke(34);
    EXPECT_EQ(setzen->Edit_Klickfelder->text(), " 9273 34");
    const qsizetype vorher = box.texte.size();
    setzen->Btn_Hinweise->click();
    ASSERT_EQ(box.texte.size(), vorher + 1);
    EXPECT_TRUE(box.texte.last().startsWith("GegnerMaxWert (34) = ")) << box.texte.last().toStdString();
}

TEST_F(SetzFigurenTest, TheSideBoxesNameThePersonOrAPersonWhenTheNameIsLong) {
    neuesSpiel(true);
    oeffnen();
    EXPECT_EQ(text(setzen->windowTitle()), text("Setze Figuren"));
    EXPECT_EQ(text(setzen->CheckB_MenschHatWeiss->text()), text(QString::fromUtf8("Anna hat weiß")));
    EXPECT_EQ(text(setzen->CheckB_MenschAmZug->text()), text("Anna am Zug"));
    setzen->BitBtn_AbbruchClick();
    gv_cfg.NameMensch = "Maximilian";
    oeffnen();
    EXPECT_EQ(text(setzen->CheckB_MenschHatWeiss->text()), text(QString::fromUtf8("Mensch hat weiß")));
    EXPECT_EQ(text(setzen->CheckB_MenschAmZug->text()), text("Mensch am Zug"));
}

TEST_F(SetzFigurenTest, AMovedDialogStoresItsPlaceInTheConfiguration) {
    neuesSpiel(true);
    oeffnen();
    setzen->move(gv_cfg.Fenster5_X - 100, gv_cfg.Fenster5_Y + 40);
    const QPoint ort = setzen->pos();
    setzen->BitBtn_AbbruchClick();
    EXPECT_EQ(gv_cfg.Fenster5_X, ort.x());
    EXPECT_EQ(gv_cfg.Fenster5_Y, ort.y());
    QFile datei(ordner.filePath("Schach-Konfig.cfg"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().contains("Window 5 X Pos : " + QByteArray::number(ort.x()) + "\r\n"));
}

}  // namespace
