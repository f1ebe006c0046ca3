#include "mail/fernpost.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include "mail/mailformat.h"
#include "mail/mailnachricht.h"
#include "mail/smtpversand.h"
#include "mail/thrempfangemail.h"
#include "mail/thrsendemail.h"
#include "model/konfig_typ.h"
#include "model/meldung.h"
#include "model/notation.h"
#include "model/runden.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "records/pgn_schreiben.h"

void TFormFernPost::MailEinreihen(const QString& betreff, const QString& text) {
    Warteschlange.einreihen(betreff, text);
    SetzeMeldezeile(false, TFrmLgTexte::Text(4710, QStringLiteral("Mail wartet auf den Versand.")));
    setPollTimerInterval(100);
}

void TFormFernPost::NaechsteMail(QString& betreff, QString& text) {
    const WarteMail m = Warteschlange.naechste();
    betreff = m.betreff;
    text = m.text;
}

bool TFormFernPost::Verbindungsaufbau() {
    TraceEintrag(QStringLiteral("Fern.Verbindungsaufbau zum Senden"));
    QString fehler;
    smtpServer_ = checkMailAccount(Einstellungen().smtp, fehler);
    if (!smtpServer_) {
        Fehlertext = TFrmLgTexte::Text(4560) + u'\r' + fehler;
        TraceEintrag(QStringLiteral("Fern.Verbindungsaufbau ") + Fehlertext);
        show_error(Fehlertext);
        return false;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    return true;
}

bool TFormFernPost::ErstelleMail(const QString& betreff, const QString& text) {
    TraceEintrag(QStringLiteral("Fern.ErstelleMail ") + betreff);
    bool gestartet = false;
    if (versandLaeuft()) {
        // One mail at a time: no poll completes while a mail leaves, and closing waits for it.
        TraceEintrag(QStringLiteral("Fern.ErstelleMail a send runs already"));
    } else if (Fehlertext.isEmpty() && Verbindungsaufbau()) {
        const FernEinstellungen e = Einstellungen();
        AusgehendeMail mail;
        mail.absenderName = e.EditName;
        mail.absenderAdresse = e.EditDeineMailAdr;
        mail.empfaenger = AdresseGegner;
        mail.kopie = closingCopyList(betreff, e.Memo_CC);
        mail.betreff = mailSubject(betreff, SpielGUID, AnzahlGesendet);
        mail.text = text.isEmpty() ? emptyBodyNote(mail.betreff, gv_cfg.Sprache) : text;
        QString fehler;
        const std::optional<KomponierteMail> fertig = composeMail(mail, fehler);
        if (fertig) {
            SetzeMeldezeile(false, TFrmLgTexte::Text(4711, QStringLiteral("Mail wird gesendet ...")));
            auto* thread = new TThrSendeMail(*smtpServer_, *fertig);
            QObject::connect(thread, &TThrSendeMail::versandBeendet, pollContext(),
                             [this](quint64 kennung, bool ok, const QString& grund) {
                                 VersandBeendet(kennung, ok, grund);
                             });
            versand_ = {thread, thread->kennung(), SpielGUID, subjectKind(betreff, false) == MailEinladung};
            thread->starten();
            gestartet = true;
        } else {
            VersandFehler(fehler);
        }
    }
    if (!Fehlertext.isEmpty()) {
        showSettingsPage();
        SpielGUID = 0;
    }
    return gestartet;
}

void TFormFernPost::VersandFehler(const QString& grund) {
    MailOkStatus = false;
    Fehlertext = TFrmLgTexte::Text(4550) + u'\r' + grund;
    TraceEintrag(QStringLiteral("Fern.ErstelleMail ") + Fehlertext);
    SetzeMeldezeile(true, TFrmLgTexte::Text(4550));
    show_error(Fehlertext);
}

void TFormFernPost::VersandBeendet(quint64 kennung, bool ok, const QString& grund) {
    if (kennung == 0 || kennung != versand_.kennung) {
        return;  // a send given up
    }
    const LaufenderVersand v = versand_;
    versand_ = {};
    if (ok) {
        MailOkStatus = true;
        // The counter of the game the mail belongs to; a game reset meanwhile starts at 0.
        if (v.spiel == SpielGUID) {
            ++AnzahlGesendet;
        }
        if (v.einladung) {
            // Text 4690 once the invitation has left, not while it is on its way.
            SetzeMeldezeile(true, TFrmLgTexte::Text(4690));
        } else {
            SetzeMeldezeile(false, TFrmLgTexte::Text(4712, QStringLiteral("Mail wurde gesendet.")));
        }
    } else {
        VersandFehler(grund);
        // The game has ended on this side; the opponent is not told.
        showSettingsPage();
        SpielGUID = 0;
    }
    NachVersand(ok);
}

bool TFormFernPost::VersandAbwarten(int millisekunden) {
    QDeadlineTimer frist(millisekunden);
    while (versandLaeuft() && !frist.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(5);
    }
    return !versandLaeuft();
}

void TFormFernPost::VersandAufgeben() {
    if (versand_.thread) {
        versand_.thread->aufgeben();
    }
    if (versandLaeuft()) {
        TraceEintrag(QStringLiteral("Fern.ErstelleMail send given up"));
    }
    versand_ = {};
}

int TFormFernPost::versandFrist() {
    // The send's own limit and a little for the thread to report.
    return int(mailTimeLimits().versand()) * 1000 + 2000;
}

QString TFormFernPost::backLine(const QString& name, int back) {
    return name + QStringLiteral(": ") + TFrmLgTexte::Text(4700) + u' ' + QString::number(back);
}

bool TFormFernPost::SendeZug(const Partiekopf& kopf, bool keineAntwort, bool patt) {
    TraceEintrag(QStringLiteral("Fern.SendeZug ") + Einstellungen().EditName);
    const int back = backCount(HalbzuegeEmpfang, gv_zaehler_history);
    if (back > 0) {
        MitteilungAnfuegen(true, backLine(MeinName, back), QString());
    }
    const int letzter = int(gv_zaehler_history) - 1;
    if (letzter >= 0 && letzter < int(gv_history.size())) {
        const HistoryEintrag& zug = gv_history[size_t(letzter)];
        MitteilungAnfuegen(true, MeinName + QStringLiteral(": "),
                           TTools::FeldName(zug.Von) + u'-' + TTools::FeldName(zug.Nach));
    }
    if (patt) {
        MitteilungAnfuegen(true, TFrmLgTexte::Text(340), QString());
    } else if (keineAntwort) {
        MitteilungAnfuegen(true, TFrmLgTexte::Text(IchHabeWeiss ? 9021 : 9022), QString());
    }
    const QString pgn = TTools::PgnText(kopf);
    LetztesPGN = pgn;
    MailEinreihen(moveKey(back, gv_mensch_hat_weiss), pgn);
    SetzeIntervall(5000);
    IchBinAmZug = false;
    return true;
}

void TFormFernPost::SendeVorschlag(const QString& text) {
    TraceEintrag(QStringLiteral("Fern.SendeVorschlag ") + Einstellungen().EditName);
    MitteilungAnfuegen(true, MeinName + QStringLiteral(": "), text);
    MailEinreihen(proposalKey(), text);
    SetzeIntervall(5000);
}

void TFormFernPost::SetzeIntervall(int n) {
    IntervallZaehler = 0;
    Intervall = gv_cfg.POP_IntervallVariabel ? n : gv_cfg.POP_Intervall;
    setPollTimerInterval(Intervall);
    setPollIndicatorCaptions(u'/' + QString::number(roundHalfEven(Intervall / 1000.0L)));
    Restzeit = Intervall;
}

bool TFormFernPost::NaechsteMailSenden() {
    if (versandLaeuft()) {
        return false;  // the mail waits for the next completed poll
    }
    QString betreff;
    QString text;
    NaechsteMail(betreff, text);
    if (betreff.isEmpty()) {
        return false;
    }
    if (!AdresseGegner.isEmpty()) {
        if (subjectKind(betreff, false) == MailEinladung) {
            SpielGUID = drawGameIdentity();
            AnzahlEmpfangen = 0;
            AnzahlGesendet = 0;
            AbgelehnteMails.clear();
            TraceEintrag(QStringLiteral("Fern.ThreadDone Ich möchte spielen"));
        }
        TraceEintrag(QStringLiteral("Fern.ThreadDone ErstelleMail: ") + betreff + QStringLiteral(" GUID=") +
                     QString::number(SpielGUID));
        ErstelleMail(betreff, text);
    }
    return true;
}

void TFormFernPost::Timer_CheckEingangTimer() {
    if (abrufLaeuft()) {
        TraceEintrag(QStringLiteral("Fern.Timer_CheckEingangTimer Zeit abgelaufen"));
        if (AbrufStopVerlangt) {
            TraceEintrag(QStringLiteral("Fern.Timer_CheckEingangTimer Thread gewaltsam beenden"));
            if (AbrufThread) {
                AbrufThread->aufgeben();
            }
            QThread::msleep(200);
            AbrufVergessen();
        } else {
            if (AbrufThread) {
                AbrufThread->anhalten();
            }
            AbrufStopVerlangt = true;
        }
    } else if (Fehlertext.isEmpty() && !versandLaeuft()) {
        // While a mail leaves, no poll starts: the next tick polls.
        if (IntervallZaehler == 4) {
            IntervallZaehler = 0;
            Intervall = std::min(roundHalfEven(Intervall * 1.7L), gv_cfg.POP_Intervall);
            setPollIndicatorCaptions(u'/' + QString::number(roundHalfEven(Intervall / 1000.0L)));
        }
        ++IntervallZaehler;
        setPollTimerInterval(Intervall);

        AbrufAuftrag auftrag;
        auftrag.konto = Einstellungen().pop;
        auftrag.firstPoll = ErsterAbruf;
        auftrag.gameIdentity = SpielGUID;
        auftrag.expectedSeq = AnzahlEmpfangen;
        auftrag.opponentAddress = AdresseGegner;
        auftrag.refusedMails = AbgelehnteMails;
        setPollIndicatorsChecked(true);
        auto* thread = new TThrEmpfangeMail(auftrag);
        QObject::connect(thread, &TThrEmpfangeMail::abrufBeendet, pollContext(),
                         [this](quint64 kennung, const AbrufErgebnis& ergebnis) {
                             letzteKennung_ = kennung;
                             letztesErgebnis_ = ergebnis;
                             ThreadDone(kennung);
                         });
        AbrufThread = thread;
        AbrufKennung = thread->kennung();
        AbrufStopVerlangt = false;
        thread->starten();
    }
    Restzeit = Intervall;
}

void TFormFernPost::Timer_CountdownTimer() {
    if (Restzeit >= 0) {
        setCountdownText(QString::number(roundHalfEven(Restzeit / 1000.0L)));
        Restzeit -= 1000;
    }
}

void TFormFernPost::MailAbgelehnt() {
    if (!letztesErgebnis_.fingerprint.isEmpty() && !AbgelehnteMails.contains(letztesErgebnis_.fingerprint)) {
        AbgelehnteMails << letztesErgebnis_.fingerprint;
    }
}

void TFormFernPost::AbrufVergessen() {
    AbrufThread = nullptr;
    AbrufKennung = 0;
    AbrufStopVerlangt = false;
}

bool TFormFernPost::AbrufUebernehmen(quint64 kennung) {
    if (kennung == 0 || kennung != AbrufKennung || kennung != letzteKennung_) {
        return false;
    }
    const AbrufErgebnis& r = letztesErgebnis_;
    // A name from outside is shown in boxes and lines: no longer than the stored one.
    const QString name = r.name.left(KonfigLaenge::MailName);
    Ergebnisart = r.kind;
    EmpfangenerText = r.body;
    if (r.kind == MailEinladung) {
        SpielGUID = r.identity;
        ++AnzahlEmpfangen;
        // The parsed address: the sender text turned back into text need not parse again.
        AdresseGegner = r.senderAddress.isEmpty() ? r.sender : r.senderAddress;
        NameGegner = name;
        IchHabeWeiss = r.white;
    } else if (r.kind == MailZug) {
        // Counted only once the window has applied the move or refused it for good.
        IchHabeWeiss = r.white;
    } else if ((r.kind == MailNachricht || r.kind == MailVorschlag) && r.malformed) {
        // Refused by the window, never counted.
    } else if (r.kind >= MailAnnahme && r.kind <= MailVorschlag) {
        ++AnzahlEmpfangen;
        if ((r.kind == MailAnnahme || r.kind == MailAbsage) && r.nameRead) {
            NameGegner = name;
        }
    }
    if (!r.error.isEmpty()) {
        Fehlertext = r.error;
        MailOkStatus = false;
    }
    if (r.cleaned) {
        ErsterAbruf = false;
    }
    return true;
}
