// Saving and loading games: the commands with their file dialogs, the tag dialog and the
// append on the scheduler's tick, the load with the game list and the loaded game's protocol.

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

#include "model/fehlermeldungen.h"
#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "records/pgn_lesen.h"
#include "records/pgn_schreiben.h"
#include "ui/board/brettregeln.h"
#include "ui/board/formbrett.h"
#include "ui/common/dateidialog.h"
#include "ui/mainwindow/formmain.h"
#include "ui/records/form_pgn_auswahl.h"
#include "ui/records/form_pgn_speichern.h"
#include "ui/records/partieregeln.h"

namespace {
QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

const QString Schnelldateiname = QStringLiteral("Tavrel.pgn");

bool gleicheDatei(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}
}  // namespace

QString TFormMain::Schnellspeicherdatei() {
    return gv_appl_path + Schnelldateiname;
}

void TFormMain::Spielspeichern1Click() {
    DateiDialogAuftrag auftrag;
    auftrag.Speichern = true;
    auftrag.Titel = text(1000, "Partie im PGN Format speichern");
    auftrag.Filter = QStringLiteral("PGN (*.pgn)");
    auftrag.Endung = QStringLiteral("pgn");
    auftrag.Vorgabe = Schnellspeicherdatei();
    QString name;
    if (!ZeigeDateiDialog(auftrag, name)) {
        return;
    }
    if (!IstPgnDateiname(name)) {
        Meldung(true, true, "   " + text(515, "Nicht gespeichert!"));
        ZeigeMeldungsBox(BoxArt::Warnung, BoxKnoepfe::Ok,
                         text(301, "Bitte einen Dateinamen mit der Erweiterung \"PGN\" verwenden."));
        return;
    }
    FStartSpielSpeichern = 2;
    analyseBeenden("Spielspeichern1Click");
    vDateinamePartie = name;
}

void TFormMain::SpielspeichernschnellS1Click() {
    FStartSpielSpeichern = 2;
    analyseBeenden("SpielspeichernschnellS1Click");
    vDateinamePartie = Schnellspeicherdatei();
}

void TFormMain::Spielspeichern() {
    TraceEintrag("Spielspeichern Start");
    bool gespeichert = false;
    {
        TForm_PGN_Speichern dialog(this);
        dialog.Lbl_Dateiname->setText(TTools::PfadKurz(vDateinamePartie, 56));
        dialog.setWindowTitle(text(1000, "Partie im PGN Format speichern"));
        dialog.Kopf = vPartiekopf;
        if (dialog.Ausfuehren() == QDialog::Accepted) {
            vPartiekopf = dialog.Kopf;
            gespeichert = TTools::PgnAnhaengen(vDateinamePartie, vPartiekopf);
            if (gespeichert && gleicheDatei(vDateinamePartie, Schnellspeicherdatei())) {
                Spielladenschnell1->setEnabled(true);  // also ToolButton_LadenSchnell and PMI_Laden
            }
        }
        TraceEintrag("Form Speichern Ende");
    }
    if (gespeichert) {
        bPartieGesichert = true;
        KomponentenSetzen(-1);
        ProtokollZeile(text(300, "Partie gespeichert:"));
        Meldung(false, true, TTools::PfadKurz(vDateinamePartie, 46));
        setWindowTitle(TTools::PfadKurz(vDateinamePartie, 26));
    } else {
        Meldung(true, false, text(514, "Partie wurde nicht gespeichert!"));
    }
    if (!PMenschAmZug || MenschOhneZuege()) {
        PStartMenschBerechnung = 2;
    }
    TraceEintrag("Spielspeichern Ende");
}

bool TFormMain::LadenBestaetigt(int frageText, const char* frage) {
    if (bPartieGesichert || !Spielspeichern1->isEnabled()) {
        return true;
    }
    const QString inhalt = text(frageText, frage) + '\r' +
                           text(610, "Sie haben Ihr laufendes Spiel nicht gespeichert!") + '\r' +
                           text(611, "Trotzdem fortfahren?");
    return ZeigeMeldungsBox(BoxArt::Bestaetigung, BoxKnoepfe::JaAbbruch, inhalt) == BoxAntwort::Ja;
}

void TFormMain::Spielladen1Click() {
    if (!LadenBestaetigt(602, "Neue Partie laden:")) {
        return;
    }
    DateiDialogAuftrag auftrag;
    auftrag.Titel = text(1400, "Partie laden");
    auftrag.Filter = QStringLiteral("PAR PGN (*.par *.pgn)");
    auftrag.Vorgabe = Schnellspeicherdatei();
    QString name;
    if (!ZeigeDateiDialog(auftrag, name)) {
        return;
    }
    FStartSpielLaden = 2;
    analyseBeenden("Spielladen1Click");
    vDateinamePartie = name;
}

void TFormMain::Spielladenschnell1Click() {
    if (!LadenBestaetigt(601, "Neue Partie laden (schnell):")) {
        return;
    }
    FStartSpielLaden = 2;
    analyseBeenden("Spielladenschnell1Click");
    vDateinamePartie = Schnellspeicherdatei();
}

void TFormMain::Spielladen() {
    TraceEintrag("Spielladen " + vDateinamePartie);
    const QString pfad = vDateinamePartie;
    if (!IstPgnDateiname(pfad)) {
        TTools::reportBadFileType(pfad);
        PStartMenschBerechnung = 2;
    } else {
        QString fehlerText;
        QString ergebnisText;
        if (!TTools::PgnLaden(pfad, ergebnisText, -1, fehlerText, vPartieliste, *this)) {
            if (!fehlerText.isEmpty()) {
                Meldung(true, true, fehlerText);
            }
        } else {
            PMenschAmZug = false;
            int gewaehlt = -1;
            bool drehen = false;
            if (vPartieliste.empty()) {
                // A file without a game: nothing to choose.
                Meldung(true, true, TTools::PfadKurz(pfad, 30) + " keine Partie");
            } else if (vPartieliste.size() == 1) {
                gewaehlt = 0;
                drehen = vPartieliste[0].NameWeiss.text().contains(QStringLiteral("Tavrel"));
            } else {
                TForm_PGN_Auswahl dialog(vPartieliste, this);
                dialog.Lbl_Dateiname->setText(text(9520, "Dateiname") + ": " + pfad);
                dialog.Eroeffnungsmodus = false;
                if (dialog.Ausfuehren() == QDialog::Accepted) {
                    gewaehlt = dialog.GewaehlterIndex;
                    drehen = !dialog.CB_WS_unten->isChecked();
                }
            }
            if (gewaehlt >= 0 && gewaehlt < static_cast<int>(vPartieliste.size())) {
                GewaehltePartieLaden(pfad, gewaehlt, drehen);
            }
        }
        vPartieliste.clear();
    }
    if ((!PMenschAmZug || MenschOhneZuege()) && FStartComputerBerechnug < 0) {
        PStartMenschBerechnung = 2;
    }
}

bool TFormMain::MenschOhneZuege() const {
    // The command's analyseBeenden cancels a pending calculation of the person's moves.
    return PMenschAmZug && !PSpielEnde && FormBrett != nullptr && PStartMenschBerechnung <= 0 &&
           (!FormBrett->PBrettMausAktiv || Brett::ListenEnde(FormBrett->ErlaubteZuege) == 0);
}

void TFormMain::GewaehltePartieLaden(const QString& pfad, int gewaehlt, bool drehen) {
    QString fehlerText;
    QString ergebnisText;
    if (!TTools::PgnLaden(pfad, ergebnisText, gewaehlt, fehlerText, vPartieliste, *this)) {
        // Nothing was loaded: the game on the board stays as it was, unturned.
        if (!fehlerText.isEmpty()) {
            Meldung(true, true, fehlerText);
        }
        return;
    }
    PMenschAmZug = false;
    vPartiekopf = vPartieliste[gewaehlt];
    m_kopfTexte.Aktiv = false;  // the file's tags are not the program's
    v_ECO_Code_vorher = vPartiekopf.ECO.text();
    fremdePartieAbspielen = true;
    if (gv_Figuren_versetzt) {
        v_roch_posG_offen_vorh = gv_rochade_posG_offen;
        v_roch_posK_offen_vorh = gv_rochade_posK_offen;
        v_roch_negG_offen_vorh = gv_rochade_negG_offen;
        v_roch_negK_offen_vorh = gv_rochade_negK_offen;
    }
    PartiekopfProtokollieren(pfad, gewaehlt, ergebnisText);
    ProtokollHistorie(!gv_mensch_hat_weiss);

    if (drehen) {
        Figurentausch();
    }
    const NachDemLaden danach =
        NachDemLadenRegel(drehen, gv_max_history, gv_Figuren_versetzt, vPartiekopf.Status);
    if (danach.StartComputer) {
        FStartComputerBerechnug = *danach.StartComputer;
    }
    if (danach.EinenZugVor) {
        ZugVor_History();
    }
    if (!fehlerText.isEmpty()) {
        Meldung(true, true, fehlerText);
    } else if (gv_max_history > 0) {
        Meldung(false, false, text(312, "Mit Pfeil-buttons oder -tasten navigieren"));
    }
}

void TFormMain::PartiekopfProtokollieren(const QString& pfad, int gewaehlt, const QString& ergebnisText) {
    KomponentenSetzen(0);
    LB_Meldungen->clear();
    KopfProtokoll daten;
    daten.Pfad = pfad;
    daten.Partie = gewaehlt;
    daten.MaxHistory = gv_max_history;
    daten.Versetzt = gv_Figuren_versetzt;
    daten.RochadeOben = TTools::RochadeText(true);
    daten.RochadeUnten = TTools::RochadeText(false);
    daten.ErgebnisText = ergebnisText;
    for (const QString& zeile : KopfProtokollZeilen(vPartiekopf, daten)) {
        ProtokollZeile(zeile);
    }
    setWindowTitle(TTools::PfadKurz(pfad, 26));
}
