#pragma once
// The mail half of the correspondence window without a window: records what the window would
// show, with settings that tests fill.

#include <QObject>
#include <QStringList>

#include "mail/fernpost.h"
#include "mail/mailformat.h"
#include "model/spieltypen.h"
#include "model/texte.h"

namespace mailtest {

inline void kleineTextTabelle() {
    TFrmLgTexte::SetzeTexte({{340, "stalemate, tie"},
                             {4540, "This is a hangover"},
                             {4550, "Not possible to send mail!"},
                             {4560, "No SMTP connection"},
                             {4690, "Please wait. Mail has been sent."},
                             {4700, "Nr of moves back:"},
                             {4710, "Mail queued."},
                             {4711, "Sending mail ..."},
                             {4712, "Mail sent."},
                             {9021, "White wins"},
                             {9022, "Black wins"}});
}

class FernPostProbe : public TFormFernPost {
public:
    FernPostProbe() {
        einstellungen.EditName = "Anna";
        einstellungen.EditDeineMailAdr = "anna@example.org";
        einstellungen.smtp.server = "127.0.0.1";
        einstellungen.smtp.anmelden = false;
        MeinName = "Anna";
    }

    FernEinstellungen einstellungen;
    QStringList memo;
    QStringList fehlerboxen;
    int einstellungsseite = 0;
    QList<int> timerIntervalle;
    QStringList indikator;
    QStringList meldezeile;

protected:
    FernEinstellungen Einstellungen() const override { return einstellungen; }
    void MitteilungAnfuegen(bool einzeilig, const QString& erster, const QString& zweiter) override {
        memo << (einzeilig ? erster + u' ' + zweiter : erster + u'|' + zweiter);
    }
    void show_error(const QString& text) override { fehlerboxen << text; }
    void showSettingsPage() override { ++einstellungsseite; }
    void setPollTimerInterval(int ms) override { timerIntervalle << ms; }
    void setPollIndicatorCaptions(const QString& text) override { indikator << text; }
    void SetzeMeldezeile(bool warnung, const QString& text) override {
        meldezeile << (warnung ? "!" : "") + text;
    }
    QObject* pollContext() override { return &kontext; }
    void ThreadDone(quint64 kennung) override {
        fertigMeldungen << kennung;
        uebernommen << AbrufUebernehmen(kennung);
        if (uebernommen.last()) {
            if (Ergebnisart == MailZug) {
                ++AnzahlEmpfangen;  // this side takes every move
            }
            AbrufVergessen();
        }
    }
    void setPollIndicatorsChecked(bool an) override { indikatorAn = an; }
    void setCountdownText(const QString& text) override { countdown << text; }

public:
    QObject kontext;
    QList<quint64> fertigMeldungen;
    QList<bool> uebernommen;
    bool indikatorAn = false;
    QStringList countdown;
};

}  // namespace mailtest
