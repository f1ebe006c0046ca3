#include <gtest/gtest.h>

#include "mail/mailformat.h"
#include "mail/mailnachricht.h"
#include "mail/pop3abruf.h"
#include "mailserver_fixture.h"
#include "model/passwort.h"

namespace {

using mailtest::Pop3TestServer;

const char* kGegner = "bernd@example.net";

// A game mail from the sender, composed as we send them.
QByteArray spielMail(const QString& betreff, const QString& text = "x", const QString& von = kGegner) {
    AusgehendeMail m;
    m.absenderName = "Bernd";
    m.absenderAdresse = von;
    m.empfaenger = "bob@example.org";
    m.betreff = betreff;
    m.text = text;
    QString fehler;
    const auto k = composeMail(m, fehler);
    EXPECT_TRUE(k) << fehler.toStdString();
    return k ? k->daten : QByteArray();
}

QByteArray normaleMail(const QString& betreff) {
    return "From: Someone <someone@example.com>\r\nSubject: " + betreff.toUtf8() + "\r\n\r\nHello\r\n";
}

class Pop3Abruf : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TAVREL_KEY_HOME", schluessel.path().toLocal8Bit());
        setMailTimeLimits({5, 10});
    }
    void TearDown() override {
        qunsetenv("TAVREL_KEY_HOME");
        setMailTimeLimits({});
    }

    AbrufAuftrag auftrag(const Pop3TestServer& pop, int guid = 0, int seq = 0) {
        AbrufAuftrag a;
        a.konto.server = "127.0.0.1";
        a.konto.port = QString::number(pop.port());
        a.konto.benutzer = Pop3TestServer::kUser;
        a.konto.passwortGespeichert = *protectPassword(Pop3TestServer::kPass);
        a.gameIdentity = guid;
        a.expectedSeq = seq;
        a.opponentAddress = QString("Bernd <%1>").arg(kGegner);
        return a;
    }

    AbrufErgebnis abrufen(const AbrufAuftrag& a) {
        AbrufErgebnis r;
        MailsAbrufen(a, r, stop, aufgegeben);
        return r;
    }

    QTemporaryDir schluessel;
    std::atomic<bool> stop{false};
    std::atomic<bool> aufgegeben{false};
};

TEST_F(Pop3Abruf, EmptyOrPlainMailboxGivesNothing) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    AbrufErgebnis r = abrufen(auftrag(pop));
    EXPECT_EQ(r.kind, 0);
    EXPECT_TRUE(r.error.isEmpty());
    for (const char* b : {"one", "two", "three"}) {
        pop.legen(normaleMail(b));
    }
    r = abrufen(auftrag(pop, 5, 0));
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(pop.betreffe(), (QStringList{"one", "two", "three"}));
}

TEST_F(Pop3Abruf, WithoutGameAnInvitationBehindAPlainMailIsTakenIn) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    pop.legen(normaleMail("older"));
    pop.legen(spielMail(mailSubject(invitationKey("Bernd", true), 31337, 0)));
    pop.legen(normaleMail("newest"));
    const AbrufErgebnis r = abrufen(auftrag(pop));
    EXPECT_EQ(r.kind, MailEinladung);
    EXPECT_EQ(r.identity, 31337);
    EXPECT_EQ(addressPart(r.sender), kGegner);
    EXPECT_TRUE(r.sender.contains("Bernd"));
    EXPECT_EQ(r.name, "Bernd");
    EXPECT_FALSE(r.white);  // the inviter has white
    EXPECT_EQ(pop.betreffe(), (QStringList{"older", "newest"}));
}

TEST_F(Pop3Abruf, WithoutGameANewerGameMailEndsTheScan) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    pop.legen(spielMail(mailSubject(invitationKey("Bernd", false), 9, 0)));
    pop.legen(spielMail(mailSubject(messageKey(), 9, 1)));
    const AbrufErgebnis r = abrufen(auftrag(pop));
    EXPECT_EQ(r.kind, 0);
    EXPECT_EQ(pop.betreffe().size(), 2);
}

TEST_F(Pop3Abruf, InAGameOnlyTheExpectedMailOfTheOpponentIsTakenIn) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    const QString zug = mailSubject(moveKey(2, true), 77, 3);
    pop.legen(spielMail(zug, "1. e4 e5 *"));
    pop.legen(spielMail(mailSubject(moveKey(0, true), 77, 3), "forged", "mallory@example.net"));
    pop.legen(spielMail(mailSubject(moveKey(0, true), 78, 3), "other game"));
    pop.legen(spielMail(mailSubject(moveKey(0, true), 77, 4), "too early"));
    pop.legen(spielMail(mailSubject("TVR::Unknown::", 77, 3), "no kind"));
    const AbrufErgebnis r = abrufen(auftrag(pop, 77, 3));
    EXPECT_EQ(r.kind, MailZug);
    EXPECT_EQ(r.body, "1. e4 e5 *");
    EXPECT_EQ(r.back, 2);
    EXPECT_FALSE(r.white);
    // The move stays on the server until it has been dealt with; once the next Seq is
    // expected, the next poll deletes it first.
    EXPECT_EQ(pop.betreffe().size(), 5);
    EXPECT_TRUE(pop.betreffe().contains(zug));
    EXPECT_EQ(abrufen(auftrag(pop, 77, 4)).body, "too early");
    EXPECT_EQ(pop.betreffe(),
              (QStringList{mailSubject(moveKey(0, true), 77, 3), mailSubject(moveKey(0, true), 78, 3),
                           mailSubject(moveKey(0, true), 77, 4)}));
}

TEST_F(Pop3Abruf, MailsTakenInAlreadyGoFirstAndLeaveTheFiveNewestToTheRest) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    const QString erwartet = mailSubject(messageKey(), 77, 6);
    pop.legen(spielMail(erwartet, "found"));
    pop.legen(normaleMail("plain"));
    for (int seq = 0; seq < 6; ++seq) {
        pop.legen(spielMail(mailSubject(moveKey(0, true), 77, seq), "old"));
    }
    // Of another sender or another game: not ours to delete.
    const QString fremd = mailSubject(moveKey(0, true), 77, 1);
    pop.legen(spielMail(fremd, "forged", "mallory@example.net"));
    const QString andere = mailSubject(moveKey(0, true), 78, 1);
    pop.legen(spielMail(andere, "other game"));
    const AbrufErgebnis r = abrufen(auftrag(pop, 77, 6));
    EXPECT_EQ(r.kind, MailNachricht);
    EXPECT_EQ(r.body, "found");
    EXPECT_EQ(pop.betreffe(), (QStringList{"plain", fremd, andere}));
}

TEST_F(Pop3Abruf, KindsAndNamesOfGameMails) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    struct Fall {
        QString key;
        int art;
        bool nameGelesen;
    };
    const Fall faelle[] = {{acceptanceKey("Bernd"), MailAnnahme, true},
                           {refusalKey("Bernd"), MailAbsage, true},
                           {closeKey(), MailSchluss, false},
                           {messageKey(), MailNachricht, false},
                           {proposalKey(), MailVorschlag, false},
                           {moveKey(0, false), MailZug, false}};
    int seq = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.key.toStdString());
        pop.legen(spielMail(mailSubject(f.key, 5, seq), "body\r\n"));
        const AbrufErgebnis r = abrufen(auftrag(pop, 5, seq));
        EXPECT_EQ(r.kind, f.art);
        EXPECT_EQ(r.nameRead, f.nameGelesen);
        EXPECT_EQ(r.name, f.nameGelesen ? "Bernd" : "");
        EXPECT_EQ(r.body, "body\r\n");
        ++seq;
    }
    // Only the move waits on the server, until the next poll expects the mail after it.
    EXPECT_EQ(pop.betreffe(), QStringList{mailSubject(moveKey(0, false), 5, 5)});
    EXPECT_TRUE(abrufen(auftrag(pop, 5, 1)).kind == 0);
    EXPECT_EQ(pop.betreffe().size(), 1);
    EXPECT_TRUE(abrufen(auftrag(pop, 5, 6)).kind == 0);
    EXPECT_TRUE(pop.betreffe().isEmpty());
}

TEST_F(Pop3Abruf, TheScanLooksAtTheFiveNewestOnly) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    pop.legen(spielMail(mailSubject(messageKey(), 5, 0), "found"));
    for (int i = 0; i < 5; ++i) {
        pop.legen(normaleMail(QString("plain %1").arg(i)));
    }
    EXPECT_EQ(abrufen(auftrag(pop, 5, 0)).kind, 0);
    // Once a newer mail has gone (here: another mail program deleted it) the mail is found.
    Pop3TestServer zweiter;
    ASSERT_TRUE(zweiter.laeuft());
    zweiter.legen(spielMail(mailSubject(messageKey(), 5, 0), "found"));
    for (int i = 0; i < 4; ++i) {
        zweiter.legen(normaleMail(QString("plain %1").arg(i)));
    }
    EXPECT_EQ(abrufen(auftrag(zweiter, 5, 0)).body, "found");
}

TEST_F(Pop3Abruf, CleanUpOfTheFirstPoll) {
    for (const bool einladungZuletzt : {true, false}) {
        SCOPED_TRACE(einladungZuletzt);
        Pop3TestServer pop;
        ASSERT_TRUE(pop.laeuft());
        QStringList bleiben;
        for (int i = 1; i <= 49; ++i) {
            const QString b = i % 3 == 0 ? QString("plain %1").arg(i) : mailSubject(messageKey(), 5, i);
            pop.legen(i % 3 == 0 ? normaleMail(b) : spielMail(b));
            if (i <= 10 || i % 3 == 0) {
                bleiben << b;  // beyond the 40 newest, or no game mail
            }
        }
        const QString letzte = einladungZuletzt ? mailSubject(invitationKey("Bernd", false), 8, 0)
                                                : mailSubject(closeKey(), 5, 50);
        pop.legen(spielMail(letzte));
        if (einladungZuletzt) {
            bleiben << letzte;
        }
        AbrufAuftrag a = auftrag(pop);
        a.firstPoll = true;
        const AbrufErgebnis r = abrufen(a);
        EXPECT_TRUE(r.cleaned);
        EXPECT_EQ(r.kind, 0);
        EXPECT_EQ(pop.betreffe(), bleiben);
    }
}

TEST_F(Pop3Abruf, HostileMailsArePassedOver) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    const QString betreff = mailSubject(messageKey(), 5, 0);
    pop.legen(spielMail(betreff, "the real one"));
    pop.legen("From: " + QByteArray(kGegner) + "\r\nSubject: " + betreff.toUtf8() + "\r\n\r\n" +
              QByteArray(gc_MaxMailBytes + 10, 'A') + "\r\n");
    pop.legen(QByteArray("\x01\x02garbage without header\r\n"));
    pop.legen("Subject: =?utf-8?B?" + QByteArray("TVR::Move::GUID=5::\r\nSeq=0::").toBase64() + "?=\r\n\r\n");
    const AbrufErgebnis r = abrufen(auftrag(pop, 5, 0));
    EXPECT_EQ(r.kind, MailNachricht);
    EXPECT_EQ(r.body, "the real one");
}

TEST_F(Pop3Abruf, ConnectionFailuresAreReported) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    pop.legen(spielMail(mailSubject(invitationKey("Bernd", false), 8, 0)));
    AbrufAuftrag a = auftrag(pop);
    a.konto.passwortGespeichert = *protectPassword("wrong-password-123");
    AbrufErgebnis r = abrufen(a);
    EXPECT_EQ(r.kind, 0);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(r.error.contains("wrong-password-123"));
    a.konto.port = QString::number(mailtest::freePort());
    EXPECT_FALSE(abrufen(a).error.isEmpty());
    a.konto.port = "11O";
    EXPECT_FALSE(abrufen(a).error.isEmpty());
    EXPECT_EQ(pop.betreffe().size(), 1);
}

TEST_F(Pop3Abruf, StopOrAbandonmentCommitsNothing) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    pop.legen(spielMail(mailSubject(invitationKey("Bernd", false), 8, 0)));
    stop = true;
    EXPECT_EQ(abrufen(auftrag(pop)).kind, 0);
    stop = false;
    aufgegeben = true;
    EXPECT_EQ(abrufen(auftrag(pop)).kind, 0);
    EXPECT_EQ(pop.betreffe().size(), 1);
}

TEST_F(Pop3Abruf, TlsVerifiesChainAndHostName) {
    Pop3TestServer pop(true);
    ASSERT_TRUE(pop.laeuft());
    pop.legen(spielMail(mailSubject(messageKey(), 5, 0)));
    pop.legen(spielMail(mailSubject(messageKey(), 5, 1)));
    const mailtest::TestCa& ca = mailtest::TestCa::shared();
    struct Fall {
        const char* was;
        int tls;
        bool tlsPort;
        const char* host;
        QString vertrauen;
        bool ok;
    };
    const Fall faelle[] = {
        {"STLS required", ErforderlichTLS, false, "localhost", ca.caPem(), true},
        {"implicit TLS", ImplizitTLS, true, "localhost", ca.caPem(), true},
        {"wrong host name", ErforderlichTLS, false, "127.0.0.1", ca.caPem(), false},
        {"wrong host name, implicit", ImplizitTLS, true, "127.0.0.1", ca.caPem(), false},
        {"another CA", ImplizitTLS, true, "localhost", ca.fremdeCaPem(), false},
    };
    int seq = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        mailtest::TrustScope vertrauen(f.vertrauen);
        AbrufAuftrag a = auftrag(pop, 5, seq);
        a.konto.server = f.host;
        a.konto.verschluesselung = f.tls;
        a.konto.port = QString::number(f.tlsPort ? pop.tlsPort() : pop.port());
        const AbrufErgebnis r = abrufen(a);
        EXPECT_EQ(r.error.isEmpty(), f.ok) << r.error.toStdString();
        EXPECT_EQ(r.kind, f.ok ? MailNachricht : 0);
        seq += f.ok ? 1 : 0;
    }
    EXPECT_TRUE(pop.betreffe().isEmpty());

    Pop3TestServer ohne;
    ASSERT_TRUE(ohne.laeuft());
    mailtest::TrustScope vertrauen(ca.caPem());
    AbrufAuftrag a = auftrag(ohne);
    a.konto.server = "localhost";
    a.konto.verschluesselung = ErforderlichTLS;
    EXPECT_FALSE(abrufen(a).error.isEmpty());
}

}  // namespace
