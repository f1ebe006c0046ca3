// The correspondence window: showing and closing it, the settings and their storing, the
// contact page with the invitation, the messages, the memo, the status line and the error box.

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include <cmath>

#include "mail/thrempfangemail.h"
#include "model/konfig.h"
#include "model/meldung.h"
#include "model/meldungsbox.h"
#include "model/passwort.h"
#include "model/spielstand.h"
#include "model/texte.h"
#include "ui/board/formbrett.h"
#include "ui/common/textpruefer.h"
#include "ui/correspondence/fernregeln.h"
#include "ui/correspondence/formfern.h"
#include "ui/help/formhilfe.h"
#include "ui/mainwindow/anzeigeregeln.h"
#include "ui/mainwindow/formmain.h"

namespace {

QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

int sekunden(int ms) {
    return static_cast<int>(std::nearbyint(ms / 1000.0));
}

// The password of a stored form for its field; empty (traced without the value) when it cannot
// be read back.
QString gespeichertesPasswort(const QString& gespeichert, const char* schluessel) {
    QString fehler;
    const std::optional<QString> passwort = revealPassword(gespeichert, &fehler);
    if (!passwort) {
        TraceEintrag(QStringLiteral("Fern.FormShow ") + schluessel + ": " + fehler);
        return {};
    }
    return *passwort;
}

bool alsZahl(const QString& t, int& zahl) {
    bool ok = false;
    const QString s = t.trimmed();
    zahl = s.toInt(&ok, 10);
    return ok && !s.startsWith('+') && !s.startsWith('-');
}

}  // namespace

TFormFern* OffenesFernfenster() {
    if (FormMain == nullptr) {
        return nullptr;
    }
    return qobject_cast<TFormFern*>(FormMain->PFormFern.data());
}

TFormFern::~TFormFern() = default;

void TFormFern::FormShow() {
    TraceEintrag("Fern.FormShow " + gv_cfg.MailMeinName);
    AbrufVergessen();
    Fehlertext.clear();
    AdresseGegner.clear();
    NameGegner.clear();
    LetztesPGN.clear();
    SpielGUID = AnzahlEmpfangen = AnzahlGesendet = Ergebnisart = 0;
    Warteschlange.leeren();
    AbgelehnteMails.clear();
    SpielGestartet = IchHabeEingeladen = false;
    ErsterAbruf = true;

    SpielmodusVorher = m_haupt->PspieltGegen;
    m_haupt->PspieltGegen = Spielmodus::Fernschach;
    UCIMenuVorher = {m_haupt->PMI_MenschUCI->isEnabled(), m_haupt->MI_MenschUCI->isEnabled(),
                     m_haupt->PMI_UCI->isEnabled(), m_haupt->MI_UCI->isEnabled()};
    for (QAction* a : {m_haupt->PMI_MenschUCI, m_haupt->MI_MenschUCI, m_haupt->PMI_UCI, m_haupt->MI_UCI}) {
        a->setEnabled(false);
    }
    if (FormBrett != nullptr) {
        FormBrett->PBrettMausAktiv = false;
    }

    EditName->setText(gv_cfg.MailMeinName);
    EditDeineMailAdr->setText(gv_cfg.MailMeineAdresse);
    EditSMTP_Server->setText(gv_cfg.SMTP_Server);
    EditSMTP_Benutzer->setText(gv_cfg.SMTP_User);
    EditSMTP_Pass->setText(gespeichertesPasswort(gv_cfg.SMTP_Pass, "SMTP pass"));
    EditSMTP_Port->setText(QString::number(gv_cfg.SMTP_Port));
    CB_SSL_SMTP->setCurrentIndex(qBound(0, gv_cfg.SMTP_Verschluesselung, 3));
    CheckBox_Authentif->setChecked(gv_cfg.SMTP_Authentifizierung);
    EditPOP_Server->setText(gv_cfg.POP_Server);
    EditPOP_Port->setText(QString::number(gv_cfg.POP_Port));
    CB_SSL_POP->setCurrentIndex(qBound(0, gv_cfg.POP_Verschluesselung, 3));
    EditPOP_Benutzer->setText(gv_cfg.POP_User);
    EditPOP_Pass->setText(gespeichertesPasswort(gv_cfg.POP_Pass, "POP pass"));
    Edit_Interval->setText(QString::number(sekunden(gv_cfg.POP_Intervall)));
    CheckBox_Int_Var->setChecked(gv_cfg.POP_IntervallVariabel);
    Edit_MailGegner->setText(gv_cfg.MailAdresseGegner);
    Lbl_NameGegner->setText(gv_cfg.MailNameGegner);
    CheckBox_Weiss->setChecked(gv_cfg.MailWeiss);
    Memo_CC->setPlainText(gv_cfg.MailCC);

    Timer_Countdown->start();
    SetzeIntervall(5000);
    Timer_CheckEingang->setInterval(500);
    {
        const QSignalBlocker sperre(PageControl1);
        if (gv_cfg.MailOk) {
            Fehlertext.clear();
            PageControl1->setCurrentWidget(Tab_Kontakt);
            Timer_CheckEingang->start();
        } else {
            Fehlertext = text(4530, "Einstellungen fehlerhaft");
            Timer_CheckEingang->stop();
            PageControl1->setCurrentWidget(Tab_Einstellung);
        }
    }
    MailOkStatus = gv_cfg.MailOk;
    MeinName =
        Fernregeln::MeinName(gv_cfg.NameMensch, text(9530, "Mensch"), gv_cfg.MailMeinName, gv_cfg.SMTP_User);
    setWindowTitle(text(4000, "Fernschach über Mail") + ": " + MeinName);
    Memo1->clear();
    Memo2->clear();
    // The stored position is that of the client area, set as such: a frame position restored
    // as the client's would move the window by its title bar at every opening.
    setGeometry(QRect(QPoint(gv_cfg.Fenster4_X, gv_cfg.Fenster4_Y), size()));
    SetzeMeldezeile(false, text(4510, "Bitte Mailadresse eingeben und bestätigen"));
    BitBtn_Sende->setEnabled(false);
    m_haupt->KomponentenSetzen(-1);
    show();
}

void TFormFern::closeEvent(QCloseEvent* ereignis) {
    if (!m_geschlossen) {
        FormClose();
    }
    ereignis->accept();
}

void TFormFern::FormClose() {
    m_geschlossen = true;
    Timer_CheckEingang->stop();
    Timer_Countdown->stop();
    AbrufBeenden();
    // The closing mail follows a mail still leaving; closing waits no longer than one send may
    // take, then gives the send up. On the program's exit both share a short time, and a mail
    // still leaving is given up so that the closing mail gets what is left.
    QDeadlineTimer frist(m_programmEnde ? AusstiegsFrist : versandFrist());
    VersandAbwarten(int(frist.remainingTime()));
    if (m_programmEnde && versandLaeuft()) {
        VersandAufgeben();
    }
    if (SpielLaeuft() && Fehlertext.isEmpty() && !versandLaeuft() && !frist.hasExpired() &&
        ErstelleMail(closeKey(), LetztesPGN)) {
        VersandAbwarten(int(frist.remainingTime()));
        if (versandLaeuft()) {
            TraceEintrag("Fern.FormClose closing mail given up");
        }
    }
    if (versandLaeuft()) {
        VersandAufgeben();
    }
    TraceEintrag("Fern.FormClose " + EditName->text());

    m_haupt->PspieltGegen = SpielmodusVorher;
    m_haupt->Label_TVR->setText(text(9531, "Tavrel"));
    m_haupt->KlammernPlatzieren();
    const std::array<QAction*, 4> uci{m_haupt->PMI_MenschUCI, m_haupt->MI_MenschUCI, m_haupt->PMI_UCI,
                                      m_haupt->MI_UCI};
    for (int i = 0; i < 4; ++i) {
        uci[i]->setEnabled(UCIMenuVorher[i]);
    }
    if (FormBrett != nullptr) {
        FormBrett->PBrettMausAktiv = true;
    }

    const QString cc = Memo_CC->toPlainText().trimmed();
    // Without a name taken from the opponent the stored one stays.
    const QString gegnerName = NameGegner.isEmpty()
                                   ? gv_cfg.MailNameGegner
                                   : Fernregeln::TextFuerKonfig(NameGegner.left(KonfigLaenge::MailName));
    if (gv_cfg.MailAdresseGegner != Edit_MailGegner->text() || gv_cfg.MailCC != cc ||
        gv_cfg.MailNameGegner != gegnerName || gv_cfg.MailOk != MailOkStatus ||
        CheckBox_Weiss->isChecked() != gv_cfg.MailWeiss || geometry().x() != gv_cfg.Fenster4_X ||
        geometry().y() != gv_cfg.Fenster4_Y) {
        gv_cfg.Fenster4_X = geometry().x();
        gv_cfg.Fenster4_Y = geometry().y();
        // The copy list is typed freely: only text that the file gives back is stored.
        if (isStorableConfigText(cc)) {
            gv_cfg.MailCC = cc.left(KonfigLaenge::MailCC);
        }
        gv_cfg.MailAdresseGegner = Edit_MailGegner->text().left(KonfigLaenge::MailAdresse);
        gv_cfg.MailNameGegner = gegnerName;
        gv_cfg.MailWeiss = CheckBox_Weiss->isChecked();
        gv_cfg.MailOk = MailOkStatus;
        TTools::rewriteConfigIfExists();
    }
    m_haupt->KomponentenSetzen(0);
    // Only a move of this game that the opponent has not answered is taken back.
    if (SpielGestartet && gv_zaehler_history > 0 && !m_haupt->PMenschAmZug && !IchBinAmZug) {
        m_haupt->ToolButton_ZugZurueckClick();
    }
}

void TFormFern::BitBtn_FertigClick() {
    TraceEintrag("Fern.BitBtn_FertigClick " + EditName->text());
    int smtpPort = 0;
    int popPort = 0;
    bool intervallOk = false;
    const int intervall = Fernregeln::IntervallMs(Edit_Interval->text(), intervallOk);
    QString fehler;
    if (!alsZahl(EditSMTP_Port->text(), smtpPort) || smtpPort < 1 || smtpPort > 65535) {
        fehler = Lbl_SPort->text() + ": '" + EditSMTP_Port->text() + "'";
    } else if (!alsZahl(EditPOP_Port->text(), popPort) || popPort < 1 || popPort > 65535) {
        fehler = Lbl_PPort->text() + ": '" + EditPOP_Port->text() + "'";
    } else if (!intervallOk) {
        fehler = Lbl_Interval->text() + ": '" + Edit_Interval->text() + "'";
    }
    if (fehler.isEmpty() && !NameFuerMail(EditName->text())) {
        // What no mail can carry would end the game on the first send.
        fehler = text(4731, "Dieser Name kann nicht in einer Mail stehen:") + " '" + EditName->text() + "'";
    }
    if (!fehler.isEmpty()) {
        // The configuration file is not written and polling is not restarted.
        show_error(fehler);
        return;
    }
    QString grund;
    const std::optional<QString> smtpPass = protectPassword(EditSMTP_Pass->text(), &grund);
    const std::optional<QString> popPass =
        smtpPass ? protectPassword(EditPOP_Pass->text(), &grund) : std::nullopt;
    if (!smtpPass || !popPass) {
        show_error(text(4245, "Passwort") + ": " + grund);
        return;
    }

    gv_cfg.MailMeinName = EditName->text().left(KonfigLaenge::MailName);
    gv_cfg.MailMeineAdresse = EditDeineMailAdr->text().left(KonfigLaenge::MailAdresse);
    gv_cfg.SMTP_Server = EditSMTP_Server->text().left(KonfigLaenge::Konto);
    gv_cfg.SMTP_User = EditSMTP_Benutzer->text().left(KonfigLaenge::Konto);
    gv_cfg.SMTP_Pass = *smtpPass;
    gv_cfg.SMTP_Port = smtpPort;
    gv_cfg.SMTP_Verschluesselung = CB_SSL_SMTP->currentIndex();
    gv_cfg.SMTP_Authentifizierung = CheckBox_Authentif->isChecked();
    gv_cfg.POP_Server = EditPOP_Server->text().left(KonfigLaenge::Konto);
    gv_cfg.POP_Port = popPort;
    gv_cfg.POP_Verschluesselung = CB_SSL_POP->currentIndex();
    gv_cfg.POP_User = EditPOP_Benutzer->text().left(KonfigLaenge::Konto);
    gv_cfg.POP_Pass = *popPass;
    gv_cfg.POP_Intervall = qMin(intervall, 999000);
    Edit_Interval->setText(QString::number(sekunden(gv_cfg.POP_Intervall)));
    gv_cfg.POP_IntervallVariabel = CheckBox_Int_Var->isChecked();
    TTools::rewriteConfigIfExists();

    Fehlertext.clear();
    SetzeMeldezeile(false, QString());
    PageControl1->setCurrentWidget(Tab_Kontakt);
    SetzeIntervall(5000);
    Timer_CheckEingang->setInterval(500);
    Timer_CheckEingang->start();
}

void TFormFern::BitBtn_KontaktFertigClick() {
    const QString gegner = Edit_MailGegner->text();
    if (Fernregeln::IstEigeneAdresse(gegner, gv_cfg.SMTP_User, EditDeineMailAdr->text())) {
        SetzeMeldezeile(true, text(4515, "Hier bitte nicht die eigene Mail eingeben!"));
        Edit_MailGegner->setText(gv_cfg.MailAdresseGegner);
        return;
    }
    if (SpielLaeuft()) {
        return;
    }
    // The invitation goes to one plain address, never to a list.
    const QString adresse = Fernregeln::AdressTeil(gegner);
    if (adresse.isEmpty()) {
        SetzeMeldezeile(true, text(4510, "Bitte Mailadresse eingeben und bestätigen"));
        return;
    }
    TraceEintrag("Fern.BitBtn_KontaktFertigClick");
    AdresseGegner = adresse;
    IchHabeWeiss = CheckBox_Weiss->isChecked();
    MailEinreihen(invitationKey(MeinName, IchHabeWeiss), QString());
    SetzeMeldezeile(true, text(4520, "Bitte warten ..."));
}

void TFormFern::BitBtn_SendeClick() {
    TraceEintrag("Fern.BitBtn_SendeClick " + EditName->text());
    const QString nachricht = Memo1->toPlainText();
    if (!nachricht.isEmpty()) {
        MitteilungAnfuegen(false, text(4500, "Nachricht an") + ' ' + NameGegner + ':', nachricht);
        MailEinreihen(messageKey(), nachricht);
        Memo1->clear();
    }
    Timer_CheckEingang->setInterval(5000);
}

void TFormFern::PageControl1Change() {
    TraceEintrag("Fern.PageControl1Change " + EditName->text());
    if (!Fehlertext.isEmpty() && !SpielLaeuft() && PageControl1->currentWidget() != Tab_Einstellung) {
        const QSignalBlocker sperre(PageControl1);
        PageControl1->setCurrentWidget(Tab_Einstellung);
    }
}

void TFormFern::Tab_MitteilungShow() {
    TraceEintrag("Fern.Tab_MitteilungShow " + EditName->text());
    if (!NameGegner.isEmpty() && SpielLaeuft()) {
        m_haupt->Label_TVR->setTextFormat(Qt::PlainText);
        m_haupt->Label_TVR->setText(NameGegner);
        m_haupt->KlammernPlatzieren();
    }
}

void TFormFern::Edit_MailGegnerKeyPress() {
    Lbl_NameGegner->setText(QStringLiteral("?"));
}

void TFormFern::BitBtn_HilfeMClick() {
    if (Hilfefenster && Hilfefenster->isVisible()) {
        return;
    }
    Hilfefenster = AnleitungZeigen(this, 3);
}

void TFormFern::BitBtn_MitteilungEndeClick() {
    TraceEintrag("Fern.BitBtn_MitteilungEndeClick " + EditName->text());
    close();
}

void TFormFern::BitBtn_EinstellungAbbruchClick() {
    TraceEintrag("Fern.BitBtn_EinstellungAbbruchClick " + EditName->text());
    close();
}

void TFormFern::BitBtn_KontaktAbbruchClick() {
    TraceEintrag("Fern.BitBtn_KontaktAbbruchClick " + EditName->text());
    close();
}

void TFormFern::MitteilungAnfuegen(bool einzeilig, const QString& erster, const QString& zweiter) {
    TraceEintrag("Fern.MitteilungAnfuegen " + EditName->text());
    const QString t = QTime::currentTime().toString("H:mm:ss") + ' ' + erster;
    if (einzeilig) {
        Memo2->appendPlainText(t + ' ' + zweiter);
    } else {
        Memo2->appendPlainText(t);
        Memo2->appendPlainText(zweiter);
    }
}

void TFormFern::SetzeMeldezeile(bool warnung, const QString& t) {
    TraceEintrag("Fern.SetzeMeldezeile " + t);
    QPalette farben = EditMeldungK->palette();
    QFont schrift = EditMeldungK->font();
    if (warnung) {
        farben.setColor(QPalette::Base, DelphiFarbe(0x0000FF));
        farben.setColor(QPalette::Text, Qt::white);
        schrift.setBold(true);
    } else {
        farben.setColor(QPalette::Base, palette().color(QPalette::Button));
        farben.setColor(QPalette::Text, palette().color(QPalette::WindowText));
        schrift.setBold(false);
    }
    EditMeldungK->setPalette(farben);
    EditMeldungK->setFont(schrift);
    EditMeldungK->setText(t);
}

void TFormFern::show_error(const QString& t) {
    TraceEintrag("Fern.show_error " + EditName->text());
    if (m_programmEnde) {
        // No box holds up the exit.
        TraceEintrag("Fern.show_error " + t);
        return;
    }
    ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, t);
}

void TFormMain::MI_FernschachClick() {
    if (PFormFern) {
        PFormFern->raise();
        return;
    }
    auto* fenster = new TFormFern(this);
    PFormFern = fenster;
    fenster->SpracheSetzen();
    fenster->FormShow();
}
