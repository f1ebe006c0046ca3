// The opening viewer: the opening book's lines in the game list, the chosen line played onto
// the board and left in the history for the navigation.

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QListWidget>

#include "model/eroeffnungsbuch.h"
#include "model/konfig.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "records/eroeffnung_nachspielen.h"
#include "ui/board/formbrett.h"
#include "ui/mainwindow/formmain.h"
#include "ui/records/form_pgn_auswahl.h"

namespace {
QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}
}  // namespace

void TFormMain::EroeffnungslisteErstellen() {
    // The list is numbered with white at the bottom, whatever the board's orientation.
    std::vector<uint8_t> buch = gv_Eroeffnungsbuch;
    ::BuchSpiegeln(buch, true);
    vPartieliste = Eroeffnungsliste(buch, gv_cfg.NameMensch, datumAusZeit(QDateTime::currentDateTime()));
}

void TFormMain::MI_EroeffnClick() {
    EroeffnungslisteErstellen();
    int index = -1;
    QString name;
    bool drehen = false;
    {
        TForm_PGN_Auswahl dialog(vPartieliste, this);
        dialog.Lbl_Dateiname->setText(
            text(1350, "Auswahl Eröffnung und Figuren mit Pfeil-Tasten/Buttons ziehen."));
        dialog.Eroeffnungsmodus = true;
        if (dialog.Ausfuehren() == QDialog::Accepted) {
            index = dialog.GewaehlterIndex;
            name = dialog.GewaehlterText;
            drehen = !dialog.CB_WS_unten->isChecked();
        }
    }
    // The replay changes the game: a running analysis is stopped first.
    const bool gewaehlt = index >= 0 && index < static_cast<int>(vPartieliste.size());
    if (gewaehlt && !analyseBeenden("MI_EroeffnClick")) {
        AnalyseLaeuftNoch("MI_EroeffnClick");
        return;
    }
    if (gewaehlt) {
        if (TTools::EroeffnungNachspielen(vPartieliste, index, *this)) {
            const Partiekopf& linie = vPartieliste[index];
            const QString eco = linie.ECO.text();
            PMenschAmZug = true;
            PartiekopfNeu(true);
            vPartiekopf.ECO = eco;
            PartiekopfEreignis(KopfEreignis::Eroeffnung, eco);
            // The line is no game of the file loaded before.
            vDateinamePartie.clear();
            setWindowTitle(text(9531, "Tavrel") + " 3.49");
            LB_Meldungen->clear();
            ProtokollZeile(text(310, "Eröffnung geladen:"));
            ProtokollZeile(TTools::FuelleRechts(text(311, "Anzahl Züge"), 14) + ": " + linie.Runde.text());
            ProtokollZeile(TTools::FuelleRechts("ECO", 14) + ": " + eco);
            ProtokollZeile(name);
            ProtokollZeile(QString(45, '_'));
            ProtokollZeile(QString());
            Meldung(false, false, text(312, "Mit Pfeil-buttons oder -tasten navigieren"));
            ProtokollHistorie(drehen);
            if (drehen) {
                fremdePartieAbspielen = true;
                Figurentausch();
                fremdePartieAbspielen = false;
            }
            if (gv_max_history >= 0 && !gv_history.empty() && gv_history[0].Von > 0 &&
                gv_history[0].Unten == 1 && FormBrett != nullptr) {
                FormBrett->LetztenZugFaerben(gv_history[0].Von, gv_history[0].Nach, 1000000);
            }
        }
        PStartMenschBerechnung = 2;
    }
    vPartieliste.clear();
}
