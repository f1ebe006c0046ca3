// Two copies of the game exchange a game by mail through real servers on loopback: the program's
// windows on one side, the mail routines without a window on the other, each with its own POP3
// mailbox, both sending through one SMTP server that the test delivers from.

#include "engine/thr_analyse.h"
#include "fern_fixture.h"
#include "mail/fernpost_probe.h"
#include "mail/thrempfangemail.h"
#include "model/texte.h"
#include "records/pgn_test_support.h"
#include "ui/correspondence/fernregeln.h"

namespace {

using namespace fern_test;

// An analysis of the main window that does not end on a stop request until the test lets it.
class FesteAnalyse : public TThrAnalyse {
public:
    using TThrAnalyse::TThrAnalyse;
    static inline std::atomic<bool> freigegeben{false};

protected:
    void Analysiere(AnalyseErgebnis& ergebnis) override {
        for (int i = 0; i < 6000 && !freigegeben; ++i) {
            QThread::msleep(5);
        }
        if (!Terminated()) {
            TThrAnalyse::Analysiere(ergebnis);
        }
    }
};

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
        ASSERT_TRUE(bert.VersandAbwarten(20000));
        ASSERT_TRUE(bert.VersandAbwarten(20000));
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
    ASSERT_TRUE(bert.VersandAbwarten(20000));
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

    // Anna's copy still runs an analysis that does not end at once when Bert's next move
    // arrives: the mail waits on the server and comes with the next poll.
    ziehe("b8c6");
    nichts();
    zustellen();
    bertAbruf();
    EXPECT_EQ(bertLiest(), QStringList({"e2e4", "e7e5", "g1f3", "b8c6"}));
    FesteAnalyse::freigegeben = false;
    haupt->AnalyseFabrik = [](const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger, QObject* f) {
        return new FesteAnalyse(auftrag, empfaenger, f);
    };
    haupt->PMenschAmZug = true;
    haupt->Vorschlag_berechnen(0);
    haupt->PMenschAmZug = false;
    ASSERT_TRUE(haupt->analyseLaeuft());
    bertZieht({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    zustellen();
    abrufen();
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5", "g1f3", "b8c6"}));
    EXPECT_EQ(fern->AnzahlEmpfangen, 3);
    EXPECT_FALSE(fern->IchBinAmZug);
    EXPECT_EQ(pop.betreffe().size(), 1);
    EXPECT_EQ(fern->EditMeldungK->text(), "Der Zug des Gegners wartet, bis die Analyse beendet ist.");
    FesteAnalyse::freigegeben = true;
    ASSERT_TRUE(haupt->AnalyseEndeAbwarten(20000));
    QCoreApplication::processEvents();
    abrufen();
    EXPECT_EQ(partie(), QStringList({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"}));
    EXPECT_EQ(fern->AnzahlEmpfangen, 4);
    EXPECT_TRUE(fern->IchBinAmZug);

    protokollPasstZurHistorie();
    const QJsonObject urteil = spiel_test::schachJsPruefung(partieZuege());
    ASSERT_TRUE(urteil["legal"].toBool());
    stellungWieSchachJs(urteil);
    // Every mail was taken in; the next poll of each side deletes the last move it took.
    nichts();
    bertAbruf();
    EXPECT_TRUE(pop.betreffe().isEmpty()) << pop.betreffe().join('|').toStdString();
    EXPECT_TRUE(popBert.betreffe().isEmpty()) << popBert.betreffe().join('|').toStdString();
}

// Bert's copy sends a move that does not continue the game; Anna's copy refuses it for good.
class FernAblehnungTest : public FernRundreiseTest {
protected:
    void SetUp() override {
        FernRundreiseTest::SetUp();
        oeffnen();
        bert.MailEinreihen(invitationKey("Bert", true), QString());
        ASSERT_TRUE(bert.NaechsteMailSenden());
        ASSERT_TRUE(bert.VersandAbwarten(20000));
        ASSERT_TRUE(bert.VersandAbwarten(20000));
        zustellen();
        abrufen();
        ASSERT_TRUE(fern->SpielGestartet);
        zustellen();
        bertAbruf();
        bertZieht({"e2e4"});
        zustellen();
        abrufen();
        ziehe("e7e5");
        nichts();
        zustellen();
        bertAbruf();
        // Bert's copy lost track and sends another game.
        bertZieht({"d2d4", "e7e5", "g1f3"});
        zustellen();
        abrufen();
        ASSERT_EQ(partie(), QStringList({"e2e4", "e7e5"}));
        ASSERT_TRUE(box.texte.last().startsWith(TFrmLgTexte::Text(4720))) << box.texte.last().toStdString();
        // Bert is told why.
        zustellen();
        bertAbruf();
        ASSERT_EQ(bert.Ergebnisart, MailNachricht);
        ASSERT_EQ(bert.EmpfangenerText, box.texte.last());
    }
};

TEST_F(FernAblehnungTest, ClosingTheRefusingWindowEndsTheGameOnBothSides) {
    fern->close();
    fern = nullptr;
    zustellen();
    bertAbruf();
    EXPECT_EQ(bert.Ergebnisart, MailSchluss);
}

TEST_F(FernAblehnungTest, TheOpponentsClosingMailEndsTheGameOnTheRefusingSide) {
    // The refused mail was not counted: the next mail with its Seq is judged on its own.
    --bert.AnzahlGesendet;
    ASSERT_TRUE(bert.ErstelleMail(closeKey(), bert.LetztesPGN));
    ASSERT_TRUE(bert.VersandAbwarten(20000));
    zustellen();
    abrufen();
    EXPECT_EQ(fern->SpielGUID, 0);
    EXPECT_FALSE(fern->SpielGestartet);
    EXPECT_TRUE(box.texte.last().endsWith("hat die Verbindung abgebrochen."))
        << box.texte.last().toStdString();
    const size_t vorher = gesendet().size();
    fern->close();
    fern = nullptr;
    EXPECT_EQ(gesendet().size(), vorher);  // no game is left to close
}

}  // namespace
