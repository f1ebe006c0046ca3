// The window's side of the mail routines: the settings page as they read it, the effects they
// ask of the window, and the two timers of the poll with the interval growth and the countdown.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

#include "model/declsch.h"
#include "model/konfig.h"
#include "model/meldung.h"
#include "model/passwort.h"
#include "ui/formfern.h"

namespace {

int sekunden(int ms) {
    return static_cast<int>(std::nearbyint(ms / 1000.0));
}

// The stored form of a password field for the mail routines; empty when none can be made.
QString gespeichert(const QString& passwort) {
    QString fehler;
    const std::optional<QString> form = protectPassword(passwort, &fehler);
    if (!form) {
        TraceEintrag("Fern.Einstellungen " + fehler);
        return {};
    }
    return *form;
}

}  // namespace

FernEinstellungen TFormFern::Einstellungen() const {
    FernEinstellungen e;
    e.EditName = EditName->text();
    e.EditDeineMailAdr = EditDeineMailAdr->text();
    e.Memo_CC = Memo_CC->toPlainText();
    e.smtp.server = EditSMTP_Server->text();
    e.smtp.port = EditSMTP_Port->text();
    e.smtp.benutzer = EditSMTP_Benutzer->text();
    e.smtp.anmelden = CheckBox_Authentif->isChecked();
    if (e.smtp.anmelden) {
        e.smtp.passwortGespeichert = gespeichert(EditSMTP_Pass->text());
    }
    e.smtp.verschluesselung = CB_SSL_SMTP->currentIndex();
    e.pop.server = EditPOP_Server->text();
    e.pop.port = EditPOP_Port->text();
    e.pop.benutzer = EditPOP_Benutzer->text();
    e.pop.passwortGespeichert = gespeichert(EditPOP_Pass->text());
    e.pop.verschluesselung = CB_SSL_POP->currentIndex();
    return e;
}

void TFormFern::showSettingsPage() {
    PageControl1->setCurrentWidget(Tab_Einstellung);
}

void TFormFern::setPollTimerInterval(int ms) {
    Timer_CheckEingang->setInterval(ms);
}

void TFormFern::setPollIndicatorCaptions(const QString& t) {
    RadioB_EmpfangeM->setText(t);
    RadioB_EmpfangeK->setText(t);
}

void TFormFern::NachVersand() {
    if (!Fehlertext.isEmpty()) {
        // The game has ended on this side; the opponent is not told.
        SpielGUID = 0;
        SpielGestartet = IchHabeEingeladen = false;
        BitBtn_Sende->setEnabled(false);
    }
}

void TFormFern::Timer_CheckEingangTimer() {
    if (AbrufThread != 0) {
        TraceEintrag("Fern.Timer_CheckEingangTimer Zeit abgelaufen");
        if (m_stopAngefragt) {
            TraceEintrag("Fern.Timer_CheckEingangTimer Thread gewaltsam beenden");
            AbrufStoppen(true);
            AbrufThread = 0;
            m_stopAngefragt = false;
        } else {
            AbrufStoppen(false);
            m_stopAngefragt = true;
        }
    } else if (Fehlertext.isEmpty()) {
        if (IntervallZaehler == 4) {
            IntervallZaehler = 0;
            Intervall = qMin(static_cast<int>(std::nearbyint(Intervall * 1.7)), gv_cfg.POP_Intervall);
            setPollIndicatorCaptions('/' + QString::number(sekunden(Intervall)));
        }
        ++IntervallZaehler;
        Timer_CheckEingang->setInterval(Intervall);
        RadioB_EmpfangeM->setChecked(true);
        RadioB_EmpfangeK->setChecked(true);
        m_stopAngefragt = false;
        AbrufThread = AbrufStarten();
    }
    Restzeit = Intervall;
}

void TFormFern::Timer_CountdownTimer() {
    if (Restzeit >= 0) {
        const QString t = QString::number(sekunden(Restzeit));
        LabelCountdownM->setText(t);
        LabelCountdownK->setText(t);
        Restzeit -= 1000;
    }
}

void TFormFern::AbrufFertig(quintptr kennung, const AbrufErgebnis& ergebnis) {
    if (kennung != 0 && kennung == AbrufThread) {
        m_fund = ergebnis;
    }
    ThreadDone(kennung);
}
