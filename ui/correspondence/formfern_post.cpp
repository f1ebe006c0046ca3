// The window's side of the mail routines: the settings page as they read it, the effects they
// ask of the window, and the end of a running poll when the window closes.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "mail/thrempfangemail.h"
#include "model/konfig.h"
#include "model/meldung.h"
#include "model/passwort.h"
#include "model/spieltypen.h"
#include "ui/correspondence/formfern.h"

namespace {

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

void TFormFern::setPollIndicatorsChecked(bool an) {
    RadioB_EmpfangeM->setChecked(an);
    RadioB_EmpfangeK->setChecked(an);
}

void TFormFern::setCountdownText(const QString& t) {
    LabelCountdownM->setText(t);
    LabelCountdownK->setText(t);
}

void TFormFern::AbrufBeenden() {
    if (!AbrufThread) {
        AbrufVergessen();
        return;
    }
    // The poll only posts its completion, so waiting for it here cannot block a hand-off.
    AbrufThread->anhalten();
    if (!AbrufThread->wait(300)) {
        AbrufThread->aufgeben();
    }
    AbrufVergessen();
}

void TFormFern::NachVersand(bool /*ok*/) {
    if (!Fehlertext.isEmpty()) {
        // The game has ended on this side; the opponent is not told.
        SpielGUID = 0;
        SpielGestartet = IchHabeEingeladen = false;
        BitBtn_Sende->setEnabled(false);
    }
}
