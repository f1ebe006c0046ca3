// The computer's move in the main window: its animation, check and mate announcements, and the
// draw rules with their messages.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

#include <functional>

#include "model/notation.h"
#include "spiel_fixture.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "zuege_helfer.h"

namespace {

using spiel_test::BrettSpielTest;
using spiel_test::feld;

// Processes events until the condition holds, at most ms; whether it holds.
bool warteBis(const std::function<bool()>& bedingung, int ms = 20000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return bedingung();
}

struct Zug {
    const char* von;
    const char* nach;
    uint16_t status = 0;
    int wert = 0;
};

class ComputerZugTest : public BrettSpielTest {
protected:
    // The computer (top, black) is to move in the position with the given sorted moves.
    void bereite(const char* placement, std::vector<Zug> zuege, const std::vector<const char*>& partie = {}) {
        neuesSpiel(true, Spielmodus::EigeneEngine);
        ASSERT_TRUE(haupt->analyseBeenden("test"));
        gv_Stellung = zuege_test::stellung(placement);
        gv_history.clear();
        for (size_t i = 0; i < partie.size(); ++i) {
            HistoryEintrag e;
            e.Von = static_cast<int16_t>(feld(QString(partie[i]).left(2), true));
            e.Nach = static_cast<int16_t>(feld(QString(partie[i]).mid(2, 2), true));
            e.Unten = static_cast<int16_t>(i % 2 == 0);
            e.Figur = static_cast<int16_t>(i % 2 == 0 ? -KOENIG : DAME);
            gv_history.push_back(e);
        }
        gv_zaehler_history = static_cast<uint16_t>(partie.size());
        gv_max_history = static_cast<int>(partie.size()) - 1;
        haupt->vProtokollIndex.assign(200, 0);
        for (size_t i = 0; i < zuege.size(); ++i) {
            ZugEintrag& z = gv_Zuege[static_cast<int>(i)];
            z = ZugEintrag{};
            z.Von = static_cast<int16_t>(feld(zuege[i].von, true));
            z.Nach = static_cast<int16_t>(feld(zuege[i].nach, true));
            z.Status = zuege[i].status;
            z.Wert = static_cast<int16_t>(zuege[i].wert);
        }
        gv_IdxZuege = static_cast<int>(zuege.size());
        gv_MaterialOben = gv_MaterialUnten = 0;
        for (int f = 21; f <= 98; ++f) {
            const int v = gv_Stellung[f];
            if (istBrettFeld(f) && v != LEER && std::abs(v) != KOENIG) {
                (v > 0 ? gv_MaterialOben : gv_MaterialUnten) += std::abs(v);
            }
        }
        haupt->FobenAmZug = true;
        haupt->PMenschAmZug = false;
        brett->FigurenSetzen();
    }
    // The computer's move and its animation, shown at once.
    void zieht() {
        haupt->bewegeFigurComputer(0);
        haupt->AnimationAbschliessen();
    }
    bool imProtokoll(const QString& text) const {
        for (int i = 0; i < haupt->LB_Meldungen->count(); ++i) {
            if (haupt->LB_Meldungen->item(i)->text() == text) {
                return true;
            }
        }
        return false;
    }
    bool rot() const { return haupt->EditMeldung->styleSheet().contains("#FF0000"); }
};

TEST_F(ComputerZugTest, TheMoveIsAnimatedOnATimerWhileTheSchedulerWaits) {
    bereite("3qk3/8/8/8/8/8/8/4K3", {{"d8", "d2"}});
    const int d8 = feld("d8", true), d2 = feld("d2", true);
    haupt->bewegeFigurComputer(0);
    ASSERT_TRUE(haupt->AnimationLaeuft());
    // The move is made in the game; the board still shows the old position with the from-square
    // marked.
    EXPECT_EQ(gv_Stellung[d2], DAME);
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_EQ(brett->MarkComputerVon.Feld, d8);
    EXPECT_NE(brett->Feldfarbe(d8), Brett::Grundfarbe(d8));
    EXPECT_EQ(brett->Feldfarbe(d2), Brett::Grundfarbe(d2));
    const QImage vorher = brett->grab().toImage();
    EXPECT_NE(vorher.pixelColor(Brett::FeldRechteck(d8).topLeft() + QPoint(32, 40)), brett->Feldfarbe(d8));
    EXPECT_EQ(haupt->PStartMenschBerechnung, -1);

    // Meanwhile the scheduler serves no countdown that waits for the analysis, and the
    // person's input waits.
    haupt->FStartSpielSpeichern = 1;
    haupt->Timer_ZugAutoTimer();
    EXPECT_EQ(haupt->FStartSpielSpeichern, 1);
    brett->ErlaubteZuege = zuege_test::brettListe(gv_Stellung, false, true);
    brett->PBrettMausAktiv = true;
    brett->FeldStart = 0;
    klicke(feld("e1", true));
    EXPECT_EQ(brett->FeldStart, 0);

    ASSERT_TRUE(warteBis([this] { return !haupt->AnimationLaeuft(); }));
    EXPECT_EQ(brett->MarkComputerNach.Feld, d2);
    EXPECT_NE(brett->Feldfarbe(d2), Brett::Grundfarbe(d2));
    EXPECT_EQ(haupt->StartFelderFarbeZuruec, 15);
    EXPECT_EQ(haupt->FStartMarkStartZiel, 10);
    EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
    EXPECT_EQ(brett->IM_MarkEnde.Feld, d2);
    const QImage nachher = brett->grab().toImage();
    EXPECT_EQ(nachher.pixelColor(Brett::FeldRechteck(d8).topLeft() + QPoint(32, 40)), brett->Feldfarbe(d8));
    klicke(feld("e1", true));
    EXPECT_EQ(brett->FeldStart, feld("e1", true));  // input again
    haupt->Timer_ZugAutoTimer();
    EXPECT_EQ(haupt->FStartSpielSpeichern, 0);  // served now
}

TEST_F(ComputerZugTest, AStopDuringTheAnimationShowsTheMoveFirst) {
    bereite("3qk3/8/8/8/8/8/8/4K3", {{"d8", "d2"}});
    haupt->bewegeFigurComputer(0);
    ASSERT_TRUE(haupt->AnimationLaeuft());
    haupt->analyseBeenden("test");
    EXPECT_FALSE(haupt->AnimationLaeuft());
    EXPECT_EQ(brett->MarkComputerNach.Feld, feld("d2", true));
    EXPECT_EQ(haupt->PStartMenschBerechnung, -1);  // cancelled by the stop
}

TEST_F(ComputerZugTest, CheckAndMateAnnouncements) {
    struct Fall {
        int wert;
        const char* text;
        bool baldMatt;
    } faelle[] = {
        {0, "   S c h a c h", false},           {17999, "   S c h a c h", false},
        {18096, "  In drei Zügen matt!", true}, {18097, "  In zwei Zügen matt!", true},
        {18098, "  In einem Zug matt!", true},  {18099, "   S c h a c h", true},
    };
    for (const Fall& f : faelle) {
        bereite("3qk3/8/8/8/8/8/8/4K3", {{"d8", "e7", ST_SCHACH, f.wert}});
        zieht();
        EXPECT_EQ(haupt->EditMeldung->text(), QString::fromUtf8(f.text)) << f.wert;
        EXPECT_TRUE(rot()) << f.wert;
        EXPECT_FALSE(imProtokoll(QString::fromUtf8(f.text))) << f.wert;
        EXPECT_EQ(haupt->FMenschBaldMatt, f.baldMatt) << f.wert;
        EXPECT_EQ(brett->MarkSchach.Feld, feld("e1", true)) << f.wert;
        EXPECT_EQ(brett->Feldfarbe(feld("e1", true)), DelphiFarbe(0x8888FF & 0xDDEEEE))
            << f.wert;  // e1 is dark
        EXPECT_FALSE(haupt->PSpielEnde);
        EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
    }
}

TEST_F(ComputerZugTest, AnAnnouncedMateBlocksTheDrawOfferUntilAMoveWithoutIt) {
    // A quiet endgame after 14 half-moves without a pawn move.
    std::vector<const char*> partie;
    for (int i = 0; i < 14; ++i) {
        partie.push_back(i % 2 ? "d8d7" : "e1e2");
    }
    bereite("3rk3/8/8/8/8/8/8/R3K3", {{"d8", "d7", 0, 18097}}, partie);
    zieht();
    EXPECT_TRUE(haupt->FMenschBaldMatt);
    EXPECT_FALSE(haupt->FRemisMoeglich);
    bereite("3rk3/8/8/8/8/8/8/R3K3", {{"d8", "d7", 0, 20}}, partie);
    haupt->FMenschBaldMatt = true;
    zieht();
    EXPECT_FALSE(haupt->FMenschBaldMatt);
    EXPECT_TRUE(haupt->FRemisMoeglich);
}

TEST_F(ComputerZugTest, TooLittleMaterialEndsTheGameAsADraw) {
    struct Fall {
        const char* stellung;
        Zug zug;
        const char* text;
    } faelle[] = {
        {"1n5k/8/8/8/8/8/8/2B1K3", {"b8", "c6"}, "Remis nach 1 Zügen!"},
        {"8/8/8/8/8/1k1q4/8/K7", {"d3", "c2", ST_PATT}, "Patt/Remis nach 1 Zügen!"},
    };
    for (const Fall& f : faelle) {
        bereite(f.stellung, {f.zug});
        box.texte.clear();
        zieht();
        const QString text = QString::fromUtf8(f.text);
        EXPECT_TRUE(haupt->PSpielEnde) << f.text;
        EXPECT_EQ(haupt->vPartiekopf.Ergebnis.text().toStdString(), "1/2-1/2");
        EXPECT_EQ(box.texte, QStringList{text});
        EXPECT_TRUE(imProtokoll(text));
        EXPECT_EQ(haupt->EditMeldung->text(), text);
        EXPECT_EQ(haupt->PStartMenschBerechnung, -1);
        EXPECT_TRUE(haupt->PMenschAmZug);
        EXPECT_NE(gv_history[0].Status & ST_REMIS, 0);
    }
}

TEST_F(ComputerZugTest, AMatingMoveWithLittleMaterialIsNoDraw) {
    bereite("5b2/8/8/8/8/1k6/8/KB6", {{"f8", "g7", ST_SCHACH, 18099}});
    zieht();
    EXPECT_FALSE(haupt->PSpielEnde);
    EXPECT_EQ(haupt->PStartMenschBerechnung, 2);
    takt();
    takt();
    ASSERT_TRUE(haupt->PSpielEnde);
    EXPECT_EQ(haupt->vPartiekopf.Ergebnis.text().toStdString(), "0-1");
    EXPECT_TRUE(box.texte.contains(QString::fromUtf8("Sie haben mit 1 Zügen verloren!")))
        << box.texte.join('|').toStdString();
}

TEST_F(ComputerZugTest, ARepetitionWarningKeepsTheMessageLineOverTheCheck) {
    // The person's king and the computer's queen go back and forth; the queen's next move
    // repeats and gives check.
    gv_cfg.Hinweis = true;
    bereite("3q3k/8/8/8/8/8/8/5K2", {{"d8", "d3", ST_SCHACH, 0}},
            {"a2a3", "h7h8", "e1f1", "d8d3", "f1e1", "d3d8", "e1f1"});
    zieht();
    const QString warnung = QString::fromUtf8("Es droht Remis wenn drei gleiche Züge!");
    EXPECT_EQ(haupt->EditMeldung->text(), warnung);
    EXPECT_TRUE(rot());
    EXPECT_TRUE(imProtokoll(warnung));
    EXPECT_EQ(brett->MarkSchach.Feld, feld("f1", true));
    EXPECT_FALSE(haupt->PSpielEnde);
    // The hint names the counts.
    bool hinweis = false;
    for (int i = 0; i < haupt->LB_Meldungen->count(); ++i) {
        hinweis = hinweis || haupt->LB_Meldungen->item(i)->text().contains("HinHer/HinHerGeg=2/2");
    }
    EXPECT_TRUE(hinweis);
}

// In English the warning has no "Remis" in it: the check text still gives way to it.
class ComputerZugEnglischTest : public ComputerZugTest {
protected:
    void konfigurieren(gt_cfg_type& cfg) override {
        cfg.Sprache = "English";
        cfg.NameMensch = "Anna";
    }
};

TEST_F(ComputerZugEnglischTest, ARepetitionWarningKeepsTheMessageLineOverTheCheck) {
    bereite("3q3k/8/8/8/8/8/8/5K2", {{"d8", "d3", ST_SCHACH, 0}},
            {"a2a3", "h7h8", "e1f1", "d8d3", "f1e1", "d3d8", "e1f1"});
    zieht();
    EXPECT_EQ(haupt->EditMeldung->text().toStdString(), "Tie if three even moves!");
    EXPECT_TRUE(rot());
}

TEST_F(ComputerZugTest, AThirdRepetitionPlaysTheSecondBestMove) {
    bereite("3q3k/8/8/8/8/8/8/4K3", {{"d8", "d3", ST_SCHACH, 0}, {"d8", "a5", 0, -50}},
            {"e1f1", "d3d8", "f1e1", "d8d3", "e1f1", "d3d8", "f1e1", "d8d3", "e1f1", "d3d8", "f1e1"});
    zieht();
    EXPECT_TRUE(imProtokoll("  Remis abgewendet"));
    EXPECT_EQ(gv_history.back().Nach, feld("a5", true));
    EXPECT_EQ(gv_Stellung[feld("a5", true)], DAME);
    EXPECT_EQ(haupt->vWertZweiterZug, -50);
    EXPECT_FALSE(haupt->PSpielEnde);
    // With too little own material the repetition is accepted.
    bereite("3q3k/8/8/8/8/8/8/QQ2K3", {{"d8", "d3", ST_SCHACH, 0}, {"d8", "a5", 0, -50}},
            {"e1f1", "d3d8", "f1e1", "d8d3", "e1f1", "d3d8", "f1e1", "d8d3", "e1f1", "d3d8", "f1e1"});
    box.texte.clear();
    zieht();
    EXPECT_TRUE(haupt->PSpielEnde);
    EXPECT_EQ(box.texte, QStringList{QString::fromUtf8("Remis nach 6 Zügen!")});
}

}  // namespace
