// A new game: the command, the position and game variables, the window's game state with the
// welcome lines, and the game header.

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

#include <cmath>

#include "engine/hashtabelle.h"
#include "model/eroeffnungsbuch.h"
#include "model/konfig.h"
#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"

namespace {
// The default Site of the game header.
const QString StandardSpielort = QStringLiteral("Tavrel, Linux");

// The board's marking colour by "Color mark" 1 to 8.
constexpr uint32_t Markierungsfarben[8] = {0xDDFFFF, 0xBBFFFF, 0xBBDDFF, 0xBBFFDD,
                                           0xBBFFBB, 0x99FF99, 0x77FF77, 0x55FF55};

QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}
}  // namespace

void TFormMain::MI_Mensch_faengt_anClick() {
    MI_Mensch_faengt_an->setChecked(true);
    MI_Computer_faengt_an->setChecked(false);
    MI_Egal_wer_anfaengt->setChecked(false);
    MI_StartClick();
}

void TFormMain::MI_Computer_faengt_anClick() {
    MI_Mensch_faengt_an->setChecked(false);
    MI_Computer_faengt_an->setChecked(true);
    MI_Egal_wer_anfaengt->setChecked(false);
    MI_StartClick();
}

void TFormMain::MI_Egal_wer_anfaengtClick() {
    MI_Mensch_faengt_an->setChecked(false);
    MI_Computer_faengt_an->setChecked(false);
    MI_Egal_wer_anfaengt->setChecked(true);
    MI_StartClick();
}

void TFormMain::MI_StartClick() {
    if (!bPartieGesichert && Spielspeichern1->isEnabled()) {
        const QString frage = text(600, "Neue Partie starten:") + '\r' +
                              text(610, "Sie haben Ihr laufendes Spiel nicht gespeichert!") + '\r' +
                              text(611, "Trotzdem fortfahren?");
        if (ZeigeMeldungsBox(BoxArt::Bestaetigung, BoxKnoepfe::JaAbbruch, frage) != BoxAntwort::Ja) {
            return;
        }
    }
    if (!analyseBeenden("MI_StartClick")) {
        AnalyseLaeuftNoch("MI_StartClick");
        return;
    }
    if (MI_Mensch_faengt_an->isChecked()) {
        PMenschAmZug = true;
    } else if (MI_Computer_faengt_an->isChecked()) {
        PMenschAmZug = false;
    } else {
        PMenschAmZug = m_zufall.bounded(2) == 0;
    }
    gv_mensch_hat_weiss = PMenschAmZug;
    ++gv_Runde;
    gv_max_history = -1;
    StellungNeu(true);
    SpielInitialisieren();
    vDateinamePartie.clear();
    // The caption forgets the file of the previous game.
    setWindowTitle(TFrmLgTexte::Text(9531, "Tavrel") + " 3.49");
    PsetzeFigurErgebnis = 0;
    PartiekopfNeu(false);
    vPartiekopf.Runde = QString::number(gv_Runde);
    if (PMenschAmZug) {
        PStartMenschBerechnung = 2;
    } else {
        FStartComputerBerechnug = 2;
    }
}

void TFormMain::BuchSpiegeln() {
    ::BuchSpiegeln(gv_Eroeffnungsbuch, gv_mensch_hat_weiss);
}

void TFormMain::StellungNeu(bool grundstellung) {
    ++vPartieNummer;
    BuchSpiegeln();
    setUpNewGame(grundstellung);
    if (grundstellung) {
        v_roch_posG_offen_vorh = v_roch_posK_offen_vorh = true;
        v_roch_negG_offen_vorh = v_roch_negK_offen_vorh = true;
    }
    vEPFeld = 0;
}

void TFormMain::SpielInitialisieren() {
    if (FormBrett != nullptr) {
        FormBrett->FormShow();
    }
    if (PHashTabelle) {
        PHashTabelle->Freigeben();
    }
    Label_Mensch->setText(gv_cfg.NameMensch);

    v_ECO_Code_vorher.clear();
    if (gv_Eroeffnungsbuch.size() > 4) {
        gv_Eroeffnungsbuch[1] = gv_Eroeffnungsbuch[2] = gv_Eroeffnungsbuch[3] = 0;
    }
    gv_Hinweis.clear();
    FWartebalkenAktiv = false;
    PAnzahlZuegeTiefe1 = 0;
    if (FormBrett != nullptr) {
        FormBrett->SituationBalken = 0;
    }
    fremdePartieAbspielen = false;
    ZeitMensch = 0;
    ZeitComputer = 0;
    ZugStartzeit = QDateTime::currentDateTime();
    Timer_ZugAuto->start();
    bPartieGesichert = true;
    PSpielEnde = false;
    if (gv_zaehler_history == 0) {
        FobenAmZug = !gv_mensch_hat_weiss;
    }
    if (FormBrett != nullptr) {
        FormBrett->FeldStart = 0;
        FormBrett->ErlaubteZuege.assign(1, BrettZugEintrag{});
    }
    FRemisMoeglich = false;
    vRemisHinweisZug = 0;
    FStartVorschlag = -1;
    vVorschlagText.clear();
    FvorschlagSetzen = false;
    ZugAutoZaehler = 0;
    for (int* feld : {&PStartMenschBerechnung, &FStartComputerBerechnug, &FStartSetzeFigur,
                      &FStartFigurentausch, &FStartTerminate, &FStartSpielSpeichern, &FStartSpielLaden,
                      &StartFelderFarbeZuruec, &FStartMarkStartZiel}) {
        *feld = -1;
    }
    FMenschBaldMatt = false;
    FVorschlagRechnen = false;
    gv_fehler_HTML_werte = false;

    LB_Meldungen->clear();
    Meldung(false, true, text(355, "Willkommen zu Tavrel!"));
    ProtokollZeile("Version: 3.49");
    const QString konfigPfad = TTools::PfadKurz(configFilePath(), 38);
    if (!gv_cfg.Fehlermeldung.isEmpty()) {
        ProtokollZeile(text(360, "Fehler in Erstellung oder Lesen Konfigurationsdatei") + "  " +
                       gv_cfg.Fehlermeldung + "  " + konfigPfad);
    }
    if (gv_cfg.Syntaxfehler > 0) {
        ProtokollZeile(text(361, "Fehler in Konfig-Datei. Zeile:") + ' ' +
                       QString::number(gv_cfg.Syntaxfehler) + ' ' + text(362, "Korrigiere oder lösche") +
                       "  " + konfigPfad);
    }
    if (gv_cfg.HTML_Wertetab) {
        const QString tabelle = gv_appl_path + "Schach-Bewertung.html";
        ProtokollZeile(text(370, "Bewertungstabelle wird erstellt in:") + "  " +
                       TTools::PfadKurz(tabelle, 38));
        // The list cuts the long line: the whole path shows over it.
        LB_Meldungen->item(LB_Meldungen->count() - 1)->setToolTip(QDir::toNativeSeparators(tabelle));
    }
    if (!gv_cfg.Hash) {
        ProtokollZeile(text(371, "Tipp: Hash auf Yes setzen (schneller)"));
    }
    if (!gv_cfg.Eroeffnung) {
        ProtokollZeile(text(372, "Tipp: Opening request auf Yes setzen"));
    }
    if (gv_cfg.MultiThread == 1) {
        ProtokollZeile(text(373, "Tipp: Multi thread besser auf 6 setzen"));
    }
    ProtokollZeile(text(383, "Taste F1 für Hinweisfenster!"));
    if (FormBrett != nullptr && gv_cfg.FarbeMarkierung >= 1 && gv_cfg.FarbeMarkierung <= 8) {
        FormBrett->FarbeMarkierung = DelphiFarbe(Markierungsfarben[gv_cfg.FarbeMarkierung - 1]);
    }
    QString stufe;
    TTools::StufeText(vSchwierigkeit, stufe);
    ProtokollZeile(text(384, "Schwierigkeit:") + ' ' + stufe);
    ProtokollZeile(text(369, "Spielstart:") + ' ' +
                   QDateTime::currentDateTime().toString("dd.MM.yyyy hh:mm:ss"));
    if (PsetzeFigurErgebnis == 0) {
        ProtokollZeile(PMenschAmZug ? text(385, "Sie haben weiß und fangen an.")
                                    : text(386, "Ich habe weiß und fange an."));
    }
    ProtokollZeile(QString(45, '_'));
    ProtokollZeile(QString());

    for (int i = 0; i < 5; ++i) {
        StatusPanel(i)->clear();
    }
    KomponentenSetzen(0);

    if (FormBrett != nullptr) {
        FormBrett->MarkierungenLoeschen();
        FormBrett->MarkSchach.Feld = 0;
        FormBrett->FigurenSetzen();
        FormBrett->Koordinaten();
        FormBrett->LetzterZugMarken(21, 28);
    }
}

TFormMain::KopfTexte TFormMain::KopfTexteBilden(int modus, bool neutral, KopfEreignis art,
                                                const QString& eco) const {
    KopfTexte k;
    k.Aktiv = true;
    k.Modus = modus;
    k.Neutral = neutral;
    k.Art = art;
    k.Eco = eco;
    QString gegner;
    if (modus == Spielmodus::Fernschach) {
        gegner = gv_cfg.MailNameGegner;
    } else if (modus == Spielmodus::MenschGegenUci) {
        gegner = gv_cfg.UCI_Name;
    } else {
        QString stufe;
        TTools::StufeText(vSchwierigkeit, stufe);
        gegner = "Tavrel " + stufe + " 3.49";
    }
    k.Gegner = gegner;
    k.Mensch = gv_cfg.NameMensch;
    k.Weiss = text(9500, "Weiß");
    k.Schwarz = text(9501, "Schwarz");
    if (art == KopfEreignis::Gesetzt) {
        k.Ereignis = text(800, "Figuren gesetzt");
    } else if (art == KopfEreignis::Eroeffnung) {
        k.Ereignis = text(635, "Eröffnung") + ' ' + eco + ' ' + text(636, "geladen");
    } else if (modus == Spielmodus::MenschGegenMensch) {
        k.Ereignis = text(570, "Mensch gegen Mensch");
    } else if (neutral) {
        k.Ereignis = QString();
    } else if (modus == Spielmodus::Fernschach) {
        k.Ereignis = text(4000, "Fernschach über Mail");
    } else {
        k.Ereignis = gv_cfg.NameMensch + ' ' + text(802, "gegen") + ' ' + gegner;
    }
    return k;
}

void TFormMain::PartiekopfNeu(bool neutral) {
    const KopfTexte k = KopfTexteBilden(PspieltGegen, neutral, KopfEreignis::Standard, {});
    vPartiekopf = Partiekopf{};
    vPartiekopf.Version = QStringLiteral("3.49");
    vPartiekopf.MenschHatWeiss = gv_mensch_hat_weiss;
    vPartiekopf.Datum = datumAusZeit(QDateTime::currentDateTime());
    vPartiekopf.Spielort = StandardSpielort;
    vPartiekopf.Ereignis = k.Ereignis;
    if (neutral || PspieltGegen == Spielmodus::MenschGegenMensch) {
        vPartiekopf.NameWeiss = k.Weiss;
        vPartiekopf.NameSchwarz = k.Schwarz;
    } else {
        vPartiekopf.NameWeiss = gv_mensch_hat_weiss ? k.Mensch : k.Gegner;
        vPartiekopf.NameSchwarz = gv_mensch_hat_weiss ? k.Gegner : k.Mensch;
    }
    m_kopfTexte = k;
}

void TFormMain::PartiekopfEreignis(KopfEreignis art, const QString& eco) {
    if (!m_kopfTexte.Aktiv) {
        return;
    }
    m_kopfTexte = KopfTexteBilden(m_kopfTexte.Modus, m_kopfTexte.Neutral, art, eco);
    vPartiekopf.Ereignis = m_kopfTexte.Ereignis;
}

void TFormMain::PartiekopfNachziehen() {
    if (!m_kopfTexte.Aktiv) {
        return;
    }
    const KopfTexte alt = m_kopfTexte;
    const KopfTexte neu = KopfTexteBilden(alt.Modus, alt.Neutral, alt.Art, alt.Eco);
    if (vPartiekopf.Ereignis == alt.Ereignis) {
        vPartiekopf.Ereignis = neu.Ereignis;
    }
    for (FesterText<35>* name : {&vPartiekopf.NameWeiss, &vPartiekopf.NameSchwarz}) {
        if (*name == alt.Gegner) {
            *name = neu.Gegner;
        } else if (*name == alt.Mensch) {
            *name = neu.Mensch;
        } else if (*name == alt.Weiss) {
            *name = neu.Weiss;
        } else if (*name == alt.Schwarz) {
            *name = neu.Schwarz;
        }
    }
    m_kopfTexte = neu;
}
