#pragma once
// The correspondence window open over the program's windows (spiel_fixture.h), sending to an
// SMTP server and polling a POP3 mailbox on loopback (the mail tests' servers); the opponent's
// mails are composed by the mail library and put into that mailbox.

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

#include "mail/mailformat.h"
#include "mail/mailnachricht.h"
#include "mail/mailserver_fixture.h"
#include "model/passwort.h"
#include "tests/ui/spiel_fixture.h"
#include "ui/correspondence/formfern.h"

namespace fern_test {

constexpr char EigeneAdresse[] = "anna@heim.test";
constexpr char GegnerAdresse[] = "bert@fern.test";

// A mail of the opponent as the mail library composes it.
inline QByteArray Mail(const QString& betreff, const QString& text = QString(),
                       const QString& absender = QStringLiteral("Bert <bert@fern.test>")) {
    AusgehendeMail mail;
    mail.absenderName = absender.section('<', 0, 0).trimmed();
    // Taken apart by hand: a display name may hold what an address parser stumbles on.
    mail.absenderAdresse = absender.contains('<') ? absender.section('<', 1).section('>', 0, 0) : absender;
    mail.empfaenger = QString::fromLatin1(EigeneAdresse);
    mail.betreff = betreff;
    mail.text = text;
    QString fehler;
    const std::optional<KomponierteMail> roh = composeMail(mail, fehler);
    EXPECT_TRUE(roh.has_value()) << fehler.toStdString();
    return roh ? roh->daten : QByteArray();
}

class FernTest : public spiel_test::BrettSpielTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(smtp.laeuft());
        ASSERT_TRUE(pop.laeuft());
        setMailTimeLimits({5, 10});
        ASSERT_TRUE(schluessel.isValid());
        qputenv("TAVREL_KEY_HOME", (schluessel.path() + "/keys").toLocal8Bit());
        spiel_test::BrettSpielTest::SetUp();
    }
    void TearDown() override {
        if (fern) {
            fern->close();
        }
        spiel_test::BrettSpielTest::TearDown();
        qunsetenv("TAVREL_KEY_HOME");
        setMailTimeLimits({});
    }
    void konfigurieren(gt_cfg_type& cfg) override {
        cfg.MailOk = true;
        cfg.MailMeinName = "Anna";
        cfg.MailMeineAdresse = EigeneAdresse;
        cfg.MailAdresseGegner = GegnerAdresse;
        cfg.SMTP_Server = "127.0.0.1";
        cfg.SMTP_Port = smtp.port();
        cfg.SMTP_Authentifizierung = false;
        cfg.SMTP_User = "anna";
        cfg.POP_Server = "127.0.0.1";
        cfg.POP_Port = pop.port();
        cfg.POP_User = mailtest::Pop3TestServer::kUser;
        cfg.POP_Pass = *protectPassword(mailtest::Pop3TestServer::kPass);
    }

    // The main window shown and the correspondence window opened from its menu item, with its
    // poll timer stopped (the tests run each poll themselves) and its clean-up done.
    void oeffnen() {
        haupt->show();
        haupt->MI_StartClick();
        ASSERT_TRUE(haupt->MI_Fernschach->isEnabled());
        haupt->MI_Fernschach->trigger();
        fern = OffenesFernfenster();
        ASSERT_NE(fern, nullptr);
        fern->Timer_CheckEingang->stop();
        fern->ErsterAbruf = false;
    }

    // One poll of the mailbox, run to its end and handed over.
    void abrufen() {
        ASSERT_TRUE(fern->Fehlertext.isEmpty()) << fern->Fehlertext.toStdString();
        ASSERT_FALSE(fern->abrufLaeuft());
        fern->Timer_CheckEingangTimer();
        ASSERT_TRUE(fern->abrufLaeuft());
        QElapsedTimer uhr;
        uhr.start();
        while (fern->abrufLaeuft() && uhr.elapsed() < 20000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_FALSE(fern->abrufLaeuft());
        // A mail that leaves after the poll is on its way; the test takes its outcome too.
        ASSERT_TRUE(fern->VersandAbwarten(20000));
        fern->Timer_CheckEingang->stop();
    }
    // The mail arrives in the mailbox; a poll follows.
    void abruf(const QByteArray& mail) {
        pop.legen(mail);
        abrufen();
    }
    void nichts() { abrufen(); }

    // The mails the SMTP server has taken, oldest first, as a receiver reads them.
    std::vector<EmpfangeneMail> gesendet() const {
        std::vector<EmpfangeneMail> mails;
        for (const QByteArray& roh : smtp.mails()) {
            mails.push_back(parseMail(roh));
        }
        return mails;
    }
    // The envelope recipients of mail n.
    QString umschlag(int n) const { return QString::fromUtf8(smtp.umschlaege().value(n)); }
    // Sending fails from now on: nothing listens on the port.
    void sendenScheitert() { fern->EditSMTP_Port->setText(QString::number(mailtest::freePort())); }

    // The subject of the opponent's next mail in this game.
    QString betreff(const QString& spielSchluessel) const {
        return mailSubject(spielSchluessel, fern->SpielGUID, fern->AnzahlEmpfangen);
    }

    // The opponent invites; the person answers the question with Yes. gegnerWeiss: the inviter
    // takes white.
    void eingeladen(bool gegnerWeiss) {
        abruf(Mail(mailSubject(invitationKey("Bert", gegnerWeiss), 4711, 0)));
        ASSERT_TRUE(fern->SpielGestartet);
    }

    // The opponent's move mail: the game's movetext behind a tag section.
    void zugMail(const QString& zugtext, int back = 0, bool gegnerWeiss = true) {
        const QString pgn = "[Event \"Fernschach\"]\r\n[White \"Bert\"]\r\n\r\n" + zugtext;
        abruf(Mail(betreff(moveKey(back, gegnerWeiss)), pgn));
    }

    // The game on the board, named with white at the bottom ("e2e4").
    QStringList partie() const {
        QStringList zuege;
        for (int i = 0; i <= gv_max_history && i < static_cast<int>(gv_history.size()); ++i) {
            zuege << spiel_test::uciZug(gv_history[i], gv_mensch_hat_weiss);
        }
        return zuege;
    }
    QStringList memo() const { return fern->Memo2->toPlainText().split('\n'); }

    mailtest::SmtpTestServer smtp;
    mailtest::Pop3TestServer pop;
    QTemporaryDir schluessel;
    TFormFern* fern = nullptr;
};

}  // namespace fern_test
