// The main window's commands: colour swap, shortcut table, settings stored at exit, window texts
// by language and the FEN export.

#include <gtest/gtest.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include "model/eroeffnungsbuch.h"
#include "spiel_fixture.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/tastenregeln.h"

namespace {

using spiel_test::BrettSpielTest;

class BefehleTest : public BrettSpielTest {};

TEST_F(BefehleTest, SwappingTwiceGivesBackPositionHistoryRightsAndBook) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    for (const char* zug : {"e2e4", "e7e5", "g1f3", "b8c6", "f1c4", "g8f6", "e1g1"}) {
        ziehe(zug);
        ASSERT_TRUE(warteAufZug());
    }
    gv_Eroeffnungsbuch = {1, 'C', '5', '0', ' ', ' ', ' ', 85, 65, 35, 55, '|', 'C', '2', '0', 0};
    const auto buch = gv_Eroeffnungsbuch;
    const Stellung stellung = gv_Stellung;
    const typ_history history = gv_history;
    const std::array<bool, 6> rechte{gv_rochade_posG_offen, gv_rochade_posK_offen,   gv_rochade_negG_offen,
                                     gv_rochade_negK_offen, gv_rochade_pos_erledigt, gv_rochade_neg_erledigt};
    haupt->Figurentausch();
    EXPECT_FALSE(gv_mensch_hat_weiss);
    // e2-e4 was 85-65 and is 34-54 now; the bottom side's pieces are the top side's.
    EXPECT_EQ(gv_history[0].Von, 34);
    EXPECT_EQ(gv_history[0].Nach, 54);
    EXPECT_EQ(gv_history[0].Unten, 0);
    EXPECT_EQ(gv_history[1].Unten, 1);
    for (int s = 21; s <= 98; ++s) {
        if (istBrettFeld(s)) {
            EXPECT_EQ(gv_Stellung[s], -stellung[119 - s]) << s;
        }
    }
    // White castled: its rights now belong to the top side.
    EXPECT_EQ(gv_rochade_pos_erledigt, rechte[4 + 1]);
    EXPECT_EQ(gv_rochade_neg_erledigt, rechte[4]);
    EXPECT_EQ(gv_Eroeffnungsbuch[0], 0);
    EXPECT_EQ(gv_Eroeffnungsbuch[7], 119 - 85);
    EXPECT_EQ(gv_Eroeffnungsbuch[11], '|');
    EXPECT_EQ(gv_Eroeffnungsbuch[12], 'C');
    haupt->BuchSpiegeln();  // the same orientation again: nothing changes
    EXPECT_EQ(gv_Eroeffnungsbuch[7], 119 - 85);

    haupt->Figurentausch();
    EXPECT_TRUE(gv_mensch_hat_weiss);
    EXPECT_TRUE(gv_Stellung == stellung);
    EXPECT_EQ(gv_Eroeffnungsbuch, buch);
    const std::array<bool, 6> zurueck{gv_rochade_posG_offen,   gv_rochade_posK_offen,
                                      gv_rochade_negG_offen,   gv_rochade_negK_offen,
                                      gv_rochade_pos_erledigt, gv_rochade_neg_erledigt};
    EXPECT_EQ(zurueck, rechte);
    ASSERT_EQ(gv_history.size(), history.size());
    for (size_t i = 0; i < history.size(); ++i) {
        EXPECT_EQ(gv_history[i].Von, history[i].Von);
        EXPECT_EQ(gv_history[i].Nach, history[i].Nach);
        EXPECT_EQ(gv_history[i].Geschlagen, history[i].Geschlagen);
        EXPECT_EQ(gv_history[i].Figur, history[i].Figur);
        EXPECT_EQ(gv_history[i].Unten, history[i].Unten);
    }
}

TEST_F(BefehleTest, SwapAfterADoubleStepKeepsTheEnPassantCapture) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    for (const char* zug : {"e2e4", "a7a6", "e4e5", "d7d5"}) {
        ziehe(zug);
        ASSERT_TRUE(warteAufZug());
    }
    haupt->Figurentausch();
    EXPECT_EQ(haupt->vEPFeld, 119 - 54);  // d5 on the turned board
    haupt->Figurentausch();
    EXPECT_EQ(haupt->vEPFeld, 54);
}

TEST_F(BefehleTest, SwapAtTheStartLetsTheComputerOpenWithWhite) {
    neuesSpiel(true);
    ASSERT_TRUE(warteAufZug());
    const QString weiss = haupt->vPartiekopf.NameWeiss.text();
    const QString schwarz = haupt->vPartiekopf.NameSchwarz.text();
    haupt->MI_FigurentauschClick();
    EXPECT_EQ(haupt->FStartFigurentausch, 2);
    takt();
    takt();
    EXPECT_FALSE(gv_mensch_hat_weiss);
    EXPECT_TRUE(haupt->FobenAmZug);
    EXPECT_EQ(haupt->vPartiekopf.NameWeiss.text(), schwarz);
    EXPECT_EQ(haupt->vPartiekopf.NameSchwarz.text(), weiss);
    EXPECT_EQ(haupt->FStartComputerBerechnug, 2);
}

TEST(Tastenregeln, EveryKeyOfTheTableAndNothingElse) {
    using Tasten::Befehl;
    const struct {
        int taste;
        Qt::KeyboardModifiers mod;
        Befehl befehl;
    } faelle[] = {
        {Qt::Key_Escape, Qt::NoModifier, Befehl::Stop},
        {Qt::Key_End, Qt::NoModifier, Befehl::Ende},
        {Qt::Key_Home, Qt::NoModifier, Befehl::Anfang},
        {Qt::Key_Left, Qt::NoModifier, Befehl::Zurueck},
        {Qt::Key_Right, Qt::NoModifier, Befehl::Vor},
        {Qt::Key_E, Qt::NoModifier, Befehl::FenExport},
        {Qt::Key_E, Qt::ShiftModifier, Befehl::FenExport},
        {Qt::Key_F, Qt::NoModifier, Befehl::SetzeFiguren},
        {Qt::Key_F, Qt::ShiftModifier, Befehl::SetzeFiguren},
        {Qt::Key_L, Qt::NoModifier, Befehl::LadenSchnell},
        {Qt::Key_L, Qt::ShiftModifier, Befehl::LadenSchnell},
        {Qt::Key_S, Qt::NoModifier, Befehl::SpeichernSchnell},
        {Qt::Key_S, Qt::ShiftModifier, Befehl::SpeichernSchnell},
        {Qt::Key_F1, Qt::NoModifier, Befehl::Hinweise},
        {Qt::Key_F2, Qt::NoModifier, Befehl::NeuesSpiel},
        {Qt::Key_F3, Qt::NoModifier, Befehl::Figurentausch},
        {Qt::Key_F4, Qt::AltModifier, Befehl::Beenden},
        {Qt::Key_F4, Qt::NoModifier, Befehl::Keiner},
        {Qt::Key_5, Qt::KeypadModifier, Befehl::Keiner},
        {Qt::Key_6, Qt::KeypadModifier, Befehl::Keiner},
        {Qt::Key_Comma, Qt::KeypadModifier, Befehl::Keiner},
        {Qt::Key_A, Qt::NoModifier, Befehl::Keiner},
        {Qt::Key_Up, Qt::NoModifier, Befehl::Keiner},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Tasten::BefehlDerTaste(f.taste, f.mod), f.befehl) << f.taste;
    }
}

TEST_F(BefehleTest, KeysRunTheirCommandsAndAreConsumed) {
    neuesSpiel(true, Spielmodus::MenschGegenMensch);
    for (const char* zug : {"e2e4", "e7e5"}) {
        ziehe(zug);
        ASSERT_TRUE(warteAufZug());
    }
    auto taste = [this](int code, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QKeyEvent e(QEvent::KeyPress, code, mod);
        bool behandelt = false;
        haupt->TasteAusfuehren(&e, behandelt);
        return behandelt;
    };
    EXPECT_TRUE(taste(Qt::Key_Left));
    EXPECT_EQ(gv_zaehler_history, 1);
    ASSERT_TRUE(warteAufZug());
    EXPECT_TRUE(taste(Qt::Key_Right));
    EXPECT_EQ(gv_zaehler_history, 2);
    EXPECT_TRUE(taste(Qt::Key_Escape));  // no run: nothing happens, the key is still consumed
    EXPECT_FALSE(taste(Qt::Key_5, Qt::KeypadModifier));
    EXPECT_FALSE(taste(Qt::Key_F4, Qt::AltModifier));  // the exit runs, the system closes the window
    EXPECT_TRUE(taste(Qt::Key_E, Qt::ShiftModifier));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2");
}

TEST_F(BefehleTest, FenExportNamesTheBottomSideToMove) {
    neuesSpiel(true);
    ASSERT_TRUE(warteAufZug());
    haupt->MI_ExpFENinAblageClick();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    EXPECT_TRUE(box.texte.last().endsWith("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
}

TEST_F(BefehleTest, SettingsChangeTheConfigurationAndAreWrittenAtExit) {
    neuesSpiel(true);
    ASSERT_TRUE(warteAufZug());
    haupt->vSchwierigkeit = gv_cfg.schwierigkeit;
    haupt->bKonfigGeaendert = false;
    haupt->SchwierigkeitWaehlen(gv_cfg.schwierigkeit);  // the same level: not a change
    EXPECT_FALSE(haupt->bKonfigGeaendert);
    haupt->MI_Schwer->trigger();
    EXPECT_EQ(gv_cfg.schwierigkeit, 4);
    EXPECT_TRUE(haupt->bKonfigGeaendert);
    EXPECT_EQ(haupt->EditMeldung->text().toStdString(), "Schwierigkeit: Schwer (langsam)");
    const bool marke = gv_cfg.MarkLetztenZug;
    haupt->MI_MarkiereLetztenZug->trigger();
    EXPECT_EQ(gv_cfg.MarkLetztenZug, !marke);
    EXPECT_EQ(haupt->MI_MarkiereLetztenZug->isChecked(), !marke);
    haupt->MI_Figurensatz1->trigger();
    EXPECT_EQ(gv_cfg.Figurensatz, 1);
    EXPECT_TRUE(haupt->MI_Figurensatz1->isChecked());
    EXPECT_FALSE(haupt->MI_Figurensatz2->isChecked());
    const bool optimiert = haupt->MI_Optimieren->isChecked();
    haupt->MI_Optimieren->trigger();
    EXPECT_EQ(haupt->MI_Optimieren->isChecked(), !optimiert);
    haupt->MI_BeendenClick();
    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    EXPECT_EQ(gv_cfg.schwierigkeit, 4);
    EXPECT_EQ(gv_cfg.MarkLetztenZug, !marke);
    EXPECT_EQ(gv_cfg.Figurensatz, 1);
}

TEST_F(BefehleTest, PersonAgainstPersonOffAfterTheBottomSidesMoveLetsTheComputerReply) {
    neuesSpiel(true);
    ASSERT_TRUE(warteAufZug());
    haupt->MI_MenschMenschClick();
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::MenschGegenMensch);
    EXPECT_EQ(haupt->Label_Mensch->text().toStdString(), "Weiß");
    ziehe("e2e4");
    haupt->MI_MenschMenschClick();
    EXPECT_EQ(haupt->PspieltGegen, 0);
    EXPECT_EQ(haupt->Label_Mensch->text().toStdString(), "Anna");
    EXPECT_EQ(haupt->FStartComputerBerechnug, 2);
}

TEST_F(BefehleTest, WindowTextsFollowTheLanguageAndAMissingTextKeepsTheCaption) {
    for (const char* spracheName : {"English", "French", "German"}) {
        SCOPED_TRACE(spracheName);
        gv_cfg.Sprache = spracheName;
        ASSERT_TRUE(TFrmLgTexte::LadeTexte());
        haupt->TexteSetzen();
        const std::pair<QAction*, int> punkte[] = {
            {haupt->Start1, 71},       {haupt->MI_Figurentausch, 74}, {haupt->MI_Schwer, 97},
            {haupt->MI_Language, 108}, {haupt->MI_MenschMensch, 570}, {haupt->MI_Beenden, 58}};
        for (const auto& [punkt, id] : punkte) {
            QString erwartet = "unchanged";
            TFrmLgTexte::HoleText(id, erwartet);
            if (erwartet != "unchanged") {
                EXPECT_EQ(punkt->text().toStdString(), erwartet.toStdString()) << id;
            }
        }
        EXPECT_EQ(haupt->Spiel1->title(), TFrmLgTexte::Text(70, haupt->Spiel1->title()));
        EXPECT_EQ(haupt->ToolButton_ZugZurueck->toolTip(), TFrmLgTexte::Text(205, "?"));
    }
    gv_cfg.Sprache = "English";
    ASSERT_TRUE(TFrmLgTexte::LadeTexte());
    haupt->TexteSetzen();
    EXPECT_EQ(haupt->Start1->text().toStdString(), "Start                                                F2");
    EXPECT_EQ(haupt->MI_Hilfe->title().toStdString(), "Help");
    EXPECT_EQ(haupt->PMI_UCI->text().toStdString(), "UCI Adjust");
    gv_cfg.UCI_Laeuft = true;
    gv_cfg.UCI_Name = "Stocky";
    TFrmLgTexte::SetzeTexte({{802, "against"}});  // a table without the other texts
    haupt->TexteSetzen();
    EXPECT_EQ(haupt->PMI_UCI->text().toStdString(), "Stocky against Tavrel");
    EXPECT_EQ(haupt->MI_MenschUCI->text().toStdString(), "Stocky against " + gv_cfg.NameMensch.toStdString());
    EXPECT_EQ(haupt->Start1->text().toStdString(), "Start                                                F2");
}

}  // namespace
