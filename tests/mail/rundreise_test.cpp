#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "fernpost_probe.h"
#include "mail/mailformat.h"
#include "mail/thrempfangemail.h"
#include "mailserver_fixture.h"
#include "model/passwort.h"
#include "model/programmwerte.h"
#include "records/pgn_test_support.h"

namespace {

using mailtest::FernPostProbe;
using mailtest::Pop3TestServer;
using mailtest::SmtpTestServer;

// A game mail composed by us leaves over SMTP (with TLS), reaches the opponent's POP3 mailbox
// (with TLS), is polled by the poll thread and reads back to the same game.
class MailRundreise : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TAVREL_KEY_HOME", schluessel.path().toLocal8Bit());
        mailtest::kleineTextTabelle();
        gv_cfg = gt_cfg_type();
        setMailTimeLimits({5, 10});
    }
    void TearDown() override {
        EXPECT_TRUE(TThrEmpfangeMail::alleBeendet(15000));
        pgn_test::frischesSpiel();
        TFrmLgTexte::SetzeTexte({});
        gv_cfg = gt_cfg_type();
        setMailTimeLimits({});
        qunsetenv("TAVREL_KEY_HOME");
    }
    QTemporaryDir schluessel;
};

TEST_F(MailRundreise, MoveMailReadsBackToTheSameGame) {
    mailtest::TrustScope vertrauen(mailtest::TestCa::shared().caPem());

    SmtpTestServer smtp(mailtest::SmtpArt::StartTls, "anna", "pw of anna");
    Pop3TestServer pop(true);
    ASSERT_TRUE(smtp.laeuft());
    ASSERT_TRUE(pop.laeuft());

    // Anna has white and has just made her third move.
    ASSERT_TRUE(pgn_test::spiele(pgn_test::kStart, true, {"e2e4", "c7c5", "g1f3", "d7d6", "f1b5"}));
    const std::vector<std::pair<int, int>> zuege = pgn_test::zuegeDerHistorie();
    Partiekopf kopf;
    kopf.NameWeiss = "Anna";
    kopf.NameSchwarz = QString::fromUtf8("Bernd Müller");
    FernPostProbe anna;
    anna.einstellungen.smtp = {"localhost", QString::number(smtp.port()),
                               "anna",      *protectPassword("pw of anna"),
                               true,        ErforderlichTLS};
    anna.AdresseGegner = "Bernd <bob@example.org>";
    anna.SpielGUID = 123456789;
    anna.AnzahlGesendet = 2;
    anna.IchHabeWeiss = true;
    anna.HalbzuegeEmpfang = 4;
    anna.SendeZug(kopf, false, false);
    ASSERT_TRUE(anna.NaechsteMailSenden());
    ASSERT_TRUE(anna.VersandAbwarten(20000));
    ASSERT_TRUE(anna.Fehlertext.isEmpty()) << anna.Fehlertext.toStdString();
    ASSERT_EQ(smtp.mails().size(), 1);
    EXPECT_EQ(anna.AnzahlGesendet, 3);

    // The mail as the server took it goes into Bernd's mailbox, behind a mail of another game.
    pop.legen(smtp.mails()[0]);
    const QString fremd = mailSubject(moveKey(0, true), 5, 2);
    pop.legen("From: Anna <anna@example.org>\r\nSubject: " + fremd.toUtf8() + "\r\n\r\nx\r\n");
    FernPostProbe bernd;
    bernd.einstellungen.pop = {"localhost",
                               QString::number(pop.port()),
                               Pop3TestServer::kUser,
                               *protectPassword(Pop3TestServer::kPass),
                               true,
                               ErforderlichTLS};
    bernd.ErsterAbruf = false;
    bernd.SpielGUID = 123456789;
    bernd.AnzahlEmpfangen = 2;
    bernd.AdresseGegner = "Anna <ANNA@example.org>";
    bernd.Timer_CheckEingangTimer();
    QElapsedTimer uhr;
    uhr.start();
    while (bernd.fertigMeldungen.isEmpty() && uhr.elapsed() < 15000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(bernd.uebernommen, QList<bool>{true});
    ASSERT_TRUE(bernd.Fehlertext.isEmpty()) << bernd.Fehlertext.toStdString();
    EXPECT_EQ(bernd.Ergebnisart, MailZug);
    EXPECT_EQ(bernd.AnzahlEmpfangen, 3);
    EXPECT_FALSE(bernd.IchHabeWeiss);
    EXPECT_EQ(bernd.EmpfangenerText, anna.LetztesPGN);
    // The move stays on the server until Bernd's side has dealt with it.
    EXPECT_EQ(pop.betreffe(), (QStringList{mailSubject(moveKey(0, true), 123456789, 2), fremd}));

    // Bernd's side replays the movetext from the start position.
    QString text = bernd.EmpfangenerText;
    text = text.mid(text.lastIndexOf(u']') + 1);
    pgn_test::frischesSpiel();
    QString ergebnisText;
    QString ergebnis;
    ASSERT_TRUE(TTools::ZuegeNachspielen(text, false, ergebnisText, ergebnis));
    EXPECT_EQ(pgn_test::zuegeDerHistorie(), zuege);
}

// Invitations with names that a mail reader could take for encoded words or for the subject's
// own fields travel over the real servers and come back with the name, the identity, the Seq
// and the colour as sent.
TEST_F(MailRundreise, NamesComeBackUnchangedThroughTheServers) {
    SmtpTestServer smtp;
    Pop3TestServer pop;
    ASSERT_TRUE(smtp.laeuft());
    ASSERT_TRUE(pop.laeuft());
    const char* const namen[] = {"=?utf-8?q?X?=", "=?a?q?b?=", "Seq=7",       "White",
                                 "Jörg",          "Ελένη",     "Let us play:"};
    int n = 0;
    for (const char* roh : namen) {
        const QString name = QString::fromUtf8(roh);
        SCOPED_TRACE(roh);
        for (const bool weiss : {false, true}) {
            FernPostProbe anna;
            anna.einstellungen.smtp.port = QString::number(smtp.port());
            anna.AdresseGegner = "Bernd <bob@example.org>";
            anna.MailEinreihen(invitationKey(name, weiss), QString());
            ASSERT_TRUE(anna.NaechsteMailSenden());
            ASSERT_TRUE(anna.VersandAbwarten(20000));
            ASSERT_TRUE(anna.Fehlertext.isEmpty()) << anna.Fehlertext.toStdString();
            ASSERT_EQ(smtp.mails().size(), ++n);

            pop.legen(smtp.mails().last());
            AbrufAuftrag a;
            a.konto = {"127.0.0.1",
                       QString::number(pop.port()),
                       Pop3TestServer::kUser,
                       *protectPassword(Pop3TestServer::kPass),
                       true,
                       OhneTLS};
            AbrufErgebnis r;
            const std::atomic<bool> nein{false};
            MailsAbrufen(a, r, nein, nein);
            ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
            EXPECT_EQ(r.kind, MailEinladung);
            EXPECT_EQ(r.identity, anna.SpielGUID);
            EXPECT_TRUE(r.nameRead);
            EXPECT_EQ(r.name, name);
            EXPECT_EQ(r.white, !weiss);
            EXPECT_EQ(pop.betreffe(), QStringList());
        }
    }
}

}  // namespace
