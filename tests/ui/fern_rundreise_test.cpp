// Two copies of the game exchange a game by mail through real servers on loopback: the program's
// windows on one side, the mail routines without a window on the other, each with its own POP3
// mailbox, both sending through one SMTP server that the test delivers from.

#include "fern_fixture.h"
#include "mail/fernpost_probe.h"
#include "mail/thrempfangemail.h"
#include "records/pgn_test_support.h"
#include "ui/fernregeln.h"

namespace {

using namespace fern_test;

class FernRundreiseTest : public FernTest {
protected:
    void SetUp() override {
        FernTest::SetUp();
        ASSERT_TRUE(popBert.laeuft());
        bert.MeinName = "Bert";
        bert.einstellungen.EditName = "Bert";
        bert.einstellungen.EditDeineMailAdr = GegnerAdresse;
        bert.einstellungen.smtp = {"127.0.0.1", QString::number(smtp.port()), "", "", false, OhneTLS};
        bert.einstellungen.pop = {"127.0.0.1",
                                  QString::number(popBert.port()),
                                  mailtest::Pop3TestServer::kUser,
                                  *protectPassword(mailtest::Pop3TestServer::kPass),
                                  true,
                                  OhneTLS};
        bert.ErsterAbruf = false;
        bert.AdresseGegner = QStringLiteral("Anna <anna@heim.test>");
    }
    void TearDown() override {
        EXPECT_TRUE(TThrEmpfangeMail::alleBeendet(15000));
        FernTest::TearDown();
    }

    // Every mail the SMTP server took since the last delivery goes into its recipient's mailbox.
    void zustellen() {
        const QList<QByteArray> mails = smtp.mails();
        for (; zugestellt < mails.size(); ++zugestellt) {
            const QString an = umschlag(static_cast<int>(zugestellt)).section('\n', 1);
            (an.contains(GegnerAdresse) ? popBert : pop).legen(mails[zugestellt]);
        }
    }

    // One poll of Bert's mailbox, run to its end.
    void bertAbruf() {
        const qsizetype vorher = bert.fertigMeldungen.size();
        bert.Timer_CheckEingangTimer();
        QElapsedTimer uhr;
        uhr.start();
        while (bert.fertigMeldungen.size() == vorher && uhr.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_EQ(bert.fertigMeldungen.size(), vorher + 1);
        ASSERT_TRUE(bert.uebernommen.last());
        ASSERT_TRUE(bert.Fehlertext.isEmpty()) << bert.Fehlertext.toStdString();
    }

    // Bert's copy of the game: the moves so far, his last one included, played on the game
    // variables for the time of the send; Anna's game stays as it is.
    void bertZieht(const QStringList& zuege) {
        const Fernregeln::SpielSicherung sicherung;
        ASSERT_TRUE(pgn_test::spiele(pgn_test::kStart, true, zuege));
        Partiekopf kopf;
        kopf.NameWeiss = QStringLiteral("Bert");
        kopf.NameSchwarz = QStringLiteral("Anna");
        bert.HalbzuegeEmpfang = static_cast<int>(zuege.size()) - 1;
        ASSERT_TRUE(bert.SendeZug(kopf, false, false));
        ASSERT_TRUE(bert.NaechsteMailSenden());
        ASSERT_TRUE(bert.Fehlertext.isEmpty()) << bert.Fehlertext.toStdString();
    }

    // The game that Bert's copy reads from the move mail he took in.
    QStringList bertLiest() const {
        const Fernregeln::SpielSicherung sicherung;
        pgn_test::frischesSpiel();
        const QString text = bert.EmpfangenerText.mid(bert.EmpfangenerText.lastIndexOf(']') + 1);
        QString ergebnisText;
        QString ergebnis;
        EXPECT_TRUE(TTools::ZuegeNachspielen(text, false, ergebnisText, ergebnis));
        QStringList zuege;
        for (int i = 0; i <= gv_max_history; ++i) {
            zuege << spiel_test::uciZug(gv_history[i], true);
        }
        return zuege;
    }

    mailtest::Pop3TestServer popBert;
    mailtest::FernPostProbe bert;
    qsizetype zugestellt = 0;
};

TEST_F(FernRundreiseTest, TwoCopiesPlayAGameByMail) {
    oeffnen();

    // Bert invites and takes white; his invitation gets the game's identity as it leaves.
    bert.MailEinreihen(invitationKey("Bert", true), QString());
    ASSERT_TRUE(bert.NaechsteMailSenden());
    ASSERT_GT(bert.SpielGUID, 0);
    zustellen();

    abrufen();  // Anna is asked and accepts
    ASSERT_TRUE(fern->SpielGestartet);
    EXPECT_EQ(fern->SpielGUID, bert.SpielGUID);
    EXPECT_FALSE(fern->IchHabeWeiss);
    zustellen();
    bertAbruf();
    EXPECT_EQ(bert.Ergebnisart, MailAnnahme);
    EXPECT_EQ(bert.NameGegner, "Anna");

    bertZieht({"e2e4"});
    zustellen();
    abrufen();
    EXPECT_EQ(partie(), QStringList({"e2e4"}));
    EXPECT_TRUE(fern->IchBinAmZug);

    ziehe("e7e5");
    nichts();  // Anna's move leaves after the poll
    zustellen();
    bertAbruf();
    EXPECT_EQ(bert.Ergebnisart, MailZug);
    EXPECT_TRUE(bert.IchHabeWeiss);
    EXPECT_EQ(bertLiest(), QStringList({"e2e4", "e7e5"}));

    bertZieht({"e2e4", "e7e5", "g1f3"});
    zustellen();
    abrufen();
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5", "g1f3"}));
    EXPECT_EQ(fern->AnzahlEmpfangen, 3);
    EXPECT_EQ(fern->AnzahlGesendet, 2);
    protokollPasstZurHistorie();
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
    ASSERT_TRUE(urteil["legal"].toBool());
    stellungWieSchachJs(urteil);
    // Every mail was taken in and deleted from its mailbox.
    EXPECT_TRUE(pop.betreffe().isEmpty());
    EXPECT_TRUE(popBert.betreffe().isEmpty());
}

}  // namespace
