// The person's move and the computer's move with its draw rules and its animation.

#include <QDateTime>
#include <QListWidget>
#include <QProgressBar>
#include <QTimer>

#include <cstdlib>
#include <exception>
#include <memory>

#include "engine/thr_analyse.h"
#include "engine/tiefe.h"
#include "model/meldungsbox.h"
#include "model/spielstand.h"
#include "model/spielzuege.h"
#include "model/texte.h"
#include "ui/board/form_wandlung.h"
#include "ui/board/formbrett.h"
#include "ui/common/eingabesperre.h"
#include "ui/correspondence/formfern.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"
#include "ui/mainwindow/remisregeln.h"

namespace {
constexpr int AnimationMs = 800;

bool doppelschritt(int von, int nach) {
    return std::abs(gv_Stellung[nach]) == BAUER && std::abs(nach - von) == 20;
}

// The opponent's replies after the move: a depth-2 search start counts the moves that do not
// leave its king capturable.
struct Antwort {
    bool Vorhanden = false;
    bool Patt = false;
};
Antwort AntwortTest(bool gegner) {
    auto suche = std::make_unique<TTiefe>();
    suche->Stellung = gv_Stellung;
    suche->WeissUnten = gv_mensch_hat_weiss;
    suche->Rochade = TTools::castlingStateOfGame();
    suche->MaterialUnten = gv_MaterialUnten;
    suche->MaterialOben = gv_MaterialOben;
    bool patt = false;
    bool illegal = false;
    suche->SucheStart(gegner, 2, patt, illegal, 0);
    Antwort antwort;
    for (int i = 0; i < suche->AnzahlZuege; ++i) {
        if ((suche->Zuege[i].Status & ST_MATT) == 0) {
            antwort.Vorhanden = true;
            break;
        }
    }
    if (!antwort.Vorhanden) {
        const int koenig = gegner ? suche->KoenigOben : suche->KoenigUnten;
        antwort.Patt = koenig == 0 || !suche->FeldAngegriffen(!gegner, koenig);
    }
    return antwort;
}
}  // namespace

void TFormMain::VorschlagAbbrechen() {
    // A proposal still to come would start in the tick that makes the move and hold it back.
    FStartVorschlag = -1;
    if (!analyseLaeuft()) {
        return;
    }
    if (PThrAnalyse != nullptr) {
        PThrAnalyse->Terminate();
    }
    PTermAnalyseMain = true;
}

void TFormMain::SchachMarkeSetzen(bool oben) {
    if (FormBrett == nullptr) {
        return;
    }
    int koenig = 0;
    TTools::KoenigSuchen(koenig, oben);
    if (koenig == 0) {
        return;
    }
    // A mark still held from the previous move is given back first.
    QColor alt;
    if (FormBrett->MarkSchach.Feld > 0 && FormBrett->MarkSchach.Feld != koenig) {
        FormBrett->FeldFaerben(FormBrett->MarkSchach.Feld, FormBrett->MarkSchach.Farbe, alt);
    }
    if (FormBrett->MarkSchach.Feld != koenig) {
        FormBrett->FeldFaerben(koenig, Brett::Schachfarbe, FormBrett->MarkSchach.Farbe);
        FormBrett->MarkSchach.Feld = static_cast<int16_t>(koenig);
    }
}

void TFormMain::bewegeFigurMensch() {
    TraceEintrag("bewegeFigurMensch");
    vEPFeld = 0;
    if (analyseLaeuft() || AnimationLaeuft() || PSpielEnde || FormBrett == nullptr) {
        return;
    }
    // The index must still name a move of the list in force, by a piece of the side to move.
    const std::vector<BrettZugEintrag>& liste = FormBrett->ErlaubteZuege;
    const int index = FormBrett->ZugMensch;
    if (!Brett::ZugIndexGueltig(liste, index)) {
        TraceEintrag("bewegeFigurMensch: no such move " + QString::number(index));
        return;
    }
    const BrettZugEintrag gewaehlt = liste[index];
    const int stein = gv_Stellung[gewaehlt.Von];
    if (!istBrettFeld(gewaehlt.Von) || !istBrettFeld(gewaehlt.Nach) || stein == LEER || stein == RAND ||
        (stein > 0) != FobenAmZug) {
        TraceEintrag("bewegeFigurMensch: no such move " + QString::number(index));
        return;
    }

    // The promotion piece first, so that a cancel leaves everything as it was.
    if ((gewaehlt.Status & ST_WANDLUNG) && PspieltGegen != Spielmodus::EngineGegenUci) {
        TForm_Wandlung dialog(this);
        dialog.ObenAmZug = FobenAmZug;
        if (dialog.Ausfuehren() != QDialog::Accepted) {
            ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok, QStringLiteral("No free chessman"));
            FormBrett->FeldStart = 0;
            FormBrett->PBrettMausAktiv = true;
            return;
        }
        gv_WandlungsFigur = dialog.GewaehlteFigur;
    }

    FRemisMoeglich = false;
    Meldung(false, false, QString());
    ZugEintrag& zug = gv_Zuege[0];
    zug.Von = gewaehlt.Von;
    zug.Nach = gewaehlt.Nach;
    zug.Status = gewaehlt.Status;

    const int z = gv_zaehler_history;
    if (z <= gv_max_history && z < static_cast<int>(vProtokollIndex.size())) {
        // A new move after stepping back: the lines of the replaced half-moves go.
        do {
            delete LB_Meldungen->takeItem(LB_Meldungen->count() - 1);
        } while (LB_Meldungen->count() > vProtokollIndex[z] && LB_Meldungen->count() > 0);
    }
    const bool vorherBuch =
        z >= 1 && z - 1 < static_cast<int>(gv_history.size()) && (gv_history[z - 1].Status & ST_BUCH) != 0;
    if (vorherBuch && z < gv_max_history) {
        v_ECO_Code_vorher.clear();
        if (gv_Eroeffnungsbuch.size() > 3) {
            gv_Eroeffnungsbuch[1] = 0;
        }
        vPartiekopf.ECO = QString();
    }
    if (vorherBuch) {
        zug.Status |= ST_BUCH;
    }

    if (fremdePartieAbspielen) {
        fremdePartieAbspielen = false;
        if (!vPartiekopf.NameWeiss.text().contains("Tavrel") &&
            !vPartiekopf.NameSchwarz.text().contains("Tavrel")) {
            PartiekopfNeu(true);
        }
    }
    vPartiekopf.Ergebnis = QString();

    const int von = zug.Von;
    const int nach = zug.Nach;
    TTools::ZugMerken(gv_Stellung, gv_Zuege, static_cast<int16_t>(PSpielinfo.Ausgangslage), FobenAmZug, 0);
    const int neu = gv_zaehler_history - 1;
    ZugProtokollieren(neu, 0, gv_Stellung[nach], gv_history[neu].Geschlagen, FobenAmZug);
    FormBrett->FarbenZurueck();

    const Antwort antwort = AntwortTest(!FobenAmZug);
    if ((gv_history[neu].Status & ST_SCHACH) && antwort.Vorhanden) {
        SchachMarkeSetzen(FobenAmZug);
        Meldung(false, false, gv_cfg.NameMensch + ' ' + TFrmLgTexte::Text(535, "sagt Schach"));
    }

    FormBrett->FigurenSetzen();
    FormBrett->LetzterZugMarken(von, nach);
    FStartMarkStartZiel = 4;

    bPartieGesichert = false;
    vVorschlagText.clear();
    FvorschlagSetzen = false;
    gv_WandlungsFigur = DAME;
    PMenschAmZug = false;

    const QDateTime jetzt = QDateTime::currentDateTime();
    const qint64 dauer = ZugStartzeit.isValid() ? ZugStartzeit.msecsTo(jetzt) : 0;
    (FobenAmZug ? ZeitComputer : ZeitMensch) += dauer;
    ZugStartzeit = jetzt;
    if (doppelschritt(von, nach)) {
        vEPFeld = nach;
    }

    switch (PspieltGegen) {
        case Spielmodus::MenschGegenUci:
            KomponentenSetzen(0);
            SendeZugAnUCI();
            break;
        case Spielmodus::Fernschach:
            KomponentenSetzen(0);
            FormBrett->ZugAnzeigen(!FobenAmZug);
            if (OffenesFernfenster() != nullptr && OffenesFernfenster()->ZugErwartet()) {
                OffenesFernfenster()->SendeZug(vPartiekopf, !antwort.Vorhanden, antwort.Patt);
            }
            break;
        case Spielmodus::MenschGegenMensch:
            PStartMenschBerechnung = 2;
            PMenschAmZug = true;
            break;
        default:
            FStartComputerBerechnug = 2;
            break;
    }
}

bool TFormMain::PruefeRemisMaterial(int& index) {
    ZugEintrag& zug = gv_Zuege[index];
    const bool matt = Remisregeln::ZugSetztMatt(gv_Stellung, zug, FobenAmZug, gv_mensch_hat_weiss);
    return Remisregeln::RemisMaterial(zug, gv_Stellung, gv_MaterialOben, gv_MaterialUnten, matt);
}

void TFormMain::PruefeWiederholung(int& index) {
    const int eigen = PMenschAmZug ? gv_MaterialUnten : gv_MaterialOben;
    const int gegner = PMenschAmZug ? gv_MaterialOben : gv_MaterialUnten;
    const Remisregeln::Wiederholung w =
        Remisregeln::PruefeWiederholung(gv_Zuege, gv_IdxZuege, index, eigen, gegner, vWertZweiterZug);
    if (w.Gezaehlt) {
        gv_Hinweis +=
            " HinHer/HinHerGeg=" + QString::number(w.HinHer) + '/' + QString::number(w.HinHerGegner);
    }
    index = w.Index;
    if (w.Remis) {
        gv_Zuege[index].Status |= ST_REMIS;
    }
    if (w.Text == 540) {
        Meldung(false, true, "  " + TFrmLgTexte::Text(540, "Remis abgewendet"));
        m_wiederholungGemeldet = true;
    } else if (w.Text == 541) {
        Meldung(true, true, TFrmLgTexte::Text(541, "Es droht Remis wenn drei gleiche Züge!"));
        m_wiederholungGemeldet = true;
    }
    vWertZweiterZug = w.WertZweiterZug;
}

void TFormMain::PruefeRemisAngebot() {
    FRemisMoeglich = Remisregeln::RemisAngebot(FMenschBaldMatt, gv_MaterialOben, gv_MaterialUnten, gv_history,
                                               gv_zaehler_history);
}

void TFormMain::bewegeFigurComputer(int index) {
    try {
        TraceEintrag("bewegeFigurComputer");
        vEPFeld = 0;
        Meldung(false, false, QString());
        if (index < 0 || index >= gv_IdxZuege || AnimationLaeuft()) {
            TraceEintrag("bewegeFigurComputer: no such move " + QString::number(index));
            return;
        }
        FWartebalkenAktiv = false;
        PAnzahlZuegeTiefe1 = 0;
        ProgrBar_Warte->setValue(ProgrBar_Warte->minimum());

        const QDateTime jetzt = QDateTime::currentDateTime();
        const qint64 zeit = ZugStartzeit.isValid() ? ZugStartzeit.msecsTo(jetzt) : 0;
        ZeitComputer += zeit;
        if (gv_Eroeffnungsbuch.size() > 3 && gv_Eroeffnungsbuch[1] != 0) {
            vPartiekopf.ECO = QString::fromLatin1(reinterpret_cast<const char*>(&gv_Eroeffnungsbuch[1]), 3);
        }

        m_wiederholungGemeldet = false;
        if (!PruefeRemisMaterial(index)) {
            PruefeWiederholung(index);
        }
        const ZugEintrag zug = gv_Zuege[index];
        TTools::ZugMerken(gv_Stellung, gv_Zuege, static_cast<int16_t>(PSpielinfo.Ausgangslage), FobenAmZug,
                          index);
        KomponentenSetzen(static_cast<int>(zeit));
        const int neu = gv_zaehler_history - 1;
        ZugProtokollieren(neu, index, gv_Stellung[zug.Nach], gv_history[neu].Geschlagen, FobenAmZug);

        if (gv_cfg.Hinweis && !gv_Hinweis.isEmpty()) {
            ProtokollZeile(gv_Hinweis);
            if (gv_Hinweis.contains("Spiess ")) {
                Meldung(true, true, QStringLiteral("Spiess "));
            }
        }

        if ((zug.Status & ST_REMIS) == 0) {
            QString text;
            if (gv_history[neu].Status & ST_SCHACH) {
                if (!m_wiederholungGemeldet) {
                    text = "   " + TFrmLgTexte::Text(393, "S c h a c h");
                }
                SchachMarkeSetzen(FobenAmZug);
            }
            if (zug.Wert > 18000) {
                FMenschBaldMatt = true;
                if (zug.Wert == 18096) {
                    text = "  " + TFrmLgTexte::Text(394, "In drei Zügen matt!");
                } else if (zug.Wert == 18097) {
                    text = "  " + TFrmLgTexte::Text(395, "In zwei Zügen matt!");
                } else if (zug.Wert == 18098) {
                    text = "  " + TFrmLgTexte::Text(396, "In einem Zug matt!");
                }
            } else {
                FMenschBaldMatt = false;
            }
            PruefeRemisAngebot();
            if (!text.isEmpty()) {
                Meldung(true, false, text);
            }
        }

        // The animation: the from-square now, the rest of the move 800 ms later. Meanwhile the
        // person's input waits and the scheduler starts no calculation.
        if (FormBrett != nullptr) {
            FormBrett->FeldFaerben(zug.Von, FormBrett->FarbeMarkierung, FormBrett->MarkComputerVon.Farbe);
            FormBrett->MarkComputerVon.Feld = zug.Von;
        }
        m_animation = Animation{true, zug.Von, zug.Nach, index, gv_Zuege[index].Status};
        if (m_animationsUhr == nullptr) {
            m_animationsUhr = new QTimer(this);
            m_animationsUhr->setSingleShot(true);
            connect(m_animationsUhr, &QTimer::timeout, this, &TFormMain::AnimationEnde);
            m_eingabeSperre = new EingabeSperre(this);
        }
        m_eingabeSperre->setAktiv(true);
        m_animationsUhr->start(AnimationMs);
    } catch (const std::exception& fehler) {
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok,
                         "TFormMain.bewegeFigurComputer\r" + QString::fromLocal8Bit(fehler.what()));
    }
}

void TFormMain::AnimationAbschliessen() {
    if (AnimationLaeuft()) {
        m_animationsUhr->stop();
        AnimationEnde();
    }
}

void TFormMain::AnimationEnde() {
    if (!m_animation.Aktiv) {
        return;
    }
    const Animation animation = m_animation;
    m_animation = Animation{};
    m_eingabeSperre->setAktiv(false);
    try {
        if (FormBrett != nullptr) {
            FormBrett->FeldFaerben(animation.Nach, FormBrett->FarbeMarkierung,
                                   FormBrett->MarkComputerNach.Farbe);
            FormBrett->MarkComputerNach.Feld = static_cast<int16_t>(animation.Nach);
        }
        StartFelderFarbeZuruec = 15;
        if (FormBrett != nullptr) {
            FormBrett->FigurenSetzen();
            FormBrett->LetzterZugMarken(animation.Von, animation.Nach);
        }
        FStartMarkStartZiel = 10;

        const uint16_t status = animation.Status;
        if (status & ST_REMIS) {
            const QString n = QString::number((gv_zaehler_history + 1) / 2);
            const QString text = ((status & ST_PATT) ? TFrmLgTexte::Text(397, "Patt") + '/' : QString()) +
                                 TFrmLgTexte::Text(398, "Remis nach") + ' ' + n + ' ' +
                                 TFrmLgTexte::Text(399, "Zügen") + '!';
            Meldung(false, true, text);
            ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok, text);
            PSpielEnde = true;
            vPartiekopf.Ergebnis = QStringLiteral("1/2-1/2");
            PMenschAmZug = true;
            KomponentenSetzen(0);
        } else {
            if (doppelschritt(animation.Von, animation.Nach)) {
                vEPFeld = animation.Nach;
            }
            PStartMenschBerechnung = 2;
        }
    } catch (const std::exception& fehler) {
        ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok,
                         "TFormMain.bewegeFigurComputer\r" + QString::fromLocal8Bit(fehler.what()));
    }
}
