#include <gtest/gtest.h>

#include "mail/mailformat.h"
#include "mail/smtpversand.h"
#include "mailserver_fixture.h"
#include "model/meldung.h"
#include "model/passwort.h"
#include "model/texte.h"

#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using mailtest::SmtpArt;
using mailtest::SmtpTestServer;

class SmtpVersand : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TAVREL_KEY_HOME", schluessel.path().toLocal8Bit());
        setMailTimeLimits({5, 10});
    }
    void TearDown() override {
        qunsetenv("TAVREL_KEY_HOME");
        setMailTimeLimits({});
    }

    MailServer server(int port, int tls, const QString& host = "localhost", const QString& user = {},
                      const QString& pass = {}) {
        MailKonto k;
        k.server = host;
        k.port = QString::number(port);
        k.verschluesselung = tls;
        k.anmelden = !user.isEmpty();
        k.benutzer = user;
        k.passwortGespeichert = *protectPassword(pass);
        QString fehler;
        auto s = checkMailAccount(k, fehler);
        EXPECT_TRUE(s) << fehler.toStdString();
        return *s;
    }

    KomponierteMail mail(const QString& kopie = {}) {
        AusgehendeMail m;
        m.absenderName = "Anna";
        m.absenderAdresse = "anna@example.org";
        m.empfaenger = "Bernd <bernd@example.net>";
        m.kopie = kopie;
        m.betreff = mailSubject(messageKey(), 42, 1);
        m.text = "Hallo Bernd";
        QString fehler;
        auto k = composeMail(m, fehler);
        EXPECT_TRUE(k) << fehler.toStdString();
        return *k;
    }

    QTemporaryDir schluessel;
};

TEST_F(SmtpVersand, PlainWithLoginDeliversTheMailToEveryRecipient) {
    SmtpTestServer smtp(SmtpArt::Plain, "anna", "geheim 1");
    ASSERT_TRUE(smtp.laeuft());
    const KomponierteMail m = mail("c@example.com, d@example.com");
    QString fehler;
    ASSERT_TRUE(sendMail(server(smtp.port(), OhneTLS, "127.0.0.1", "anna", "geheim 1"), m, fehler))
        << fehler.toStdString();
    ASSERT_EQ(smtp.mails().size(), 1);
    EXPECT_EQ(smtp.mails()[0], m.daten);
    EXPECT_EQ(smtp.umschlaege()[0], "anna@example.org\nbernd@example.net\nc@example.com\nd@example.com");

    // A wrong password is a failure, and its message names no password.
    EXPECT_FALSE(sendMail(server(smtp.port(), OhneTLS, "127.0.0.1", "anna", "falsch-xyz"), m, fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(fehler.contains("falsch-xyz"));
    EXPECT_EQ(smtp.mails().size(), 1);
}

TEST_F(SmtpVersand, TlsVerifiesChainAndHostName) {
    const mailtest::TestCa& ca = mailtest::TestCa::shared();
    struct Fall {
        const char* was;
        SmtpArt art;
        int tls;
        const char* host;
        QString vertrauen;
        bool gesendet;
    };
    const Fall faelle[] = {
        {"implicit TLS, test CA", SmtpArt::Implicit, ImplizitTLS, "localhost", ca.caPem(), true},
        {"required STARTTLS, test CA", SmtpArt::StartTls, ErforderlichTLS, "localhost", ca.caPem(), true},
        {"explicit STARTTLS, test CA", SmtpArt::StartTls, ExplizitTLS, "localhost", ca.caPem(), true},
        {"wrong host name", SmtpArt::Implicit, ImplizitTLS, "127.0.0.1", ca.caPem(), false},
        {"wrong host name, STARTTLS", SmtpArt::StartTls, ErforderlichTLS, "127.0.0.1", ca.caPem(), false},
        {"chain of another CA", SmtpArt::Implicit, ImplizitTLS, "localhost", ca.fremdeCaPem(), false},
        {"system store", SmtpArt::Implicit, ImplizitTLS, "localhost", QString(), false},
        {"TLS required, server without STARTTLS", SmtpArt::Plain, ErforderlichTLS, "localhost", ca.caPem(),
         false},
        // As configured: explicit TLS goes on in the clear with a server that offers no STARTTLS.
        {"TLS when offered, server without STARTTLS", SmtpArt::Plain, ExplizitTLS, "localhost", ca.caPem(),
         true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        SmtpTestServer smtp(f.art);
        ASSERT_TRUE(smtp.laeuft());
        mailtest::TrustScope vertrauen(f.vertrauen);
        QString fehler;
        EXPECT_EQ(sendMail(server(smtp.port(), f.tls, f.host), mail(), fehler), f.gesendet)
            << fehler.toStdString();
        EXPECT_EQ(smtp.mails().size(), f.gesendet ? 1 : 0);
        EXPECT_EQ(fehler.isEmpty(), f.gesendet);
    }
}

TEST_F(SmtpVersand, NoServerIsAFailure) {
    QString fehler;
    EXPECT_FALSE(sendMail(server(mailtest::freePort(), OhneTLS, "127.0.0.1"), mail(), fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(MailKontoPruefung, PortAndHostChecked) {
    struct Fall {
        const char* server;
        const char* port;
        bool gut;
    };
    const Fall faelle[] = {{"mail.example.org", "25", true},
                           {"127.0.0.1", "65535", true},
                           {"[::1]", "587", true},
                           {"mail.example.org", "0", false},
                           {"mail.example.org", "65536", false},
                           {"mail.example.org", "25a", false},
                           {"mail.example.org", "", false},
                           {"mail.example.org", "-25", false},
                           {"", "25", false},
                           {"evil.org/x?y", "25", false},
                           {"user@evil.org", "25", false},
                           {"a b", "25", false},
                           {"host\r\nQUIT", "25", false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.server);
        MailKonto k;
        k.server = f.server;
        k.port = f.port;
        QString fehler;
        EXPECT_EQ(checkMailAccount(k, fehler).has_value(), f.gut);
    }
}

// Takes every connection and closes it at once, on a thread of its own.
class SchliessenderServer {
public:
    SchliessenderServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        EXPECT_EQ(::listen(fd_, 8), 0);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        faden_ = std::thread([this] {
            for (;;) {
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) {
                    return;
                }
                ::close(c);
            }
        });
    }
    ~SchliessenderServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        faden_.join();
    }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
    std::thread faden_;
};

TEST_F(SmtpVersand, AServerThatClosesAtOnceIsNamedInPlainWords) {
    SchliessenderServer zu;
    TFrmLgTexte::SetzeTexte({{4733, "The server closed the connection:"}});
    TraceLog::instanz().leeren();
    QString fehler;
    EXPECT_FALSE(sendMail(server(zu.port(), OhneTLS, "127.0.0.1"), mail(), fehler));
    TFrmLgTexte::SetzeTexte({});
    EXPECT_EQ(fehler, "The server closed the connection: 127.0.0.1:" + QString::number(zu.port()));
    // libcurl's own words stay in the trace.
    EXPECT_FALSE(TraceLog::instanz().kopie().filter("Mail connection 127.0.0.1:").isEmpty());
}

}  // namespace
