// A new game for each starter, its game header and the welcome lines.

#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "formmain_fixture.h"
#include "model/notation.h"

using namespace formmain_test;

using NeuesSpielTest = FensterTest;

TEST_F(NeuesSpielTest, PersonStartsWithWhiteAndGetsItsLegalMovesTwoTicksLater) {
    starte();
    EXPECT_TRUE(gv_mensch_hat_weiss);
    EXPECT_TRUE(fenster->PMenschAmZug);
    EXPECT_FALSE(fenster->FobenAmZug);
    EXPECT_EQ(gv_Stellung, gc_Grundstellung);
    EXPECT_EQ(gv_zaehler_history, 0);
    EXPECT_EQ(gv_max_history, -1);
    EXPECT_EQ(fenster->PStartMenschBerechnung, 2);
    EXPECT_EQ(fenster->FStartComputerBerechnug, -1);
    EXPECT_TRUE(fenster->bPartieGesichert);
    EXPECT_FALSE(fenster->PSpielEnde);
    EXPECT_TRUE(gv_rochade_posG_offen && gv_rochade_posK_offen && gv_rochade_negG_offen &&
                gv_rochade_negK_offen);
    EXPECT_EQ(gv_WandlungsFigur, DAME);

    marke();
    ticks(1);
    EXPECT_EQ(steuerung->gestartet.load(), 0);
    ticks(1);
    EXPECT_EQ(steuerung->gestartet.load(), 1);
    EXPECT_EQ(steuerung->letzteStufe.load(), -1);
    EXPECT_TRUE(spur().contains("zuegeMensch_berechnen Erfolg: Yes"));
}

TEST_F(NeuesSpielTest, ComputerStartsWithWhiteOnTheTurnedBoardAndOpens) {
    starte();
    fenster->MI_Computer_faengt_anClick();
    EXPECT_TRUE(fenster->MI_Computer_faengt_an->isChecked());
    EXPECT_FALSE(fenster->MI_Mensch_faengt_an->isChecked());
    EXPECT_FALSE(gv_mensch_hat_weiss);
    EXPECT_FALSE(fenster->PMenschAmZug);
    EXPECT_TRUE(fenster->FobenAmZug);  // the top side has white and moves first
    EXPECT_EQ(gv_Stellung[24], KOENIG);
    EXPECT_EQ(gv_Stellung[25], DAME);
    EXPECT_EQ(gv_Stellung[94], -KOENIG);
    EXPECT_EQ(gv_Stellung[95], -DAME);
    EXPECT_EQ(fenster->FStartComputerBerechnug, 2);
    EXPECT_EQ(fenster->PStartMenschBerechnung, -1);
    EXPECT_EQ(gv_Eroeffnungsbuch[0], 0);  // the book follows the orientation
    EXPECT_EQ(fenster->vPartiekopf.NameWeiss.text().toStdString(), "Tavrel Mittel 3.49");
    EXPECT_EQ(fenster->vPartiekopf.NameSchwarz.text().toStdString(), "Mensch");
    EXPECT_TRUE(protokoll().contains("Ich habe weiß und fange an."));

    marke();
    ticks(2);
    EXPECT_EQ(steuerung->letzteStufe.load(), 3);
    analyseAbwarten();
    const QStringList texte = spur();
    EXPECT_TRUE(texte.contains("zuegeComp_berechnen Erfolg: Yes"));
    EXPECT_TRUE(texte.contains("ThreadDone Computer"));
    EXPECT_TRUE(texte.contains("bewegeFigurComputer"));
    EXPECT_EQ(gv_IdxZuege, 20);  // the hand-off wrote the top side's moves
    ASSERT_EQ(gv_zaehler_history, 1);
    EXPECT_EQ(gv_history[0].Unten, 0);  // and the top side made the first move
    for (int i = 0; i < gv_IdxZuege; ++i) {
        EXPECT_TRUE(gv_Stellung[gv_Zuege[i].Von] > 0 || gv_Zuege[i].Von == gv_history[0].Von);
    }
}

TEST_F(NeuesSpielTest, NeverMindWhoStartsGivesBothSidesAndTheStarterPlaysWhite) {
    starte();
    int mensch = 0;
    int computer = 0;
    for (int i = 0; i < 40; ++i) {
        fenster->MI_Egal_wer_anfaengtClick();
        EXPECT_EQ(gv_mensch_hat_weiss, fenster->PMenschAmZug);
        (fenster->PMenschAmZug ? mensch : computer)++;
    }
    EXPECT_GT(mensch, 0);
    EXPECT_GT(computer, 0);
    EXPECT_EQ(gv_Runde, 41);
    EXPECT_EQ(fenster->vPartiekopf.Runde.text().toStdString(), "41");
}

TEST_F(NeuesSpielTest, SecondGameIsRoundTwoAndHeaderNamesThePlayers) {
    starte();
    EXPECT_EQ(fenster->vPartiekopf.Runde.text().toStdString(), "1");
    fenster->MI_StartClick();
    const Partiekopf& kopf = fenster->vPartiekopf;
    EXPECT_EQ(kopf.Runde.text().toStdString(), "2");
    EXPECT_EQ(kopf.Version.text().toStdString(), "3.49");
    EXPECT_TRUE(kopf.MenschHatWeiss);
    EXPECT_TRUE(kopf.hatDatum());
    EXPECT_FALSE(kopf.Spielort.isEmpty());
    EXPECT_EQ(kopf.Ereignis.text().toStdString(), "Mensch gegen Tavrel Mittel 3.49");
    EXPECT_EQ(kopf.NameWeiss.text().toStdString(), "Mensch");
    EXPECT_EQ(kopf.NameSchwarz.text().toStdString(), "Tavrel Mittel 3.49");
    EXPECT_TRUE(kopf.ECO.isEmpty() && kopf.Ergebnis.isEmpty() && kopf.FEN.isEmpty());

    fenster->PartiekopfNeu(true);
    EXPECT_EQ(fenster->vPartiekopf.NameWeiss.text().toStdString(), "Weiß");
    EXPECT_EQ(fenster->vPartiekopf.NameSchwarz.text().toStdString(), "Schwarz");
    EXPECT_TRUE(fenster->vPartiekopf.Ereignis.isEmpty());

    fenster->PspieltGegen = 4;
    fenster->PartiekopfNeu(false);
    EXPECT_EQ(fenster->vPartiekopf.Ereignis.text().toStdString(), "Mensch gegen Mensch");
    fenster->PspieltGegen = 2;
    gv_cfg.UCI_Name = "Fisch";
    fenster->PartiekopfNeu(false);
    EXPECT_EQ(fenster->vPartiekopf.NameSchwarz.text().toStdString(), "Fisch");
    fenster->PspieltGegen = 3;
    gv_cfg.MailNameGegner = "Bert";
    fenster->PartiekopfNeu(false);
    EXPECT_EQ(fenster->vPartiekopf.Ereignis.text().toStdString(), "Fernschach über Mail");
    EXPECT_EQ(fenster->vPartiekopf.NameSchwarz.text().toStdString(), "Bert");
    fenster->PspieltGegen = 0;
}

TEST_F(NeuesSpielTest, SearchLimitsFollowHashAndLimitHighDeep) {
    starte();
    gv_cfg.GrenzeHochschal = 5000;
    gv_cfg.Hash = false;
    fenster->StellungNeu(true);
    EXPECT_EQ(gv_Grenze1_Hochschalten, 4000);
    EXPECT_EQ(gv_Grenze2_Hochschalten, 680);
    gv_cfg.Hash = true;
    fenster->StellungNeu(true);
    EXPECT_EQ(gv_Grenze1_Hochschalten, 5000);
    EXPECT_EQ(gv_Grenze2_Hochschalten, 850);
}

TEST_F(NeuesSpielTest, UnsavedGameAsksAndAbortLeavesItAlone) {
    starte();
    fenster->bPartieGesichert = false;
    fenster->Spielspeichern1->setEnabled(true);
    box.antwort = BoxAntwort::Abbruch;
    fenster->MI_StartClick();
    ASSERT_EQ(box.texte.size(), 1);
    EXPECT_EQ(box.texte[0].toStdString(),
              "Neue Partie starten:\rSie haben Ihr laufendes Spiel nicht gespeichert!\rTrotzdem fortfahren?");
    EXPECT_EQ(gv_Runde, 1);
    EXPECT_FALSE(fenster->bPartieGesichert);

    box.antwort = BoxAntwort::Ja;
    fenster->MI_StartClick();
    EXPECT_EQ(gv_Runde, 2);
    EXPECT_TRUE(fenster->bPartieGesichert);

    // Saved, or right after a new game: no question.
    fenster->MI_StartClick();
    EXPECT_EQ(box.texte.size(), 2);
    EXPECT_EQ(gv_Runde, 3);
}

TEST_F(NeuesSpielTest, NewGameWhileTheComputerThinksStopsItFirst) {
    starte();
    fenster->MI_Computer_faengt_anClick();
    steuerung->blockieren = true;
    ticks(2);
    ASSERT_TRUE(fenster->analyseLaeuft());
    marke();
    fenster->MI_Mensch_faengt_anClick();
    EXPECT_FALSE(fenster->analyseLaeuft());
    EXPECT_TRUE(gv_mensch_hat_weiss);
    EXPECT_EQ(gv_Stellung, gc_Grundstellung);
    EXPECT_EQ(gv_Runde, 3);
    const QStringList texte = spur();
    EXPECT_TRUE(texte.contains("analyseBeenden MI_StartClick"));
    EXPECT_TRUE(texte.contains("SetzeErgebnis dropped, request " + QString::number(fenster->vAnalyseNummer)));
}

TEST_F(NeuesSpielTest, ANewGameThatCannotStopTheAnalysisSaysSo) {
    starte();
    fenster->MI_Computer_faengt_anClick();
    steuerung->blockieren = true;
    steuerung->halten = true;  // past the stop's wait of about one second
    ticks(2);
    ASSERT_TRUE(fenster->analyseLaeuft());
    const int runde = gv_Runde;
    fenster->MI_Mensch_faengt_anClick();
    EXPECT_TRUE(fenster->analyseLaeuft());
    EXPECT_EQ(fenster->EditMeldung->text(), "Bitte warten ...");
    EXPECT_EQ(gv_Runde, runde);  // the game stays
    steuerung->freigabe = true;
    analyseAbwarten();
}

TEST_F(NeuesSpielTest, WelcomeLinesOfAPlainStart) {
    starte();
    const QStringList zeilen = protokoll();
    ASSERT_GE(zeilen.size(), 8);
    EXPECT_EQ(zeilen[0].toStdString(), "Willkommen zu Tavrel!");
    EXPECT_EQ(zeilen[1].toStdString(), "Version: 3.49");
    EXPECT_EQ(zeilen[2].toStdString(), "Taste F1 für Hinweisfenster!");
    EXPECT_EQ(zeilen[3].toStdString(), "Schwierigkeit: Mittel");
    EXPECT_TRUE(zeilen[4].startsWith("Spielstart: "));
    EXPECT_EQ(zeilen[4].size(), QString("Spielstart: 27.12.2026 13:00:00").size());
    EXPECT_EQ(zeilen[5].toStdString(), "Sie haben weiß und fangen an.");
    EXPECT_EQ(zeilen[6], QString(45, '_'));
    EXPECT_EQ(zeilen[7], QString());
    EXPECT_EQ(zeilen.size(), 8);
    EXPECT_EQ(fenster->LB_Meldungen->currentRow(), 7);
    EXPECT_EQ(fenster->EditMeldung->text().toStdString(), "Willkommen zu Tavrel!");
    EXPECT_EQ(fenster->Label_Mensch->text().toStdString(), "Mensch");
}

TEST_F(NeuesSpielTest, WelcomeLinesReportConfigurationFaultsAndHints) {
    konfiguriere([](gt_cfg_type& c) {
        c.Hash = false;
        c.Eroeffnung = false;
        c.MultiThread = 1;
        c.HTML_Wertetab = true;
        c.schwierigkeit = 1;
    });
    {
        QFile datei(pfad("Schach-Konfig.cfg"));
        ASSERT_TRUE(datei.open(QIODevice::Append));
        datei.write("Difficulty : 7\r\n");
    }
    starte();
    const QStringList zeilen = protokoll();
    const QString kurz = TTools::PfadKurz(pfad("Schach-Konfig.cfg"), 38);
    int zeile = -1;
    for (int i = 0; i < zeilen.size(); ++i) {
        if (zeilen[i].startsWith("Fehler in Konfig-Datei. Zeile: ")) {
            zeile = i;
        }
    }
    ASSERT_GE(zeile, 0) << zeilen.join('\n').toStdString();
    EXPECT_TRUE(zeilen[zeile].endsWith(" Korrigiere oder lösche  " + kurz)) << zeilen[zeile].toStdString();
    EXPECT_EQ(zeilen[zeile + 1].toStdString(), ("Bewertungstabelle wird erstellt in:  " +
                                                TTools::PfadKurz(gv_appl_path + "Schach-Bewertung.html", 38))
                                                   .toStdString());
    // The line is wider than the list: its tooltip shows the whole path.
    EXPECT_EQ(fenster->LB_Meldungen->item(zeile + 1)->toolTip().toStdString(),
              (gv_appl_path + "Schach-Bewertung.html").toStdString());
    EXPECT_EQ(zeilen[zeile + 2], TFrmLgTexte::Text(371));
    EXPECT_EQ(zeilen[zeile + 3], TFrmLgTexte::Text(372));
    EXPECT_EQ(zeilen[zeile + 4], TFrmLgTexte::Text(373));
    EXPECT_TRUE(zeilen.contains("Schwierigkeit: Sehr einfach"));
    EXPECT_TRUE(gv_Eroeffnungsbuch.empty());  // "Opening request" off: no book
}

TEST_F(NeuesSpielTest, ConfigurationErrorTextIsShownWithThePath) {
    starte({}, false);
    gv_cfg.Fehlermeldung = "Permission denied";
    fenster->FormShow();
    const QStringList zeilen = protokoll();
    ASSERT_GE(zeilen.size(), 3);
    EXPECT_EQ(zeilen[2].toStdString(),
              ("Fehler in Erstellung oder Lesen Konfigurationsdatei  Permission denied  " +
               TTools::PfadKurz(pfad("Schach-Konfig.cfg"), 38))
                  .toStdString());
}

TEST_F(NeuesSpielTest, MarkingColourFromTheConfiguration) {
    konfiguriere([](gt_cfg_type& c) { c.FarbeMarkierung = 8; });
    starte();
    EXPECT_EQ(FormBrett->FarbeMarkierung, QColor(0x55, 0xFF, 0x55));
    gv_cfg.FarbeMarkierung = 1;
    fenster->MI_StartClick();
    EXPECT_EQ(FormBrett->FarbeMarkierung, QColor(0xFF, 0xFF, 0xDD));
}
