// The completion of a poll: the findings taken over, the invitation question, the start and the
// end of the game, messages and proposals, and the opponent's move replayed onto the main
// window's game after it has been checked against that game.

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "mail/thrempfangemail.h"
#include "model/meldung.h"
#include "model/meldungsbox.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/spielzuege.h"
#include "model/texte.h"
#include "records/pgn_nachspielen.h"
#include "ui/board/formbrett.h"
#include "ui/correspondence/fernregeln.h"
#include "ui/correspondence/formfern.h"
#include "ui/mainwindow/formmain.h"

namespace {

QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

// The opponent's name as this side shows and stores it (the Name= field holds ten characters).
constexpr int NamensLaenge = 10;

// The movetext of a received game replayed from the start position on the side; the game
// itself stays as it is. vollstaendig: the movetext was replayed to its end.
std::vector<Fernregeln::PartieZug> ProbeNachspielen(const QString& zugtext, bool& vollstaendig,
                                                    int& halbzuege) {
    const Fernregeln::SpielSicherung sicherung;
    gv_mensch_hat_weiss = true;
    gv_Stellung = startPosition(true);
    TTools::setCastlingStateOfGame({true, true, true, true, false, false});
    QString ergebnisText;
    QString ergebnis;
    vollstaendig = TTools::ZuegeNachspielen(zugtext, false, ergebnisText, ergebnis);
    halbzuege = gv_zaehler_history;
    return Fernregeln::PartieZuege(gv_history, gv_max_history, true);
}

// The movetext of a move mail: everything up to the last "]" is the tag section.
QString OhneKopf(const QString& pgn) {
    const qsizetype klammer = pgn.lastIndexOf(']');
    return klammer < 0 ? pgn : pgn.mid(klammer + 1);
}

QString UrteilText(Fernregeln::EmpfangsUrteil urteil) {
    using U = Fernregeln::EmpfangsUrteil;
    switch (urteil) {
        case U::Rueckschritt:
            return text(4724, "die Partie ginge zurück");
        case U::ZuVieleZuege:
            return text(4725, "mehr als ein neuer Zug");
        case U::NichtAmZug:
            return text(4726, "der Gegner ist nicht am Zug");
        case U::Abweichung:
            return text(4727, "die früheren Züge weichen von dieser Partie ab");
        default:
            return {};
    }
}

}  // namespace

void TFormFern::SpielZuruecksetzen() {
    SpielGUID = AnzahlEmpfangen = AnzahlGesendet = 0;
    AbgelehnteMails.clear();
    AdresseGegner.clear();
    SpielGestartet = IchHabeEingeladen = false;
}

void TFormFern::UebernahmePruefen(const VorDerUebernahme& vorher, int back, bool fehlerhaft) {
    m_zugBack = 0;
    m_zugFehlerhaft = false;
    m_zugEmpfaengerWeiss = IchHabeWeiss;
    const auto zuruecknehmen = [this, &vorher] {
        SpielGUID = vorher.SpielGUID;
        AnzahlEmpfangen = vorher.AnzahlEmpfangen;
        AdresseGegner = vorher.AdresseGegner;
        NameGegner = vorher.NameGegner;
        IchHabeWeiss = vorher.IchHabeWeiss;
        Ergebnisart = 0;
    };
    if (Ergebnisart == MailEinladung) {
        // An invitation opens a game only where none runs, and the replies go to one plain
        // address, never to a list that the sender text might hold.
        const QString adresse = Fernregeln::AdressTeil(AdresseGegner);
        if (vorher.SpielGUID != 0 || SpielGUID <= 0 || adresse.isEmpty()) {
            TraceEintrag("Fern.ThreadDone invitation passed over");
            zuruecknehmen();
            return;
        }
        AdresseGegner = adresse;
        NameGegner = Fernregeln::TextAusMail(NameGegner, NamensLaenge);
        AbgelehnteMails.clear();
        IchHabeEingeladen = false;
        SpielGestartet = false;
    } else if (Ergebnisart == MailAnnahme || Ergebnisart == MailAbsage) {
        NameGegner = Fernregeln::TextAusMail(NameGegner, NamensLaenge);
    } else if (Ergebnisart == MailZug) {
        // The colour was fixed when the game began; the mail's is only checked against it.
        m_zugEmpfaengerWeiss = IchHabeWeiss;
        IchHabeWeiss = vorher.IchHabeWeiss;
        m_zugBack = back;
        m_zugFehlerhaft = fehlerhaft;
    }
}

void TFormFern::ThreadDone(quint64 kennung) {
    if (m_geschlossen) {
        // A poll that ends while the window closes changes nothing and asks nothing.
        TraceEintrag("Fern.ThreadDone else Zweig");
        return;
    }
    const VorDerUebernahme vorher{SpielGUID, AnzahlEmpfangen, AdresseGegner, NameGegner, IchHabeWeiss};
    const bool unserer = AbrufUebernehmen(kennung);
    if (unserer) {
        UebernahmePruefen(vorher, uebernommenesErgebnis().back, uebernommenesErgebnis().malformed);
    }
    if (!Fehlertext.isEmpty()) {
        Timer_CheckEingang->stop();
        show_error(text(4610, "Keine POP Verbindung möglich!") + '\r' + Fehlertext);
        if (SpielLaeuft()) {
            Timer_CheckEingang->start();
        } else {
            PageControl1->setCurrentWidget(Tab_Einstellung);
        }
        AbrufVergessen();
        return;
    }
    if (!unserer) {
        TraceEintrag("Fern.ThreadDone else Zweig");
        return;
    }
    setPollIndicatorsChecked(false);
    Timer_CheckEingang->stop();
    NeuesSpielMelden(uebernommenesErgebnis().newGame);
    const QString guid = QString::number(SpielGUID);
    switch (Ergebnisart) {
        case MailEinladung: {
            TraceEintrag("Fern.ThreadDone NEUES_SPIEL " + guid);
            Warteschlange.leeren();
            SetzeMeldezeile(false, QString());
            const QString frage = text(4620, "Möchten Sie gegen") + ' ' + NameGegner + ' ' +
                                  text(4621, "spielen? Sie haben") + ' ' +
                                  (IchHabeWeiss ? text(9500, "Weiß") : text(9501, "Schwarz")) + '.';
            if (ZeigeMeldungsBox(BoxArt::Bestaetigung, BoxKnoepfe::JaNein, frage) == BoxAntwort::Ja) {
                MailEinreihen(acceptanceKey(MeinName), QString());
                StarteSpiel(text(4630, "Spiel gegen") + ' ' + NameGegner);
            } else {
                TraceEintrag("Fern.ThreadDone Abgelehnt " + guid);
                Lbl_NameGegner->setText(NameGegner);
                PageControl1->setCurrentWidget(Tab_Kontakt);
                ErstelleMail(refusalKey(MeinName), QString());
                SpielZuruecksetzen();
                BitBtn_Sende->setEnabled(false);
            }
            break;
        }
        case MailAnnahme:
            TraceEintrag("Fern.ThreadDone LET_PLAY GUID=" + guid);
            // Only the inviting side, before its game has begun, takes an acceptance.
            if (IchHabeEingeladen && !SpielGestartet) {
                StarteSpiel(NameGegner + ' ' + text(4640, "möchte auch spielen."));
            } else {
                TraceEintrag("Fern.ThreadDone acceptance passed over");
            }
            break;
        case MailAbsage:
            TraceEintrag("Fern.ThreadDone REFUSE " + guid);
            if (IchHabeEingeladen && !SpielGestartet) {
                SpielZuruecksetzen();
                // The contact page names the one who refused, not an earlier opponent.
                Lbl_NameGegner->setText(NameGegner);
                SetzeMeldezeile(false, NameGegner + ' ' + text(4650, "möchte jetzt nicht spielen"));
            } else {
                TraceEintrag("Fern.ThreadDone refusal passed over");
            }
            break;
        case MailSchluss: {
            TraceEintrag("Fern.ThreadDone CLOSE " + guid);
            SpielZuruecksetzen();
            BitBtn_Sende->setEnabled(false);
            const QString t = NameGegner + ' ' + text(4660, "hat die Verbindung abgebrochen.");
            MitteilungAnfuegen(true, t, QString());
            ZeigeMeldungsBox(BoxArt::Information, BoxKnoepfe::Ok, t);
            break;
        }
        case MailNachricht:
        case MailVorschlag:
            TraceEintrag(
                (Ergebnisart == MailNachricht ? "Fern.ThreadDone MESSAGE " : "Fern.ThreadDone PROPOSAL ") +
                guid);
            if (uebernommenesErgebnis().malformed) {
                // Never the text cut at its NUL byte.
                MailAbgelehnt();
                MailAblehnen(text(4728, "Mail abgelehnt: sie ist fehlerhaft (ein NUL-Byte im Text)"));
                break;
            }
            Fernregeln::EntferneZeilenende(EmpfangenerText);
            if (Ergebnisart == MailNachricht) {
                MitteilungAnfuegen(false, text(4670, "Nachricht von") + ' ' + NameGegner + ':',
                                   EmpfangenerText);
            } else {
                MitteilungAnfuegen(true, NameGegner + ": ", EmpfangenerText);
            }
            break;
        case MailZug:
            TraceEintrag("Fern.ThreadDone MOVE " + guid);
            if (ZugUebernehmen() == ZugUrteil::Spaeter) {
                SetzeMeldezeile(false,
                                text(4713, "Der Zug des Gegners wartet, bis die Analyse beendet ist."));
            }
            break;
        default:
            break;
    }
    AbrufVergessen();

    const bool einladung = subjectKind(Warteschlange.WarteBetreff1(), false) == MailEinladung;
    const bool gesendet = NaechsteMailSenden();
    if (gesendet && einladung) {
        IchHabeEingeladen = SpielLaeuft();
        SpielGestartet = false;
    }
    NachVersand(Fehlertext.isEmpty());
    if (Ergebnisart != 0 || gesendet) {
        SetzeIntervall(IchBinAmZug && SpielLaeuft() ? gv_cfg.POP_Intervall : 5000);
    }
    if (isVisible() && Fehlertext.isEmpty()) {
        Timer_CheckEingang->start();
    }
}

void TFormFern::NeuesSpielMelden(int neuesSpiel) {
    if (neuesSpiel == 0 || !SpielLaeuft() || neuesSpiel == m_neuesSpielGemeldet) {
        return;
    }
    m_neuesSpielGemeldet = neuesSpiel;
    TraceEintrag("Fern.ThreadDone new game of the opponent GUID=" + QString::number(neuesSpiel));
    const QString t =
        NameGegner + ' ' +
        text(4729, "hat ein neues Spiel begonnen. Schließen Sie diese Partie, dann kommt seine Einladung.");
    MitteilungAnfuegen(true, t, QString());
    SetzeMeldezeile(true, t);
    m_haupt->Meldung(true, false, t);
}

void TFormFern::StarteSpiel(const QString& ersterText) {
    SetzeMeldezeile(false, QString());
    Memo1->clear();
    Memo2->clear();
    PageControl1->setCurrentWidget(Tab_Mitteilung);
    SpielGestartet = true;
    gv_max_history = -1;
    gv_mensch_hat_weiss = IchHabeWeiss;
    m_haupt->PMenschAmZug = IchHabeWeiss;
    HalbzuegeEmpfang = 0;
    Spielbeginn = QDateTime::currentDateTime();
    if (FormBrett != nullptr) {
        FormBrett->PBrettMausAktiv = true;
    }
    Lbl_NameGegner->setText(NameGegner);
    m_haupt->StellungNeu(true);
    m_haupt->SpielInitialisieren();
    m_haupt->PartiekopfNeu(false);
    IchBinAmZug = m_haupt->PMenschAmZug;
    if (m_haupt->PMenschAmZug) {
        MitteilungAnfuegen(false, ersterText, text(4590, "Sie haben den ersten Zug."));
        m_haupt->PStartMenschBerechnung = 2;
    } else {
        MitteilungAnfuegen(false, ersterText, text(4600, "Bitte auf den Zug des Gegners warten."));
    }
    SchreibeSpielkopf();
    BitBtn_Sende->setEnabled(true);
}

void TFormFern::SchreibeSpielkopf() {
    QListWidget* protokoll = m_haupt->LB_Meldungen;
    protokoll->clear();
    protokoll->addItem(text(4000, "Fernschach über Mail"));
    protokoll->addItem(MeinName + ' ' + text(4570, "gegen") + ' ' + NameGegner);
    protokoll->addItem(text(4580, "Spielstart:") + ' ' + Spielbeginn.toString("dd.MM.yyyy hh:mm:ss"));
    protokoll->addItem(QString(45, '_'));
    protokoll->addItem(QString());
    protokoll->setCurrentRow(protokoll->count() - 1);
}

void TFormFern::MailAblehnen(const QString& meldung) {
    TraceEintrag("Fern.ThreadDone " + meldung);
    // The program's own line, not the opponent's.
    MitteilungAnfuegen(true, meldung, QString());
    MailEinreihen(messageKey(), meldung);
    show_error(meldung);
}

TFormFern::ZugUrteil TFormFern::ZugUebernehmen() {
    // A refusal: the mail is not counted but deleted by the next poll, so the opponent's real
    // mail with this Seq still comes in; the person is told why and so is the opponent, by a
    // message; the game stays as it was.
    const auto ablehnen = [this](const QString& grund) {
        MailAbgelehnt();
        MailAblehnen(text(4720, "Zug-Mail abgelehnt, die Partie bleibt, wie sie war:") + ' ' + grund);
        return ZugUrteil::Abgelehnt;
    };
    if (!SpielGestartet) {
        return ablehnen(text(4721, "noch keine Partie begonnen"));
    }
    if (m_zugEmpfaengerWeiss != IchHabeWeiss) {
        return ablehnen(text(4722, "die Farben passen nicht zu dieser Partie"));
    }
    if (m_zugFehlerhaft) {
        return ablehnen(text(4723, "die Mail ist fehlerhaft (ein NUL-Byte im Text)"));
    }
    // The game variables change only while no analysis runs. This reason passes: the mail
    // stays on the server and the next poll brings it again.
    if (m_haupt->analyseLaeuft() && !m_haupt->analyseBeenden("Fern.ThreadDone")) {
        TraceEintrag("Fern.ThreadDone move mail left for the next poll: the analysis has not ended");
        return ZugUrteil::Spaeter;
    }
    const QString zugtext = OhneKopf(EmpfangenerText);
    bool vollstaendig = false;
    int halbzuege = 0;
    const std::vector<Fernregeln::PartieZug> empfangen = ProbeNachspielen(zugtext, vollstaendig, halbzuege);
    if (!vollstaendig) {
        // The game goes on with the half-moves that could be replayed, when they continue it.
        show_error(text(4680, "Syntaxfehler Halbzug:") + ' ' + QString::number(halbzuege));
    }
    const Fernregeln::EmpfangsUrteil urteil = Fernregeln::PruefeEmpfangenePartie(
        Fernregeln::PartieZuege(gv_history, gv_max_history, gv_mensch_hat_weiss), empfangen, m_zugBack,
        IchHabeWeiss);
    if (urteil != Fernregeln::EmpfangsUrteil::Angenommen) {
        return ablehnen((vollstaendig ? QString()
                                      : text(4680, "Syntaxfehler Halbzug:") + ' ' +
                                            QString::number(halbzuege) + QStringLiteral(", ")) +
                        UrteilText(urteil));
    }

    ++AnzahlEmpfangen;
    if (m_zugBack >= 1) {
        MitteilungAnfuegen(true, backLine(NameGegner, m_zugBack), QString());
    }
    IchBinAmZug = true;
    TraceEintrag("Fern.ThreadDone IchBinAmZug");
    const QDateTime jetzt = QDateTime::currentDateTime();
    if (gv_zaehler_history > 0 && m_haupt->ZugStartzeit.isValid()) {
        m_haupt->ZeitComputer += m_haupt->ZugStartzeit.msecsTo(jetzt);
    }
    m_haupt->ZugStartzeit = jetzt;
    gv_max_history = -1;
    gv_mensch_hat_weiss = true;
    m_haupt->StellungNeu(true);
    QString ergebnisText;
    QString ergebnis;
    TTools::ZuegeNachspielen(zugtext, false, ergebnisText, ergebnis);
    if (!IchHabeWeiss) {
        m_haupt->Figurentausch();
    }
    if (FormBrett != nullptr) {
        FormBrett->FigurenSetzen();
    }
    SchreibeSpielkopf();
    m_haupt->ProtokollHistorie(false);
    if (gv_max_history >= 0) {
        const HistoryEintrag& letzter = gv_history[gv_max_history];
        MitteilungAnfuegen(true, NameGegner + ": ",
                           TTools::FeldName(letzter.Von) + '-' + TTools::FeldName(letzter.Nach));
        if (FormBrett != nullptr) {
            FormBrett->LetzterZugMarken(letzter.Von, letzter.Nach);
            if (m_haupt->MI_MarkiereLetztenZug->isChecked()) {
                FormBrett->LetzteZugMarkenZeigen();
            }
        }
    }
    HalbzuegeEmpfang = gv_zaehler_history;
    m_haupt->LB_Meldungen->setCurrentRow(m_haupt->LB_Meldungen->count() - 1);
    m_haupt->PStartMenschBerechnung = 2;
    return ZugUrteil::Angewandt;
}
