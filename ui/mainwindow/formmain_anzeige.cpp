// The display state: applies the rules of anzeigeregeln.h to the components.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QToolButton>

#include "model/spielstand.h"
#include "model/spielzuege.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"

AnzeigeStand TFormMain::Anzeigestand(int zeit) const {
    AnzeigeStand s;
    s.MenschAmZug = PMenschAmZug;
    s.SpieltGegen = PspieltGegen;
    s.AutoLauf = ZugAutoZurueck || ZugAutoVor;
    s.SpielEnde = PSpielEnde;
    s.PartieGesichert = bPartieGesichert;
    s.FigurenVersetzt = gv_Figuren_versetzt;
    s.Eroeffnung = gv_cfg.Eroeffnung;
    s.Schwierigkeit = vSchwierigkeit;
    s.FremdePartie = fremdePartieAbspielen;
    s.Schnappschuss = Schnappschuss_Comp;
    s.RemisMoeglich = FRemisMoeglich;
    s.RemisHinweisZug = vRemisHinweisZug;
    s.VorschlagWartet = !vVorschlagText.isEmpty();
    s.VorschlagSetzen = FvorschlagSetzen;
    s.Zaehler = gv_zaehler_history;
    s.MaxHistory = gv_max_history;
    const int vorher = gv_zaehler_history - 1;
    const int eintraege = static_cast<int>(gv_history.size());
    s.LetzterHalbzugBuch = vorher >= 0 && vorher < eintraege && (gv_history[vorher].Status & ST_BUCH) != 0;
    s.EinzigerHalbzugUnten = eintraege > 0 && gv_history[0].Unten != 0;
    // The book's second ECO slot, only when the book holds it.
    if (gv_Eroeffnungsbuch.size() >= 7) {
        s.BuchEcoFortsetzung =
            QString::fromLatin1(reinterpret_cast<const char*>(gv_Eroeffnungsbuch.data()) + 4, 3);
        s.BuchEcoFortsetzung.remove(QChar(0));
    }
    s.FenStart = !vPartiekopf.FEN.isEmpty();
    s.MenschMenschAn = MI_MenschMensch->isEnabled();
    s.UciZeit = gv_cfg.UCI_Zeit;
    s.BerechneteZuege = PBerechneteZuege;
    s.Rechenzeit = zeit;
    return s;
}

void TFormMain::KomponentenSetzen(int zeit) {
    TraceEintrag("KomponentenSetzen");
    const AnzeigeZustand z = AnzeigeRegeln(Anzeigestand(zeit));

    ProgrBar_Warte->reset();
    ProgrBar_Warte->setVisible(z.FortschrittSichtbar);
    Lbl_Stoppuhr->setText(ZeitText(0));
    EditZeitMensch->setText(ZeitText(ZeitMensch));
    EditZeitComp->setText(ZeitText(ZeitComputer));

    const std::array<QAction*, 4> stufen{MI_SehrEinfach, MI_Einfach, MI_Mittel, MI_Schwer};
    for (int i = 0; i < 4; ++i) {
        stufen[i]->setChecked(z.StufeHaken == i + 1);
    }
    MI_Figurentausch->setText(z.FigurentauschText == 77 ? TFrmLgTexte::Text(77, "Brett gedreht")
                                                        : TFrmLgTexte::Text(74, "Figurentausch"));
    SpielspeichernschnellS1->setEnabled(z.Speichern);  // also PMI_Speichern, ToolButton_SpeichernSchnell
    Spielspeichern1->setEnabled(z.Speichern);
    MI_Eroeffn->setEnabled(z.EroeffnungAnsehen);
    Start1->setEnabled(z.Start);
    MI_Figurentausch->setEnabled(z.Figurentausch);
    MI_SetzeFiguren->setEnabled(z.SetzeFiguren);
    Schnappschuss1->setChecked(Schnappschuss_Comp);
    for (QAction* stufe : stufen) {
        stufe->setEnabled(z.Stufen);
    }
    MI_Optimieren->setEnabled(z.Optimieren);
    MI_Fernschach->setEnabled(z.Fernschach);
    MI_Mensch_faengt_an->setEnabled(z.WerFaengtAn);
    MI_Computer_faengt_an->setEnabled(z.WerFaengtAn);
    MI_Egal_wer_anfaengt->setEnabled(z.WerFaengtAn);
    MI_MenschMensch->setEnabled(z.MenschMensch);
    MI_MenschUCI->setEnabled(z.MenschUci);  // also PMI_MenschUCI

    ToolButton_Stop->setDown(false);
    Aktion_Stop->setEnabled(z.Stop);
    Aktion_ZugVor->setEnabled(z.Vor);
    Aktion_Ende->setEnabled(z.BisEnde);
    MI_AndasEnde1->setEnabled(z.BisEnde);  // also AndasEnde1
    Aktion_ZugZurueck->setEnabled(z.Zurueck);
    Aktion_Anfang->setEnabled(z.Zurueck);
    MI_AndenAnfang1->setEnabled(z.Zurueck);  // also AndenAnfang1
    Aktion_Vorschlag->setEnabled(z.Vorschlag);

    if (z.RemisHinweis) {
        Meldung(true, true, TFrmLgTexte::Text(343, "Remis ?"));
        vRemisHinweisZug = gv_zaehler_history;
    }
    MI_RemisVorschlag->setEnabled(z.Remis);  // also ToolButton_Remis

    for (int i = 0; i < 5; ++i) {
        if (z.Panels[i]) {
            StatusPanel(i)->setText(*z.Panels[i]);
        }
    }

    if (FormBrett != nullptr) {
        FormBrett->SituationBalken = SituationAusBewertung(TTools::MittelBewertung(4));
        FormBrett->ZugAnzeigen(FobenAmZug);
    }
    // Repainted at once; pending input is not processed here.
    if (isVisible()) {
        repaint();
    }
}
