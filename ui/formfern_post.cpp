// The window's side of sending: the outgoing queue, building and sending one mail, the local
// player's move and proposal handed to the opponent, and the poll interval with its countdown.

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

#include "model/konfig.h"
#include "model/meldung.h"
#include "model/notation.h"
#include "model/texte.h"
#include "records/pgn_schreiben.h"
#include "ui/fernregeln.h"
#include "ui/formfern.h"
#include "ui/formmain.h"

namespace {

QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

int sekunden(int ms) {
    return static_cast<int>(std::nearbyint(ms / 1000.0));
}

}  // namespace

void TFormFern::MailEinreihen(const QString& betreff, const QString& koerper) {
    if (WarteBetreff1.isEmpty()) {
        WarteBetreff1 = betreff;
        WarteText1 = koerper;
    } else if (WarteBetreff2.isEmpty()) {
        WarteBetreff2 = betreff;
        WarteText2 = koerper;
    } else {
        // Both slots taken: the queue grows, no waiting mail is dropped.
        WeitereWartende.emplace_back(betreff, koerper);
    }
    Timer_CheckEingang->setInterval(100);
}

void TFormFern::NaechsteMail(QString& betreff, QString& koerper) {
    betreff = WarteBetreff1;
    koerper = WarteText1;
    WarteBetreff1 = WarteBetreff2;
    WarteText1 = WarteText2;
    if (WeitereWartende.empty()) {
        WarteBetreff2.clear();
        WarteText2.clear();
    } else {
        WarteBetreff2 = WeitereWartende.front().first;
        WarteText2 = WeitereWartende.front().second;
        WeitereWartende.pop_front();
    }
}

bool TFormFern::Verbindungsaufbau() {
    TraceEintrag("Fern.Verbindungsaufbau zum Senden");
    bool ok = false;
    const int port = EditSMTP_Port->text().trimmed().toInt(&ok, 10);
    if (!ok || port < 1 || port > 65535) {
        Fehlertext = text(4560, "Keine SMTP Verbindung") + '\r' + "Port: '" + EditSMTP_Port->text() + "'";
        TraceEintrag("Fern.Verbindungsaufbau " + Fehlertext);
        show_error(Fehlertext);
        return false;
    }
    m_konto = FernSendung{};
    m_konto.Server = EditSMTP_Server->text();
    m_konto.Port = port;
    m_konto.Verschluesselung = CB_SSL_SMTP->currentIndex();
    m_konto.Anmelden = CheckBox_Authentif->isChecked();
    m_konto.Benutzer = EditSMTP_Benutzer->text();
    if (m_konto.Anmelden) {
        m_konto.Passwort = EditSMTP_Pass->text();
    }
    m_kontoBereit = true;
    return true;
}

bool TFormFern::ErstelleMail(const QString& betreff, const QString& koerper) {
    TraceEintrag("Fern.ErstelleMail " + betreff);
    bool gesendet = false;
    if (Fehlertext.isEmpty()) {
        Verbindungsaufbau();
    }
    if (Fehlertext.isEmpty()) {
        FernSendung mail = m_konto;
        mail.AbsenderName = EditName->text();
        mail.AbsenderAdresse = EditDeineMailAdr->text();
        mail.Empfaenger = AdresseGegner;
        mail.Kopie = closingCopyList(betreff, Memo_CC->toPlainText());
        mail.Betreff = mailSubject(betreff, SpielGUID, AnzahlGesendet);
        mail.Text = koerper.isEmpty() ? emptyBodyNote(mail.Betreff, gv_cfg.Sprache) : koerper;
        const QString fehler = Versand ? Versand(mail) : QStringLiteral("no mail connection");
        if (fehler.isEmpty()) {
            MailOkStatus = true;
            ++AnzahlGesendet;
            gesendet = true;
        } else {
            MailOkStatus = false;
            Fehlertext = text(4550, "Mail konnte nicht gesendet werden!") + '\r' + fehler;
            TraceEintrag("Fern.ErstelleMail" + Fehlertext);
            show_error(Fehlertext);
        }
    }
    if (!Fehlertext.isEmpty()) {
        // The game has ended on this side; the opponent is not told.
        PageControl1->setCurrentWidget(Tab_Einstellung);
        SpielZuruecksetzen();
        BitBtn_Sende->setEnabled(false);
    }
    return gesendet;
}

bool TFormFern::SendeZug(const Partiekopf& kopf, bool keineAntwort, bool patt) {
    TraceEintrag("Fern.SendeZug " + EditName->text());
    // A move on the board outside a begun game, or out of turn, goes nowhere.
    if (!SpielGestartet || !SpielLaeuft() || !IchBinAmZug) {
        TraceEintrag("Fern.SendeZug: no game waits for this move");
        return false;
    }
    const int back = backCount(HalbzuegeEmpfang, gv_zaehler_history);
    if (back > 0) {
        MitteilungAnfuegen(true, MeinName + ": " + text(4700, "Anz. Züge zurück:") + QString::number(back),
                           QString());
    }
    if (gv_zaehler_history >= 1 && gv_zaehler_history <= static_cast<int>(gv_history.size())) {
        const HistoryEintrag& zug = gv_history[gv_zaehler_history - 1];
        MitteilungAnfuegen(true, MeinName + ": ",
                           TTools::FeldName(zug.Von) + '-' + TTools::FeldName(zug.Nach));
    }
    if (patt) {
        MitteilungAnfuegen(true, text(340, "Patt, Remis"), QString());
    } else if (keineAntwort) {
        MitteilungAnfuegen(true, IchHabeWeiss ? text(9021, "Weiß gewinnt") : text(9022, "Schwarz gewinnt"),
                           QString());
    }
    const QString pgn = TTools::PgnText(kopf);
    LetztesPGN = pgn;
    MailEinreihen(moveKey(back, gv_mensch_hat_weiss), pgn);
    SetzeIntervall(5000);
    IchBinAmZug = false;
    return true;
}

void TFormFern::SendeVorschlag(const QString& vorschlag) {
    TraceEintrag("Fern.SendeVorschlag " + EditName->text());
    if (!SpielGestartet || !SpielLaeuft()) {
        return;
    }
    MitteilungAnfuegen(true, MeinName + ": ", vorschlag);
    MailEinreihen(proposalKey(), vorschlag);
    SetzeIntervall(5000);
}

void TFormFern::SetzeIntervall(int ms) {
    IntervallZaehler = 0;
    Intervall = gv_cfg.POP_IntervallVariabel ? ms : gv_cfg.POP_Intervall;
    Timer_CheckEingang->setInterval(Intervall);
    const QString anzeige = '/' + QString::number(sekunden(Intervall));
    RadioB_EmpfangeM->setText(anzeige);
    RadioB_EmpfangeK->setText(anzeige);
    Restzeit = Intervall;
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
            const QString anzeige = '/' + QString::number(sekunden(Intervall));
            RadioB_EmpfangeM->setText(anzeige);
            RadioB_EmpfangeK->setText(anzeige);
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
