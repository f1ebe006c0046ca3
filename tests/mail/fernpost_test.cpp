#include <gtest/gtest.h>

#include "fernpost_probe.h"
#include "mail/mailformat.h"
#include "mail/mailnachricht.h"
#include "mailserver_fixture.h"
#include "model/spielstand.h"
#include "records/pgn_test_support.h"

namespace {

using mailtest::FernPostProbe;
using mailtest::SmtpTestServer;

class FernPostTest : public ::testing::Test {
protected:
    void SetUp() override {
        mailtest::kleineTextTabelle();
        gv_cfg = gt_cfg_type();
        gv_cfg.Sprache = "English";
        setMailTimeLimits({5, 10});
        pgn_test::frischesSpiel();
    }
    void TearDown() override {
        TFrmLgTexte::SetzeTexte({});
        gv_cfg = gt_cfg_type();
        setMailTimeLimits({});
        pgn_test::frischesSpiel();
    }

    void verbinde(FernPostProbe& p, const SmtpTestServer& s) {
        p.einstellungen.smtp.port = QString::number(s.port());
        p.AdresseGegner = "Bernd <bernd@example.net>";
    }
};

TEST_F(FernPostTest, InvitationGetsItsIdentityWhenItLeavesAndCarriesTheNote) {
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.laeuft());
    FernPostProbe p;
    verbinde(p, smtp);
    p.MailEinreihen(invitationKey("Anna", true), QString());
    EXPECT_EQ(p.SpielGUID, 0);
    EXPECT_EQ(p.timerIntervalle.last(), 100);

    ASSERT_TRUE(p.NaechsteMailSenden());
    ASSERT_GT(p.SpielGUID, 0);
    EXPECT_EQ(p.AnzahlGesendet, 0);  // only once the server has taken it
    ASSERT_TRUE(p.VersandAbwarten(20000));
    EXPECT_EQ(p.AnzahlGesendet, 1);
    EXPECT_EQ(p.AnzahlEmpfangen, 0);
    EXPECT_TRUE(p.MailOkStatus);
    EXPECT_EQ(p.meldezeile,
              (QStringList{"Mail queued.", "Sending mail ...", "!Please wait. Mail has been sent."}));
    ASSERT_EQ(smtp.mails().size(), 1);
    const EmpfangeneMail m = parseMail(smtp.mails()[0]);
    const QString betreff = mailSubject(invitationKey("Anna", true), p.SpielGUID, 0);
    EXPECT_EQ(m.betreff, betreff);
    EXPECT_TRUE(m.text.startsWith("This is a hangover 3.49 "));
    EXPECT_EQ(m.text.section('\r', -1), betreff);
    EXPECT_EQ(m.absenderAdresse, "anna@example.org");
    EXPECT_FALSE(p.NaechsteMailSenden());  // the queue is empty
}

TEST_F(FernPostTest, QueuedMailsLeaveInOrderOnePerPollAndNoneIsDropped) {
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.laeuft());
    FernPostProbe p;
    verbinde(p, smtp);
    p.SpielGUID = 99;
    p.AnzahlGesendet = 4;
    p.MailEinreihen(proposalKey(), "Proposal E2-E4");
    p.MailEinreihen(messageKey(), "eins");
    p.MailEinreihen(messageKey(), "zwei");
    EXPECT_EQ(p.Warteschlange.WarteBetreff1(), proposalKey());
    EXPECT_EQ(p.Warteschlange.WarteText2(), "eins");
    EXPECT_EQ(p.Warteschlange.anzahl(), 3);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(p.NaechsteMailSenden());
        // One mail at a time: the next waits while one leaves.
        EXPECT_FALSE(p.NaechsteMailSenden());
        ASSERT_TRUE(p.VersandAbwarten(20000));
        EXPECT_EQ(smtp.mails().size(), i + 1);
    }
    EXPECT_EQ(p.meldezeile.last(), "Mail sent.");
    const QStringList texte = {"Proposal E2-E4", "eins", "zwei"};
    for (int i = 0; i < 3; ++i) {
        const EmpfangeneMail m = parseMail(smtp.mails()[i]);
        EXPECT_EQ(m.text, texte[i]);
        int seq = -1;
        EXPECT_EQ(LeseGuidSeq(m.betreff, seq), 99);
        EXPECT_EQ(seq, 4 + i);
    }
    EXPECT_EQ(p.AnzahlGesendet, 7);
}

TEST_F(FernPostTest, MailWithoutOpponentIsDropped) {
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.laeuft());
    FernPostProbe p;
    verbinde(p, smtp);
    p.AdresseGegner.clear();
    p.MailEinreihen(messageKey(), "x");
    EXPECT_TRUE(p.NaechsteMailSenden());
    EXPECT_TRUE(smtp.mails().isEmpty());
    EXPECT_TRUE(p.Warteschlange.leer());
}

TEST_F(FernPostTest, FailedSendEndsTheGameAndBlocksFurtherMails) {
    FernPostProbe p;
    p.einstellungen.smtp.port = QString::number(mailtest::freePort());
    p.AdresseGegner = "bernd@example.net";
    p.SpielGUID = 5;
    p.AnzahlGesendet = 2;
    EXPECT_TRUE(p.ErstelleMail(messageKey(), "x"));
    ASSERT_TRUE(p.VersandAbwarten(20000));
    EXPECT_EQ(p.meldezeile.last(), "!Not possible to send mail!");
    EXPECT_TRUE(p.Fehlertext.startsWith("Not possible to send mail!\r"));
    EXPECT_GT(p.Fehlertext.size(), QString("Not possible to send mail!\r").size());
    EXPECT_EQ(p.fehlerboxen, QStringList{p.Fehlertext});
    EXPECT_EQ(p.einstellungsseite, 1);
    EXPECT_EQ(p.SpielGUID, 0);
    EXPECT_FALSE(p.MailOkStatus);
    EXPECT_EQ(p.AnzahlGesendet, 2);

    // With the error pending nothing goes out, even to a server that works.
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.laeuft());
    verbinde(p, smtp);
    p.SpielGUID = 5;
    EXPECT_FALSE(p.ErstelleMail(messageKey(), "y"));
    EXPECT_TRUE(smtp.mails().isEmpty());
    EXPECT_EQ(p.fehlerboxen.size(), 1);
    EXPECT_EQ(p.SpielGUID, 0);
}

TEST_F(FernPostTest, SettingsErrorsAndInjectionNeverSend) {
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.laeuft());
    struct Fall {
        const char* was;
        void (*aendern)(FernPostProbe&);
        const char* anfang;
    };
    const Fall faelle[] = {
        {"port not a number", [](FernPostProbe& p) { p.einstellungen.smtp.port = "25x"; },
         "No SMTP connection\r"},
        {"server with a path", [](FernPostProbe& p) { p.einstellungen.smtp.server = "a/b"; },
         "No SMTP connection\r"},
        {"CR LF in own name", [](FernPostProbe& p) { p.einstellungen.EditName = "Anna\r\nBcc: x@evil.org"; },
         "Not possible to send mail!\r"},
        {"CR LF in own name of the subject", [](FernPostProbe& p) { p.MeinName = "A\r\nBcc: x@evil.org"; },
         "Not possible to send mail!\r"},
        {"LF in the opponent", [](FernPostProbe& p) { p.AdresseGegner += "\nBcc: x@evil.org"; },
         "Not possible to send mail!\r"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        FernPostProbe p;
        verbinde(p, smtp);
        p.SpielGUID = 8;
        f.aendern(p);
        EXPECT_FALSE(p.ErstelleMail(refusalKey(p.MeinName), QString()));
        EXPECT_TRUE(p.Fehlertext.startsWith(f.anfang)) << p.Fehlertext.toStdString();
        EXPECT_EQ(p.SpielGUID, 0);
    }
    EXPECT_TRUE(smtp.mails().isEmpty());
}

TEST_F(FernPostTest, CopyListOnlyOnTheClosingMail) {
    SmtpTestServer smtp;
    ASSERT_TRUE(smtp.laeuft());
    FernPostProbe p;
    verbinde(p, smtp);
    p.SpielGUID = 3;
    p.einstellungen.Memo_CC = "club@example.com, Eva <eva@example.com>";
    ASSERT_TRUE(p.ErstelleMail(messageKey(), "hallo"));
    ASSERT_TRUE(p.VersandAbwarten(20000));
    p.LetztesPGN.clear();
    ASSERT_TRUE(p.ErstelleMail(closeKey(), p.LetztesPGN));
    ASSERT_TRUE(p.VersandAbwarten(20000));
    p.einstellungen.Memo_CC = "   ";
    ASSERT_TRUE(p.ErstelleMail(closeKey(), QString()));
    ASSERT_TRUE(p.VersandAbwarten(20000));
    const QList<QByteArray> u = smtp.umschlaege();
    ASSERT_EQ(u.size(), 3);
    EXPECT_EQ(u[0], "anna@example.org\nbernd@example.net");
    EXPECT_EQ(u[1], "anna@example.org\nbernd@example.net\nclub@example.com\neva@example.com");
    EXPECT_EQ(u[2], "anna@example.org\nbernd@example.net");
    // A closing mail of a side that sent no move carries the note.
    const EmpfangeneMail m = parseMail(smtp.mails()[1]);
    EXPECT_EQ(m.text.section('\r', -1), mailSubject(closeKey(), 3, 1));
}

TEST_F(FernPostTest, MoveMailWithBackCountAndMemoLines) {
    ASSERT_TRUE(pgn_test::spiele(pgn_test::kStart, true, {"e2e4", "e7e5", "g1f3"}));
    FernPostProbe p;
    p.IchHabeWeiss = true;
    p.HalbzuegeEmpfang = 4;  // two half-moves were taken back since the last received move
    gv_cfg.POP_IntervallVariabel = true;
    Partiekopf kopf;
    EXPECT_TRUE(p.SendeZug(kopf, true, false));
    EXPECT_EQ(p.memo, (QStringList{"Anna: Nr of moves back: 1 ", "Anna:  G1-F3", "White wins "}));
    EXPECT_EQ(p.Warteschlange.WarteBetreff1(), "TVR::Move::White::Back=1::");
    EXPECT_EQ(p.Warteschlange.WarteText1(), TTools::PgnText(kopf));
    EXPECT_EQ(p.LetztesPGN, TTools::PgnText(kopf));
    EXPECT_FALSE(p.IchBinAmZug);
    EXPECT_EQ(p.Intervall, 5000);
    EXPECT_EQ(p.indikator.last(), "/5");

    // Right after a received move: Back 0, no back line; stalemate named.
    p.memo.clear();
    p.HalbzuegeEmpfang = 2;
    gv_mensch_hat_weiss = false;
    p.SendeZug(kopf, true, true);
    EXPECT_EQ(p.memo.size(), 2);
    EXPECT_EQ(p.memo.last(), "stalemate, tie ");
    EXPECT_EQ(p.Warteschlange.WarteBetreff2(), "TVR::Move::Back=0::");
}

TEST_F(FernPostTest, IntervalFollowsTheVariableSetting) {
    FernPostProbe p;
    gv_cfg.POP_Intervall = 14500;
    gv_cfg.POP_IntervallVariabel = false;
    p.IntervallZaehler = 3;
    p.SetzeIntervall(5000);
    EXPECT_EQ(p.Intervall, 14500);
    EXPECT_EQ(p.Restzeit, 14500);
    EXPECT_EQ(p.IntervallZaehler, 0);
    EXPECT_EQ(p.timerIntervalle.last(), 14500);
    EXPECT_EQ(p.indikator.last(), "/14");  // 14.5 to the even neighbour
    gv_cfg.POP_IntervallVariabel = true;
    p.SetzeIntervall(8500);
    EXPECT_EQ(p.indikator.last(), "/8");
    p.SendeVorschlag("Proposal E2-E4");
    EXPECT_EQ(p.memo.last(), "Anna:  Proposal E2-E4");
    EXPECT_EQ(p.Warteschlange.WarteBetreff1(), proposalKey());
    EXPECT_EQ(p.Intervall, 5000);
}

}  // namespace
