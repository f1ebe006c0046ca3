// The main window's texts by language: captions, tool-button hints, labels and the UCI items.

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include "model/konfig.h"
#include "model/notation.h"
#include "model/programmwerte.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"

namespace {

void Beschriften(QAction* a, int id) {
    QString text = a->text();
    TFrmLgTexte::HoleText(id, text);
    a->setText(text);
}

void Beschriften(QMenu* m, int id) {
    QString text = m->title();
    TFrmLgTexte::HoleText(id, text);
    m->setTitle(text);
}

void Hinweis(QToolButton* b, int id) {
    QString text = b->toolTip();
    TFrmLgTexte::HoleText(id, text);
    b->setToolTip(text);
}

}  // namespace

void TFormMain::TexteSetzen() {
    if (FormBrett != nullptr) {
        QString titel = FormBrett->windowTitle();
        TFrmLgTexte::HoleText(0, titel);
        FormBrett->setWindowTitle(titel);
    }
    const QString produkt = TFrmLgTexte::Text(9531, "Tavrel");
    setWindowTitle(produkt + " 3.49");

    const std::pair<QMenu*, int> menues[] = {
        {Ende1, 50}, {Spiel1, 70}, {MI_Einstellungen, 90}, {MI_Hilfe, 110}};
    const std::pair<QAction*, int> punkte[] = {{Spielladenschnell1, 51},
                                               {SpielspeichernschnellS1, 52},
                                               {Spielladen1, 53},
                                               {Spielspeichern1, 54},
                                               {MI_Eroeffn, 55},
                                               {MI_Clipboard, 56},
                                               {Schnappschuss1, 57},
                                               {MI_Beenden, 58},
                                               {Start1, 71},
                                               {MI_RemisVorschlag, 78},
                                               {MI_AndenAnfang1, 72},
                                               {MI_AndasEnde1, 73},
                                               {MI_Figurentausch, 74},
                                               {MI_SetzeFiguren, 75},
                                               {MI_ExpFENinAblage, 76},
                                               {MI_MenschMensch, 570},
                                               {MI_Fernschach, 4000},
                                               {MI_Mensch_faengt_an, 91},
                                               {MI_Computer_faengt_an, 92},
                                               {MI_Egal_wer_anfaengt, 93},
                                               {MI_SehrEinfach, 94},
                                               {MI_Einfach, 95},
                                               {MI_Mittel, 96},
                                               {MI_Schwer, 97},
                                               {MI_Optimieren, 98},
                                               {MI_Vorschlag, 99},
                                               {MI_MarkiereLetztenZug, 100},
                                               {MI_Figurensatz1, 103},
                                               {MI_Figurensatz2, 104},
                                               {MI_Language, 108},
                                               {MI_Hinweise, 111},
                                               {MI_Anleitung, 112},
                                               {MI_Homepage, 9403},
                                               {MI_Info, 113},
                                               {VariableninAblage1, 150},
                                               {Testbetrieb, 9605}};
    for (const auto& [menue, id] : menues) {
        Beschriften(menue, id);
    }
    for (const auto& [punkt, id] : punkte) {
        Beschriften(punkt, id);
    }

    const std::pair<QToolButton*, int> hinweise[] = {
        {ToolButton_Start, 200},        {ToolButton_Remis, 210},
        {ToolButton_LadenSchnell, 201}, {ToolButton_SpeichernSchnell, 202},
        {ToolButton_Vorschlag, 203},    {ToolButton_Anfang, 204},
        {ToolButton_ZugZurueck, 205},   {ToolButton_Stop, 206},
        {ToolButton_ZugVor, 207},       {ToolButton_Ende, 208},
        {ToolButton_info, 209}};
    for (const auto& [knopf, id] : hinweise) {
        Hinweis(knopf, id);
    }

    if (PspieltGegen == Spielmodus::MenschGegenMensch) {
        Label_TVR->setText(TTools::GrossKlein(TTools::SeiteText(true)));
        Label_Mensch->setText(TTools::GrossKlein(TTools::SeiteText(false)));
    } else {
        Label_Mensch->setText(gv_cfg.NameMensch);
        Label_TVR->setText(produkt);
    }
    KlammernPlatzieren();
    QString zeiten = GroupBox2->title();
    TFrmLgTexte::HoleText(250, zeiten);
    GroupBox2->setTitle(zeiten);
    QString mz = StatusBar1->toolTip();
    TFrmLgTexte::HoleText(251, mz);
    StatusBar1->setToolTip(mz);

    // The popup items are the menu items' own actions (56, 72, 73, 51, 52 above).
    const QString gegen = TFrmLgTexte::Text(802, "gegen");
    if (gv_cfg.UCI_Laeuft) {
        PMI_UCI->setText(gv_cfg.UCI_Name + " " + gegen + " " + produkt);
    } else {
        Beschriften(PMI_UCI, 3111);
    }
    MI_UCI->setText(PMI_UCI->text());
    PMI_MenschUCI->setText(gv_cfg.UCI_Name + " " + gegen + " " + gv_cfg.NameMensch);
    MI_MenschUCI->setText(PMI_MenschUCI->text());

    // The status panels that hold texts (the level or play mode, the opening book), in the new
    // language; the counts stay.
    const AnzeigeZustand zustand = AnzeigeRegeln(Anzeigestand(-1));
    for (int i = 0; i < 5; ++i) {
        if (zustand.Panels[i]) {
            StatusPanel(i)->setText(*zustand.Panels[i]);
        }
    }
    PartiekopfNachziehen();
    GroessenAnpassen();
}
