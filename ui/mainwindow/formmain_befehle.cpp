// Settings and game commands of the menus and the tool bar: levels, options, piece sets,
// language, draw, proposal, position set-up, FEN export, two persons and the snapshot switch.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>

#include "model/fen.h"
#include "model/konfig.h"
#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/correspondence/formfern.h"
#include "ui/help/forminfo.h"
#include "ui/language/frmlg.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/navigationsregeln.h"

void TFormMain::SchwierigkeitWaehlen(int stufe) {
    if (stufe != vSchwierigkeit) {
        gv_cfg.schwierigkeit = stufe;
        bKonfigGeaendert = true;
    }
    vSchwierigkeit = stufe;
    PartiekopfNachziehen();
    KomponentenSetzen(0);
    static const char* const namen[] = {"Sehr einfach", "Einfach", "Mittel", "Schwer"};
    static const char* const bemerkungen[] = {"Anfänger", "schnell", "empfohlen", "langsam"};
    const int i = stufe - 1;
    Meldung(false, true,
            TFrmLgTexte::Text(500, "Schwierigkeit:") + " " +
                TFrmLgTexte::Text(9510 + i, QString::fromUtf8(namen[i])) + " (" +
                TFrmLgTexte::Text(501 + i, QString::fromUtf8(bemerkungen[i])) + ")");
}

void TFormMain::MI_OptimierenClick() {
    MI_Optimieren->setChecked(!MI_Optimieren->isChecked());
    Meldung(false, true,
            MI_Optimieren->isChecked() ? TFrmLgTexte::Text(510, "Mit Optim.: Ohne sinnlose Züge: Schnell")
                                       : TFrmLgTexte::Text(511, "Ohne Optim.: Alle Züge rechnen: Langsam"));
}

void TFormMain::MI_VorschlagClick() {
    MI_Vorschlag->setChecked(!MI_Vorschlag->isChecked());
    if (!MI_Vorschlag->isChecked()) {
        Meldung(false, false, TFrmLgTexte::Text(513, "Vorschläge ausgeschaltet"));
        return;
    }
    Meldung(false, false, TFrmLgTexte::Text(512, "Nach jedem Zug gebe ich einen Vorschlag"));
    if (!vVorschlagText.isEmpty()) {
        VorschlagZeigen();
        vVorschlagText.clear();
        KomponentenSetzen(-1);
    }
}

void TFormMain::MI_MarkiereLetztenZugClick() {
    MI_MarkiereLetztenZug->setChecked(!MI_MarkiereLetztenZug->isChecked());
    gv_cfg.MarkLetztenZug = MI_MarkiereLetztenZug->isChecked();
    bKonfigGeaendert = true;
    if (gv_max_history >= 1 && FormBrett != nullptr) {
        FormBrett->IM_MarkStart.Sichtbar = gv_cfg.MarkLetztenZug;
        FormBrett->IM_MarkEnde.Sichtbar = gv_cfg.MarkLetztenZug;
        FormBrett->update();
    }
}

void TFormMain::FigurensatzWaehlen(int satz) {
    MI_Figurensatz1->setChecked(satz == 1);
    MI_Figurensatz2->setChecked(satz == 2);
    if (satz == gv_cfg.Figurensatz) {
        return;
    }
    bKonfigGeaendert = true;
    gv_cfg.Figurensatz = satz;
    if (FormBrett != nullptr) {
        FormBrett->FigurenBilderLaden();
        FormBrett->update();
    }
}

void TFormMain::MI_LanguageClick() {
    if (m_sprachfenster != nullptr) {
        m_sprachfenster->setWindowModality(Qt::ApplicationModal);
        m_sprachfenster->FormShow();
    }
}

void TFormMain::MI_RemisVorschlagClick() {
    if (!FRemisMoeglich) {
        return;
    }
    if (ZeigeMeldungsBox(BoxArt::Bestaetigung, BoxKnoepfe::JaAbbruch,
                         TFrmLgTexte::Text(650, "Mit einem Remis wäre ich einverstanden.")) !=
        BoxAntwort::Ja) {
        return;
    }
    const int n = (gv_zaehler_history + 1) / 2;
    const QString text = TFrmLgTexte::Text(398, "Remis nach") + " " + QString::number(n) + " " +
                         TFrmLgTexte::Text(399, "Zügen") + "!";
    Meldung(false, true, text);
    ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok, text);
    PSpielEnde = true;
    vPartiekopf.Ergebnis = QStringLiteral("1/2-1/2");
    if (gv_zaehler_history >= 1 && gv_zaehler_history - 1 < static_cast<int>(gv_history.size())) {
        gv_history[gv_zaehler_history - 1].Status |= ST_REMIS;
    }
    KomponentenSetzen(0);
}

void TFormMain::ToolButton_VorschlagClick() {
    if (vVorschlagText.isEmpty()) {
        return;
    }
    VorschlagZeigen();
    if (FormBrett != nullptr) {
        FormBrett->LetztenZugFaerben(m_vorschlagVon, m_vorschlagNach, 15);
    }
    if (PspieltGegen == Spielmodus::Fernschach && OffenesFernfenster() != nullptr &&
        OffenesFernfenster()->VorschlagErwartet()) {
        OffenesFernfenster()->SendeVorschlag(vVorschlagText);
    }
    vVorschlagText.clear();
    KomponentenSetzen(-1);
}

void TFormMain::VorschlagZeigen() {
    const bool amEnde = Navigation::AmEnde(gv_zaehler_history, gv_max_history);
    if (amEnde) {
        FvorschlagSetzen = true;
    }
    Meldung(false, amEnde, vVorschlagText);
}

void TFormMain::MI_SetzeFigurenClick() {
    if (FormBrett != nullptr) {
        FormBrett->SituationBalken = 0;
    }
    analyseBeenden("MI_SetzeFigurenClick");
    FStartSetzeFigur = 2;
}

QString TFormMain::FenDerStellung() const {
    // The side to move and the move number follow the game, so that the text imports as the
    // position on the board.
    const bool obenBegann =
        gv_max_history >= 0 && !gv_history.empty() ? gv_history[0].Unten == 0 : FobenAmZug;
    const bool obenAmZug = Navigation::ObenAmZug(gv_history, gv_zaehler_history, obenBegann);
    return TTools::FenSchreiben(gv_Stellung, gv_mensch_hat_weiss, !obenAmZug, gv_zaehler_history,
                                gv_rochade_negK_offen, gv_rochade_negG_offen, gv_rochade_posK_offen,
                                gv_rochade_posG_offen, obenBegann != gv_mensch_hat_weiss,
                                gv_zaehler_history == 0
                                    ? Navigation::StartEPFeld(vPartiekopf.FEN.text(), gv_mensch_hat_weiss)
                                    : Navigation::EPFeld(gv_Stellung, gv_history, gv_zaehler_history));
}

void TFormMain::MI_ExpFENinAblageClick() {
    const QString fen = FenDerStellung();
    QApplication::clipboard()->setText(fen);
    QString text;
    for (int id = 620; id <= 625; ++id) {
        text += TFrmLgTexte::Text(id) + '\r';
    }
    ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok, text + '\r' + fen);
}

// The clocks' layout keeps the person's clock 6 pixels right of its label and the computer's
// label 8 pixels left of its clock; it is applied at once, so the labels line up before the
// window is painted again.
void TFormMain::KlammernPlatzieren() {
    Label_TVR->adjustSize();
    Label_Mensch->adjustSize();
    GroupBox2->layout()->activate();
}

void TFormMain::MI_MenschMenschClick() {
    if (PspieltGegen != Spielmodus::MenschGegenMensch) {
        PspieltGegen = Spielmodus::MenschGegenMensch;
        MI_MenschMensch->setChecked(true);
        Label_TVR->setText(TTools::GrossKlein(TTools::SeiteText(true)));
        Label_Mensch->setText(TTools::GrossKlein(TTools::SeiteText(false)));
        GroessenAnpassen();
        PartiekopfNeu(false);
        KomponentenSetzen(0);
        Meldung(false, true,
                TFrmLgTexte::Text(560, "Mensch spielt gegen") + " " + TFrmLgTexte::Text(9530, "Mensch"));
        return;
    }
    PspieltGegen = MI_MenschUCI->isChecked() ? Spielmodus::MenschGegenUci : Spielmodus::EigeneEngine;
    MI_MenschMensch->setChecked(false);
    Label_TVR->setText(TFrmLgTexte::Text(9531, "Tavrel"));
    Label_Mensch->setText(gv_cfg.NameMensch);
    GroessenAnpassen();
    const int z = gv_zaehler_history;
    if (z >= 1 && z - 1 < static_cast<int>(gv_history.size())) {
        if (gv_history[z - 1].Unten != 0) {
            if (z == 1) {
                FStartComputerBerechnug = 2;
            } else {
                ToolButton_ZugZurueckClick();
            }
        }
    } else if (FobenAmZug) {
        FStartComputerBerechnug = 2;
    }
    PartiekopfNeu(false);
    KomponentenSetzen(0);
    Meldung(false, true,
            TFrmLgTexte::Text(560, "Mensch spielt gegen") + " " + TFrmLgTexte::Text(9531, "Tavrel"));
}

void TFormMain::Schnappschuss1Click() {
    Schnappschuss_Comp = !Schnappschuss_Comp;
    Schnappschuss1->setChecked(Schnappschuss_Comp);
    ProtokollZeile(Schnappschuss_Comp ? "Schnappschuss (Test) an" : "Schnappschuss (Test) aus");
}

void TFormMain::BefehleVerbinden() {
    const std::pair<QAction*, void (TFormMain::*)()> befehle[] = {
        {MI_Optimieren, &TFormMain::MI_OptimierenClick},
        {MI_Vorschlag, &TFormMain::MI_VorschlagClick},
        {MI_MarkiereLetztenZug, &TFormMain::MI_MarkiereLetztenZugClick},
        {MI_Language, &TFormMain::MI_LanguageClick},
        {MI_RemisVorschlag, &TFormMain::MI_RemisVorschlagClick},
        {Aktion_Vorschlag, &TFormMain::ToolButton_VorschlagClick},
        {MI_SetzeFiguren, &TFormMain::MI_SetzeFigurenClick},
        {MI_ExpFENinAblage, &TFormMain::MI_ExpFENinAblageClick},
        {MI_MenschMensch, &TFormMain::MI_MenschMenschClick},
        {MI_Fernschach, &TFormMain::MI_FernschachClick},
        {Schnappschuss1, &TFormMain::Schnappschuss1Click},
        {MI_Figurentausch, &TFormMain::MI_FigurentauschClick},
        {Spielladenschnell1, &TFormMain::Spielladenschnell1Click},
        {SpielspeichernschnellS1, &TFormMain::SpielspeichernschnellS1Click},
        {Spielladen1, &TFormMain::Spielladen1Click},
        {Spielspeichern1, &TFormMain::Spielspeichern1Click},
        {MI_Eroeffn, &TFormMain::MI_EroeffnClick},
        {MI_UCI, &TFormMain::PMI_UCIClick},
        {MI_MenschUCI, &TFormMain::PMI_MenschUCIClick},
    };
    for (const auto& [a, handler] : befehle) {
        // The check marks are set by the handlers themselves.
        connect(a, &QAction::triggered, this, [this, a, handler = handler] {
            if (a->isCheckable()) {
                a->setChecked(!a->isChecked());
            }
            (this->*handler)();
        });
    }
    const std::pair<QAction*, int> stufen[] = {
        {MI_SehrEinfach, 1}, {MI_Einfach, 2}, {MI_Mittel, 3}, {MI_Schwer, 4}};
    for (const auto& [a, stufe] : stufen) {
        connect(a, &QAction::triggered, this, [this, stufe = stufe] { SchwierigkeitWaehlen(stufe); });
    }
    connect(MI_Figurensatz1, &QAction::triggered, this, [this] { FigurensatzWaehlen(1); });
    connect(MI_Figurensatz2, &QAction::triggered, this, [this] { FigurensatzWaehlen(2); });
    MI_Homepage->setVisible(false);  // the product has no web site
}
