#pragma once
// The correspondence window open over the program's windows (spiel_fixture.h), sending to an
// SMTP server on loopback (the mail tests' server), and the findings of polls handed to it as
// the poll thread would hand them: mails composed and read back by the mail library.

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

#include "mail/mailformat.h"
#include "mail/mailnachricht.h"
#include "mail/mailserver_fixture.h"
#include "tests/ui/spiel_fixture.h"
#include "ui/formfern.h"

namespace fern_test {

constexpr char EigeneAdresse[] = "anna@heim.test";
constexpr char GegnerAdresse[] = "bert@fern.test";

// The findings a poll makes of one received mail: the mail composed with that subject, body and
// sender, read back, and its subject read as a poll reads it.
inline AbrufErgebnis Fund(const QString& betreff, const QString& text = QString(),
                          const QString& absender = QStringLiteral("Bert <bert@fern.test>"),
                          bool imSpiel = true) {
    AusgehendeMail mail;
    mail.absenderName = absender.section('<', 0, 0).trimmed();
    mail.absenderAdresse = addressPart(absender);
    mail.empfaenger = QString::fromLatin1(EigeneAdresse);
    mail.betreff = betreff;
    mail.text = text;
    QString fehler;
    const std::optional<KomponierteMail> roh = composeMail(mail, fehler);
    EXPECT_TRUE(roh.has_value()) << fehler.toStdString();
    const EmpfangeneMail gelesen = parseMail(roh ? roh->daten : QByteArray());
    AbrufErgebnis e;
    e.art = subjectKind(gelesen.betreff, imSpiel);
    int seq = -1;
    e.kennung = LeseGuidSeq(gelesen.betreff, seq);
    e.absender = gelesen.absender;
    e.nameGelesen = gelesen.betreff.contains("Name=");
    LeseName(gelesen.betreff, e.name);
    e.weiss = receiverHasWhite(gelesen.betreff);
    e.text = gelesen.text;
    e.back = readBackCount(gelesen.betreff);
    return e;
}

class FernTest : public spiel_test::BrettSpielTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(smtp.laeuft());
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
        cfg.POP_Port = 1110;
        cfg.POP_User = "anna";
    }

    // The main window shown and the correspondence window opened from its menu item, with its
    // poll timer stopped (the tests hand the polls' findings over themselves).
    void oeffnen() {
        haupt->show();
        haupt->MI_StartClick();
        ASSERT_TRUE(haupt->MI_Fernschach->isEnabled());
        haupt->MI_Fernschach->trigger();
        fern = OffenesFernfenster();
        ASSERT_NE(fern, nullptr);
        fern->Timer_CheckEingang->stop();
    }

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

    // A poll ends with the findings.
    void abruf(const AbrufErgebnis& e) {
        const quintptr kennung = ++m_kennung;
        fern->AbrufThread = kennung;
        fern->AbrufFertig(kennung, e);
        fern->Timer_CheckEingang->stop();
    }
    void nichts() { abruf(AbrufErgebnis{}); }

    // The subject of the opponent's next mail in this game.
    QString betreff(const QString& schluessel) const {
        return mailSubject(schluessel, fern->SpielGUID, fern->AnzahlEmpfangen);
    }

    // The opponent invites; the person answers the question with Yes. gegnerWeiss: the inviter
    // takes white.
    void eingeladen(bool gegnerWeiss) {
        abruf(Fund(mailSubject(invitationKey("Bert", gegnerWeiss), 4711, 0), QString(),
                   QStringLiteral("Bert <bert@fern.test>"), false));
        ASSERT_TRUE(fern->SpielGestartet);
    }

    // The opponent's move mail: the game's movetext behind a tag section.
    void zugMail(const QString& zugtext, int back = 0, bool gegnerWeiss = true) {
        const QString pgn = "[Event \"Fernschach\"]\r\n[White \"Bert\"]\r\n\r\n" + zugtext;
        abruf(Fund(betreff(moveKey(back, gegnerWeiss)), pgn));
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
    QTemporaryDir schluessel;
    TFormFern* fern = nullptr;

private:
    quintptr m_kennung = 100;
};

}  // namespace fern_test
