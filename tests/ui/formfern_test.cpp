// The correspondence window: opening and closing it over the main window, the settings with
// their protected passwords, the contact page, the queue, failed sends and the window's rules.

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTcpServer>
#include <QTimer>

#include "fern_fixture.h"
#include "model/meldung.h"
#include "model/passwort.h"
#include "model/texte.h"
#include "ui/correspondence/fernregeln.h"
#include "ui/mainwindow/anzeigeregeln.h"

namespace {

using namespace fern_test;

QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class FormFernTest : public FernTest {
protected:
    QString konfigDatei() const { return configFilePath(); }
    // A comment line that survives only while the file is not written anew.
    void markiereKonfig() {
        QFile f(konfigDatei());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(";marker\r\n");
    }
    bool konfigUnveraendert() const { return dateiInhalt(konfigDatei()).contains(";marker"); }
    void schliessen() {
        fern->close();
        fern = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(FormFernTest, OpeningTurnsToCorrespondencePlayAndClosingWithoutChangesWritesNothing) {
    markiereKonfig();
    oeffnen();
    EXPECT_EQ(haupt->PspieltGegen, Spielmodus::Fernschach);
    EXPECT_FALSE(haupt->MI_Fernschach->isEnabled());
    EXPECT_FALSE(haupt->MI_MenschUCI->isEnabled());
    EXPECT_FALSE(brett->PBrettMausAktiv);
    EXPECT_EQ(fern->PageControl1->currentWidget(), fern->Tab_Kontakt);
    EXPECT_TRUE(fern->Fehlertext.isEmpty());
    EXPECT_EQ(fern->windowTitle(), "Fernschach über Mail: Anna");
    EXPECT_EQ(fern->Edit_MailGegner->text(), GegnerAdresse);
    EXPECT_FALSE(fern->BitBtn_Sende->isEnabled());
    EXPECT_EQ(fern->CB_SSL_SMTP->itemText(0), "no ohne Verschlüsselg.(Port 25?)");
    fern->setGeometry(QRect(QPoint(gv_cfg.Fenster4_X, gv_cfg.Fenster4_Y), fern->size()));

    schliessen();
    EXPECT_TRUE(haupt->PFormFern.isNull());
    EXPECT_EQ(OffenesFernfenster(), nullptr);
    EXPECT_EQ(haupt->PspieltGegen, 0);
    EXPECT_TRUE(haupt->MI_Fernschach->isEnabled());
    EXPECT_TRUE(brett->PBrettMausAktiv);
    EXPECT_TRUE(konfigUnveraendert());
    EXPECT_TRUE(gesendet().empty());
}

TEST_F(FormFernTest, CloseButtonsSpeakTheLanguageOfTheTextTable) {
    oeffnen();
    for (const auto& [name, ende] :
         {std::pair{"German", "Ende"}, {"English", "Close"}, {"French", "Fermer"}}) {
        gv_cfg.Sprache = name;
        ASSERT_TRUE(TFrmLgTexte::LadeTexte());
        fern->SpracheSetzen();
        for (const QPushButton* knopf :
             {fern->BitBtn_MitteilungEnde, fern->BitBtn_EinstellungAbbruch, fern->BitBtn_KontaktAbbruch}) {
            EXPECT_EQ(knopf->text(), ende) << name;
        }
    }
}

TEST_F(FormFernTest, FaultySettingsKeepTheSettingsPageUntilConfirmed) {
    gv_cfg.MailOk = false;
    ASSERT_TRUE(TTools::KonfigSchreiben());
    oeffnen();
    EXPECT_EQ(fern->Fehlertext, "Einstellungen fehlerhaft");
    EXPECT_FALSE(fern->Timer_CheckEingang->isActive());
    EXPECT_EQ(fern->PageControl1->currentWidget(), fern->Tab_Einstellung);
    fern->PageControl1->setCurrentWidget(fern->Tab_Kontakt);
    EXPECT_EQ(fern->PageControl1->currentWidget(), fern->Tab_Einstellung);

    fern->BitBtn_FertigClick();
    EXPECT_TRUE(fern->Fehlertext.isEmpty());
    EXPECT_EQ(fern->PageControl1->currentWidget(), fern->Tab_Kontakt);
    EXPECT_TRUE(fern->Timer_CheckEingang->isActive());
    EXPECT_EQ(fern->Timer_CheckEingang->interval(), 500);
}

TEST_F(FormFernTest, SettingsAreStoredWithProtectedPasswordsAndComeBack) {
    oeffnen();
    fern->EditSMTP_Pass->setText("Geheim-SMTP");
    fern->EditPOP_Pass->setText("Geheim-POP");
    fern->Edit_Interval->setText("2");
    fern->EditSMTP_Port->setText("587");
    fern->CB_SSL_SMTP->setCurrentIndex(2);
    fern->BitBtn_FertigClick();
    EXPECT_EQ(gv_cfg.POP_Intervall, 5000);
    EXPECT_EQ(fern->Edit_Interval->text(), "5");
    EXPECT_EQ(gv_cfg.SMTP_Port, 587);
    EXPECT_EQ(gv_cfg.SMTP_Verschluesselung, 2);
    EXPECT_TRUE(isProtectedPasswordForm(gv_cfg.SMTP_Pass));
    EXPECT_TRUE(isProtectedPasswordForm(gv_cfg.POP_Pass));
    const QByteArray datei = dateiInhalt(configFilePath());
    EXPECT_FALSE(datei.contains("Geheim"));
    EXPECT_TRUE(QRegularExpression("SMTP port *: 587\r\n").match(QString::fromLatin1(datei)).hasMatch());
    EXPECT_TRUE(TraceLog::instanz().kopie().filter("Geheim").isEmpty());
    EXPECT_TRUE(box.texte.filter("Geheim").isEmpty());

    schliessen();
    gv_cfg = gt_cfg_type{};
    ASSERT_TRUE(TTools::KonfigLesen());
    haupt->MI_FernschachClick();
    fern = OffenesFernfenster();
    ASSERT_NE(fern, nullptr);
    EXPECT_EQ(fern->EditSMTP_Pass->text(), "Geheim-SMTP");
    EXPECT_EQ(fern->EditPOP_Pass->text(), "Geheim-POP");
    EXPECT_EQ(fern->EditSMTP_Pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(fern->EditPOP_Pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(fern->CB_SSL_SMTP->currentIndex(), 2);
}

TEST_F(FormFernTest, AnUnreadablePortRefusesTheSettingsAndWritesNothing) {
    markiereKonfig();
    oeffnen();
    const gt_cfg_type vorher = gv_cfg;
    for (const char* port : {"25x", "", "70000", "-1"}) {
        SCOPED_TRACE(port);
        fern->EditPOP_Port->setText(port);
        const int boxen = static_cast<int>(box.texte.size());
        fern->BitBtn_FertigClick();
        EXPECT_EQ(static_cast<int>(box.texte.size()), boxen + 1);
        EXPECT_EQ(gv_cfg, vorher);
        EXPECT_TRUE(konfigUnveraendert());
    }
}

TEST_F(FormFernTest, TheOwnAddressIsNoOpponent) {
    oeffnen();
    for (const char* eigene : {" ANNA@heim.test ", "Anna", "anna "}) {
        SCOPED_TRACE(eigene);
        fern->Edit_MailGegner->setText(eigene);
        fern->BitBtn_KontaktFertigClick();
        EXPECT_EQ(fern->EditMeldungK->text(), "Hier bitte nicht die eigene Mail eingeben!");
        EXPECT_EQ(fern->Edit_MailGegner->text(), GegnerAdresse);
        EXPECT_TRUE(fern->Warteschlange.WarteBetreff1().isEmpty());
    }
}

TEST_F(FormFernTest, MessagesAreQueuedInOrderAndNoneIsDropped) {
    oeffnen();
    eingeladen(true);
    ASSERT_EQ(gesendet().size(), 1u);  // the acceptance
    for (const char* t : {"eins", "zwei", "drei", "vier"}) {
        fern->Memo1->setPlainText(t);
        fern->BitBtn_SendeClick();
        EXPECT_TRUE(fern->Memo1->toPlainText().isEmpty());
    }
    for (int i = 0; i < 4; ++i) {
        nichts();
    }
    const std::vector<EmpfangeneMail> mails = gesendet();
    ASSERT_EQ(mails.size(), 5u);
    const char* erwartet[] = {"eins", "zwei", "drei", "vier"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mails[i + 1].text, erwartet[i]);
        EXPECT_EQ(mails[i + 1].betreff, "TVR::Message::GUID=4711::Seq=" + QString::number(i + 1) + "::");
    }
    EXPECT_TRUE(memo().filter("Nachricht an Bert:").size() == 4);
}

TEST_F(FormFernTest, AFailedSendEndsTheGameOnThisSideAndStopsPolling) {
    oeffnen();
    eingeladen(true);
    fern->Memo1->setPlainText("hallo");
    fern->BitBtn_SendeClick();
    sendenScheitert();
    nichts();
    EXPECT_EQ(fern->SpielGUID, 0);
    EXPECT_FALSE(fern->MailOkStatus);
    EXPECT_TRUE(fern->Fehlertext.startsWith("Mail konnte nicht gesendet werden!\r"))
        << fern->Fehlertext.toStdString();
    EXPECT_EQ(box.texte.last(), fern->Fehlertext);
    EXPECT_EQ(fern->PageControl1->currentWidget(), fern->Tab_Einstellung);
    EXPECT_FALSE(fern->Timer_CheckEingang->isActive());
    // Nothing more leaves while the error is pending.
    fern->EditSMTP_Port->setText(QString::number(smtp.port()));
    const size_t vorher = gesendet().size();
    EXPECT_FALSE(fern->ErstelleMail("TVR::Message::", "x"));
    EXPECT_EQ(gesendet().size(), vorher);
}

// A server that takes the connection and never says a word.
class StummerServer {
public:
    StummerServer() { EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0)); }
    QString port() const { return QString::number(server_.serverPort()); }

private:
    QTcpServer server_;
};

// Counts the ticks of a 50 ms timer: window messages are processed while it grows.
class Taktzaehler {
public:
    Taktzaehler() {
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++takte; });
        timer_.start(50);
    }
    int takte = 0;

private:
    QTimer timer_;
};

TEST_F(FormFernTest, ASendToASilentServerLeavesTheWindowResponsiveAndEndsWithTheFailure) {
    StummerServer stumm;
    setMailTimeLimits({2, 3});  // the send gives up after 5 s
    oeffnen();
    eingeladen(true);
    const int gesendetVorher = fern->AnzahlGesendet;
    fern->EditSMTP_Port->setText(stumm.port());
    fern->Memo1->setPlainText("hallo");
    fern->BitBtn_SendeClick();
    EXPECT_EQ(fern->EditMeldungK->text(), "Mail wartet auf den Versand.");

    // The poll completes and the mail starts to leave; the handler does not wait for it.
    QElapsedTimer uhr;
    uhr.start();
    fern->Timer_CheckEingangTimer();
    while (fern->abrufLaeuft() && uhr.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_FALSE(fern->abrufLaeuft());
    ASSERT_TRUE(fern->versandLaeuft());
    EXPECT_EQ(fern->EditMeldungK->text(), "Mail wird gesendet ...");
    // No poll starts while the mail leaves.
    fern->Timer_CheckEingangTimer();
    EXPECT_FALSE(fern->abrufLaeuft());

    const Taktzaehler zaehler;
    while (fern->versandLaeuft() && uhr.elapsed() < 30000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    EXPECT_FALSE(fern->versandLaeuft());
    EXPECT_GT(zaehler.takte, 10);
    EXPECT_LT(uhr.elapsed(), TFormFernPost::versandFrist() + 5000);
    EXPECT_EQ(fern->EditMeldungK->text(), "Mail konnte nicht gesendet werden!");
    EXPECT_TRUE(box.texte.last().startsWith("Mail konnte nicht gesendet werden!\r"));
    EXPECT_EQ(fern->AnzahlGesendet, gesendetVorher);
    EXPECT_EQ(fern->SpielGUID, 0);
    EXPECT_FALSE(fern->BitBtn_Sende->isEnabled());
}

TEST_F(FormFernTest, QuitWithTheWindowOpenEndsWithinTheSendsLimit) {
    StummerServer stumm;
    setMailTimeLimits({2, 3});
    oeffnen();
    eingeladen(true);
    fern->EditSMTP_Port->setText(stumm.port());
    const Taktzaehler zaehler;
    const int boxen = static_cast<int>(box.texte.size());
    QElapsedTimer uhr;
    uhr.start();
    haupt->MI_BeendenClick();
    const qint64 dauer = uhr.elapsed();
    fern = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(haupt->PFormFern.isNull());
    EXPECT_LT(dauer, TFormFern::AusstiegsFrist + 1000);
    EXPECT_GT(zaehler.takte, 5);  // the closing mail did not stop the window messages
    // No box holds up the exit; the trace tells that the closing mail was given up.
    EXPECT_EQ(static_cast<int>(box.texte.size()), boxen) << box.texte.last().toStdString();
    EXPECT_FALSE(TraceLog::instanz().kopie().filter("given up").isEmpty());
}

TEST_F(FormFernTest, AFailedPollShowsTheErrorAndStopsPollingUntilTheSettingsAreConfirmed) {
    oeffnen();
    fern->EditPOP_Pass->setText("falsches Passwort");
    abrufen();
    EXPECT_FALSE(fern->Fehlertext.isEmpty());
    EXPECT_FALSE(fern->MailOkStatus);
    ASSERT_FALSE(box.texte.isEmpty());
    EXPECT_TRUE(box.texte.last().startsWith("Keine POP Verbindung möglich!\r"))
        << box.texte.last().toStdString();
    EXPECT_TRUE(box.texte.filter("falsches").isEmpty());
    EXPECT_EQ(fern->PageControl1->currentWidget(), fern->Tab_Einstellung);
    EXPECT_FALSE(fern->Timer_CheckEingang->isActive());
    fern->Timer_CheckEingangTimer();
    EXPECT_FALSE(fern->abrufLaeuft());

    fern->EditPOP_Pass->setText(mailtest::Pop3TestServer::kPass);
    fern->BitBtn_FertigClick();
    EXPECT_TRUE(fern->Fehlertext.isEmpty());
    EXPECT_TRUE(fern->Timer_CheckEingang->isActive());
    fern->Timer_CheckEingang->stop();
    nichts();
    EXPECT_TRUE(fern->Fehlertext.isEmpty());
}

TEST_F(FormFernTest, TheProposalForTheLocalPlayerGoesToTheOpponent) {
    oeffnen();
    haupt->MI_Vorschlag->setChecked(true);
    eingeladen(true);
    zugMail("1. e4 *");
    for (int i = 0; i < 40 && fern->Warteschlange.leer(); ++i) {
        takt();
    }
    ASSERT_FALSE(fern->Warteschlange.leer());
    EXPECT_EQ(fern->Warteschlange.WarteBetreff1(), "TVR::Proposal::");
    EXPECT_TRUE(fern->Warteschlange.WarteText1().startsWith("Vorschlag "))
        << fern->Warteschlange.WarteText1().toStdString();
    EXPECT_TRUE(memo().last().contains(fern->Warteschlange.WarteText1()));
}

TEST_F(FormFernTest, ClosingDuringTheGameSendsTheLastGameAndTakesBackTheUnansweredMove) {
    oeffnen();
    eingeladen(true);
    fern->Memo_CC->setPlainText("kibitz@club.test");
    zugMail("1. e4 *");
    ziehe("e7e5");
    nichts();
    const QString letzte = fern->LetztesPGN;
    ASSERT_TRUE(letzte.contains("1. e4 e5"));
    schliessen();
    const std::vector<EmpfangeneMail> mails = gesendet();
    ASSERT_EQ(mails.size(), 3u);  // acceptance, move, close
    EXPECT_EQ(mails[2].betreff, "TVR::Close::GUID=4711::Seq=2::");
    EXPECT_EQ(mails[2].text, letzte);
    EXPECT_EQ(umschlag(2), QString(EigeneAdresse) + '\n' + GegnerAdresse + "\nkibitz@club.test");
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_EQ(gv_cfg.MailCC, "kibitz@club.test");
    EXPECT_EQ(gv_cfg.MailNameGegner, "Bert");
}

TEST_F(FormFernTest, ClosingWhileThePersonIsToMoveTakesNothingBack) {
    oeffnen();
    eingeladen(true);
    zugMail("1. e4 *");
    ASSERT_TRUE(warteAufZug());
    schliessen();
    EXPECT_EQ(gv_zaehler_history, 1);
    EXPECT_TRUE(gesendet().back().betreff.startsWith("TVR::Close::"));
    EXPECT_EQ(umschlag(static_cast<int>(gesendet().size()) - 1),
              QString(EigeneAdresse) + '\n' + GegnerAdresse);
}

TEST_F(FormFernTest, TheIntervalFollowsTheVariableSetting) {
    gv_cfg.POP_Intervall = 60000;
    gv_cfg.POP_IntervallVariabel = false;
    oeffnen();
    fern->SetzeIntervall(5000);
    EXPECT_EQ(fern->Intervall, 60000);
    EXPECT_EQ(fern->RadioB_EmpfangeM->text(), "/60");
    gv_cfg.POP_IntervallVariabel = true;
    fern->SetzeIntervall(5000);
    EXPECT_EQ(fern->Intervall, 5000);
    EXPECT_EQ(fern->RadioB_EmpfangeK->text(), "/5");
    fern->Timer_CountdownTimer();
    EXPECT_EQ(fern->LabelCountdownM->text(), "5");
    EXPECT_EQ(fern->Restzeit, 4000);
}

TEST(Fernregeln, OwnNameInMails) {
    struct Fall {
        const char *spieler, *mail, *smtp, *erwartet;
    };
    const Fall faelle[] = {
        {"Anna", "Zoe", "zoe", "Anna"},
        {"Mensch", "Mailname-lang", "x", "Mailname-l"},
        {"Mensch", "Zo", "smtpuser", "smtpuser"},
        {"Mensch", "Zo", "ab", "Mensch"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Fernregeln::MeinName(f.spieler, "Mensch", f.mail, f.smtp), f.erwartet) << f.mail;
    }
}

TEST(Fernregeln, IntervalLineEndsAndAddresses) {
    bool ok = false;
    EXPECT_EQ(Fernregeln::IntervallMs("2", ok), 5000);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Fernregeln::IntervallMs("120", ok), 120000);
    Fernregeln::IntervallMs("1a", ok);
    EXPECT_FALSE(ok);
    Fernregeln::IntervallMs("", ok);
    EXPECT_FALSE(ok);

    const std::pair<const char*, const char*> enden[] = {
        {"abc\r\n", "abc"}, {"\n", ""}, {"a\n\n\n", "a\n"}, {"", ""}, {"a\rb", "a\rb"}};
    for (const auto& [ein, aus] : enden) {
        QString t = ein;
        Fernregeln::EntferneZeilenende(t);
        EXPECT_EQ(t, aus);
    }

    EXPECT_EQ(Fernregeln::AdressTeil("Bert <bert@fern.test>"), "bert@fern.test");
    EXPECT_EQ(Fernregeln::AdressTeil(" bert@fern.test "), "bert@fern.test");
    EXPECT_EQ(Fernregeln::AdressTeil("Bert <bert@fern.test>, x@y.z"), "bert@fern.test");
    EXPECT_EQ(Fernregeln::AdressTeil("no address"), "");
    EXPECT_TRUE(Fernregeln::IstEigeneAdresse(" Anna@Heim.test", "anna", "anna@heim.test"));
    EXPECT_FALSE(Fernregeln::IstEigeneAdresse("bert@fern.test", "anna", "anna@heim.test"));
    EXPECT_EQ(Fernregeln::TextAusMail(QString::fromUtf8("a;b\tc\u20acd"), 10),
              QString::fromUtf8("abc\u20acd"));
    EXPECT_EQ(Fernregeln::TextFuerKonfig(QString::fromUtf8("c\u20acd\u00e9")),
              QString::fromUtf8("c?d\u00e9"));
}

TEST(Fernregeln, AReceivedGameMustContinueTheGameHere) {
    using Fernregeln::EmpfangsUrteil;
    using Z = Fernregeln::PartieZug;
    const Z e4{85, 65, 0}, e5{35, 55, 0}, nf3{97, 76, 0}, nc6{22, 43, 0}, bc4{96, 63, 0};
    struct Fall {
        const char* name;
        std::vector<Z> hier, empfangen;
        int back;
        bool ichWeiss;
        EmpfangsUrteil urteil;
    };
    const Fall faelle[] = {
        {"first move to black", {}, {e4}, 0, false, EmpfangsUrteil::Angenommen},
        {"first move to white", {}, {e4}, 0, true, EmpfangsUrteil::NichtAmZug},
        {"next move", {e4, e5}, {e4, e5, nf3}, 0, false, EmpfangsUrteil::Angenommen},
        {"same game", {e4, e5}, {e4, e5}, 0, false, EmpfangsUrteil::Rueckschritt},
        {"older game", {e4, e5}, {e4}, 0, false, EmpfangsUrteil::Rueckschritt},
        {"two moves", {e4, e5}, {e4, e5, nf3, nc6}, 0, false, EmpfangsUrteil::ZuVieleZuege},
        {"other start", {e4, e5}, {e4, nc6, nf3}, 0, false, EmpfangsUrteil::Abweichung},
        {"another game as long", {e4, e5}, {nf3, nc6}, 0, false, EmpfangsUrteil::Abweichung},
        {"another shorter game", {e4, e5}, {nf3}, 0, false, EmpfangsUrteil::Abweichung},
        {"another longer game", {e4, e5}, {nf3, nc6, e4, e5}, 0, false, EmpfangsUrteil::Abweichung},
        {"pair back", {e4, e5, nf3, nc6}, {e4, e5, bc4}, 1, false, EmpfangsUrteil::Angenommen},
        {"too far back", {e4}, {e4}, 1, false, EmpfangsUrteil::Rueckschritt},
        {"negative back", {e4, e5}, {e4, e5, nf3}, -1, false, EmpfangsUrteil::Rueckschritt},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Fernregeln::PruefeEmpfangenePartie(f.hier, f.empfangen, f.back, f.ichWeiss), f.urteil)
            << f.name;
    }
}

}  // namespace
