// The windows as the person sees them at the default font, in all three languages: every text
// fits its widget, siblings do not overlap, everything lies inside its window. Each state is
// also saved as a screenshot for a look.

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>

#include "formmain_fixture.h"
#include "geometrie_pruefung.h"
#include "model/notation.h"
#include "sprachwahl.h"
#include "ui/board/brettregeln.h"
#include "ui/board/form_wandlung.h"
#include "ui/help/forminfo.h"
#include "ui/language/frmlg.h"
#include "ui/records/form_pgn_auswahl.h"
#include "ui/setup/form_setzefiguren.h"
#include "zuege_helfer.h"

using namespace formmain_test;

namespace {

const QStringList kSprachen{"English", "French", "German"};

QString fehlerText(const QStringList& fehler) {
    return fehler.join('\n');
}

class FensterGroessenTest : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        konfiguriere([](gt_cfg_type& c) { c.Sprache = "German"; });
        starte();
        warten();
    }

    // Lets the layouts settle as they do before the window is painted.
    static void warten() {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
        }
    }

    void sprache(const QString& name) {
        WaehleSprache(*programm->FrmLg, name);
        warten();
    }

    // The main window and the board window in the state reached, with a screenshot of each.
    void pruefe(const QString& zustand) {
        SCOPED_TRACE(zustand.toStdString());
        EXPECT_EQ(fehlerText(GeometrieFehler(fenster)), QString()) << "main window";
        EXPECT_EQ(fehlerText(GeometrieFehler(FormBrett)), QString()) << "board window";
        Bildschirmfoto(fenster, "hauptfenster-" + zustand);
        Bildschirmfoto(FormBrett, "brett-" + zustand);
    }

    // The statistics panels with their widest texts: a calculation's moves and rate, then a
    // loaded game's playback.
    void statistik() {
        gv_history.assign(1, HistoryEintrag{});
        gv_zaehler_history = 1;
        gv_max_history = 0;
        // 150 million moves in 30 seconds.
        fenster->PBerechneteZuege = 150000;
        fenster->KomponentenSetzen(30000);
        warten();
        EXPECT_TRUE(fenster->StatusPanel(4)->text().endsWith(" MZ/min"));
    }
    void playback() {
        fenster->fremdePartieAbspielen = true;
        fenster->KomponentenSetzen(0);
        warten();
        EXPECT_EQ(fenster->StatusPanel(4)->text(), "Playback");
    }
};

TEST_F(FensterGroessenTest, MainAndBoardWindowFitTheirTextsAfterShowAndEachLanguageSwitch) {
    EXPECT_GE(fenster->width(), 341);
    EXPECT_GE(fenster->height(), 453);
    pruefe("German-start");
    for (const QString& name : kSprachen) {
        sprache(name);
        pruefe(name);
        statistik();
        pruefe(name + "-statistik");
        playback();
        pruefe(name + "-playback");
        fenster->fremdePartieAbspielen = false;
    }
    // Person against person: the level panel names the mode, the clocks the colours.
    fenster->MI_MenschMenschClick();
    warten();
    pruefe("German-zwei-personen");
    sprache("French");
    EXPECT_EQ(fenster->Label_Mensch->text(), "Blanc");
    pruefe("French-zwei-personen");
}

// Shrunk to its minimum width, the main window still holds every status panel with its text.
TEST_F(FensterGroessenTest, StatusPanelsStayInsideTheWindowAtItsMinimumWidth) {
    for (const QString& name : kSprachen) {
        SCOPED_TRACE(name.toStdString());
        sprache(name);
        for (const bool mitStatistik : {false, true}) {
            if (mitStatistik) {
                statistik();
                // 300 million moves in a second, with many root moves kept.
                fenster->PBerechneteZuege = 300000;
                fenster->KomponentenSetzen(1000);
                fenster->StatusPanel(2)->setText("opt 118/118");
            }
            fenster->resize(fenster->minimumWidth(), fenster->height());
            warten();
            ASSERT_EQ(fenster->width(), fenster->minimumWidth());
            for (int i = 0; i < 5; ++i) {
                const QLabel* panel = fenster->StatusPanel(i);
                const QRect feld(panel->mapTo(fenster, QPoint(0, 0)), panel->size());
                EXPECT_LE(feld.right(), fenster->rect().right()) << "panel " << i << " " << mitStatistik;
                EXPECT_GE(panel->contentsRect().width(),
                          panel->fontMetrics().horizontalAdvance(panel->text()))
                    << "panel " << i << " " << panel->text().toStdString();
            }
            EXPECT_EQ(fehlerText(GeometrieFehler(fenster)), QString());
        }
    }
}

TEST_F(FensterGroessenTest, PlayerLabelsLineUpWithTheClocksAfterALanguageSwitch) {
    const auto stehenRichtig = [this](const QString& wo) {
        EXPECT_EQ(fenster->EditZeitMensch->x(), fenster->Label_Mensch->geometry().right() + 1 + 6)
            << wo.toStdString();
        EXPECT_EQ(fenster->Label_TVR->geometry().right() + 1 + 8, fenster->EditZeitComp->x())
            << wo.toStdString();
        EXPECT_GE(fenster->Label_Mensch->width(),
                  TextBreite(fenster->Label_Mensch, fenster->Label_Mensch->text()))
            << wo.toStdString();
        EXPECT_GE(fenster->Label_TVR->width(), TextBreite(fenster->Label_TVR, fenster->Label_TVR->text()))
            << wo.toStdString();
    };
    for (const QString& name : {QStringLiteral("English"), QStringLiteral("German")}) {
        gv_cfg.NameMensch = name == "German" ? "Maximilian" : "Al";
        // Before the window is painted again.
        WaehleSprache(*programm->FrmLg, name);
        EXPECT_EQ(fenster->Label_Mensch->text(), gv_cfg.NameMensch);
        stehenRichtig(name);
    }
    // Person against person: the clocks belong to the colours, in the new language too.
    fenster->MI_MenschMenschClick();
    WaehleSprache(*programm->FrmLg, "English");
    EXPECT_EQ(fenster->Label_Mensch->text(), "White");
    EXPECT_EQ(fenster->Label_TVR->text(), "Black");
    stehenRichtig("English, two persons");
    warten();
    stehenRichtig("English, two persons, painted");
}

TEST_F(FensterGroessenTest, NewestProtocolLineStaysInViewWhileTheProgressBarShows) {
    fenster->PMenschAmZug = true;
    fenster->KomponentenSetzen(0);
    warten();
    ASSERT_FALSE(fenster->ProgrBar_Warte->isVisible());
    for (int i = 0; i < 80; ++i) {
        fenster->ProtokollZeile(QString("Zeile %1").arg(i));
    }
    warten();
    // The computer's turn shows the bar.
    fenster->PMenschAmZug = false;
    fenster->KomponentenSetzen(0);
    warten();
    ASSERT_TRUE(fenster->ProgrBar_Warte->isVisible());
    QListWidget* liste = fenster->LB_Meldungen;
    const QRect letzte = liste->visualItemRect(liste->item(liste->count() - 1));
    EXPECT_TRUE(liste->viewport()->rect().contains(letzte))
        << letzte.y() << "+" << letzte.height() << " in " << liste->viewport()->height();
    Bildschirmfoto(fenster, "hauptfenster-fortschritt");
}

TEST_F(FensterGroessenTest, ParkedPiecesNeitherOverlapNorLeaveTheWindow) {
    gv_Stellung = zuege_test::stellung("4k3/8/8/8/8/8/8/4K3");
    FormBrett->FigurenSetzen();
    FormBrett->SituationBalken = 5;
    FormBrett->ZugAnzeigen(false);
    warten();
    const auto geparkt = Brett::ParkplatzFiguren(gv_Stellung, gv_mensch_hat_weiss);
    ASSERT_EQ(geparkt.size(), 30u);
    const QRect fensterRect = FormBrett->rect();
    // Right of the board's outer frame, which ends at x 585.
    const QRect rahmen(8, 0, 578, 577);
    for (size_t i = 0; i < geparkt.size(); ++i) {
        const QRect a = geparkt[i].Bereich;
        EXPECT_TRUE(fensterRect.contains(a)) << i;
        EXPECT_FALSE(a.intersects(rahmen)) << i;
        EXPECT_FALSE(a.intersects(FormBrett->EditSituation->geometry())) << i;
        EXPECT_FALSE(a.intersects(FormBrett->EditStein->geometry())) << i;
        for (const QLabel* l : FormBrett->Label) {
            EXPECT_FALSE(a.intersects(l->geometry())) << i;
        }
        for (size_t j = i + 1; j < geparkt.size(); ++j) {
            EXPECT_FALSE(a.intersects(geparkt[j].Bereich)) << i << " and " << j;
        }
    }
    EXPECT_EQ(fehlerText(GeometrieFehler(FormBrett)), QString());
    Bildschirmfoto(FormBrett, "brett-geparkt");
    // The turn stone beside the bottom row.
    FormBrett->ZugAnzeigen(true);
    FormBrett->ZugAnzeigen(false);
    EXPECT_EQ(fehlerText(GeometrieFehler(FormBrett)), QString());
}

TEST_F(FensterGroessenTest, PromotionDialogShowsItsTitleInEveryLanguage) {
    for (const QString& name : kSprachen) {
        sprache(name);
        TForm_Wandlung wandlung(fenster);
        wandlung.FormShow();
        wandlung.show();
        warten();
        EXPECT_EQ(wandlung.windowTitle(), TFrmLgTexte::Text(9604)) << name.toStdString();
        EXPECT_EQ(fehlerText(GeometrieFehler(&wandlung)), QString()) << name.toStdString();
        Bildschirmfoto(&wandlung, "wandlung-" + name);
    }
}

Partiekopf kopf(const char* eco, const char* ergebnis, const char* runde) {
    Partiekopf k;
    k.ECO = QString(eco);
    k.Datum = datumAusZeit(QDateTime(QDate(2024, 12, 28), QTime(12, 0)));
    k.Ergebnis = QString(ergebnis);
    k.Runde = QString(runde);
    k.NameWeiss = QString("Carlsen, Magnus");
    k.NameSchwarz = QString("Nepomniachtchi, Ian");
    k.EloWeiss = 2863;
    k.EloSchwarz = 2795;
    k.Ereignis = QString("World Championship");
    k.Spielort = QString("Dubai UAE");
    return k;
}

TEST_F(FensterGroessenTest, GameListAndOpeningViewerColumnsFitTheirContents) {
    std::vector<Partiekopf> liste;
    for (int i = 0; i < 120; ++i) {
        liste.push_back(kopf(i % 2 ? "B12" : "E99", i % 3 ? "1/2-1/2" : "0-1", "12.3"));
    }
    for (const QString& name : kSprachen) {
        sprache(name);
        for (bool eroeffnung : {false, true}) {
            SCOPED_TRACE(name.toStdString() + (eroeffnung ? " opening viewer" : " game list"));
            TForm_PGN_Auswahl dialog(liste, fenster);
            dialog.Eroeffnungsmodus = eroeffnung;
            dialog.FormShow();
            dialog.show();
            warten();
            QTableWidget* t = dialog.StringGrid1;
            const QFontMetrics zellen(t->font());
            // A selected row's header sections are bold.
            QFont kopfSchrift = t->horizontalHeader()->font();
            kopfSchrift.setBold(true);
            const QFontMetrics koepfe(kopfSchrift);
            for (int s = 0; s < t->columnCount(); ++s) {
                if (t->isColumnHidden(s)) {
                    continue;
                }
                int noetig = koepfe.horizontalAdvance(t->horizontalHeaderItem(s)->text());
                for (int r = 0; r < t->rowCount(); ++r) {
                    noetig = std::max(noetig, zellen.horizontalAdvance(t->item(r, s)->text()));
                }
                EXPECT_GE(t->columnWidth(s), noetig + 8) << "column " << s;
            }
            // Every column in view without scrolling sideways.
            EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(fehlerText(GeometrieFehler(&dialog)), QString());
            Bildschirmfoto(&dialog, QString(eroeffnung ? "eroeffnungen-" : "partieliste-") + name);
        }
    }
}

// The other windows the person opens from the main window, shown as their users show them.
TEST_F(FensterGroessenTest, OtherWindowsFitTheirTextsInEveryLanguage) {
    for (const QString& name : kSprachen) {
        sprache(name);
        SCOPED_TRACE(name.toStdString());
        std::vector<std::pair<QWidget*, QString>> fenster_;
        fenster->MI_Info->trigger();
        fenster_.push_back({FormInfo, "info"});
        programm->Form_SetzeFiguren->FormShow();
        fenster_.push_back({programm->Form_SetzeFiguren.get(), "setzen"});
        programm->FrmLg->FormShow();
        fenster_.push_back({programm->FrmLg.get(), "sprache"});
        warten();
        for (const auto& [w, titel] : fenster_) {
            ASSERT_NE(w, nullptr) << titel.toStdString();
            EXPECT_EQ(fehlerText(GeometrieFehler(w)), QString()) << titel.toStdString();
            Bildschirmfoto(w, titel + "-" + name);
        }
        programm->Form_SetzeFiguren->hide();
        programm->FrmLg->hide();
        FormInfo->hide();
    }
}

}  // namespace
