#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

#include "fernpost_probe.h"
#include "mail/mailformat.h"
#include "mail/thrempfangemail.h"
#include "mailserver_fixture.h"
#include "model/passwort.h"
#include "model/programmwerte.h"

namespace {

using mailtest::FernPostProbe;
using mailtest::Pop3TestServer;

bool warteBis(const std::function<bool()>& bedingung, int ms = 15000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung() && uhr.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return bedingung();
}

QByteArray einladung(int guid) {
    AusgehendeMail m;
    m.absenderName = "Bernd";
    m.absenderAdresse = "bernd@example.net";
    m.empfaenger = "bob@example.org";
    m.betreff = mailSubject(invitationKey("Bernd", true), guid, 0);
    QString fehler;
    return composeMail(m, fehler)->daten;
}

class AbrufThread : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TAVREL_KEY_HOME", schluessel.path().toLocal8Bit());
        setMailTimeLimits({5, 10});
        gv_cfg = gt_cfg_type();
        gv_cfg.POP_Intervall = 60000;
        gv_cfg.POP_IntervallVariabel = true;
    }
    void TearDown() override {
        EXPECT_TRUE(TThrEmpfangeMail::alleBeendet(15000));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qunsetenv("TAVREL_KEY_HOME");
        setMailTimeLimits({});
        gv_cfg = gt_cfg_type();
    }

    void konto(FernPostProbe& p, int port, const QString& pass = Pop3TestServer::kPass) {
        p.einstellungen.pop.server = "127.0.0.1";
        p.einstellungen.pop.port = QString::number(port);
        p.einstellungen.pop.benutzer = Pop3TestServer::kUser;
        p.einstellungen.pop.passwortGespeichert = *protectPassword(pass);
        p.ErsterAbruf = false;
    }

    // One poll started by the timer, run to its completion.
    void einAbruf(FernPostProbe& p) {
        const int vorher = int(p.fertigMeldungen.size());
        p.Timer_CheckEingangTimer();
        ASSERT_TRUE(p.abrufLaeuft());
        ASSERT_TRUE(warteBis([&] { return p.fertigMeldungen.size() > vorher; }));
    }

    QTemporaryDir schluessel;
};

TEST_F(AbrufThread, TimerStartsAPollAndTheResultIsTakenOver) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    pop.legen(einladung(4242));
    FernPostProbe p;
    konto(p, pop.port());
    p.AnzahlEmpfangen = 0;
    einAbruf(p);
    EXPECT_TRUE(p.indikatorAn);
    ASSERT_EQ(p.uebernommen, QList<bool>{true});
    EXPECT_FALSE(p.abrufLaeuft());
    EXPECT_EQ(p.Ergebnisart, MailEinladung);
    EXPECT_EQ(p.SpielGUID, 4242);
    EXPECT_EQ(p.AnzahlEmpfangen, 1);
    EXPECT_TRUE(sameMailbox(p.AdresseGegner, "bernd@example.net"));
    EXPECT_EQ(p.NameGegner, "Bernd");
    EXPECT_FALSE(p.IchHabeWeiss);
    EXPECT_TRUE(p.Fehlertext.isEmpty());
    EXPECT_TRUE(pop.betreffe().isEmpty());
}

TEST_F(AbrufThread, FirstPollCleansUpAndIntervalGrowsEveryFourthPoll) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    pop.legen(einladung(1));
    pop.legen(einladung(2));
    FernPostProbe p;
    konto(p, pop.port());
    p.ErsterAbruf = true;
    p.SetzeIntervall(5000);
    einAbruf(p);
    EXPECT_FALSE(p.ErsterAbruf);
    EXPECT_EQ(p.Ergebnisart, 0);
    EXPECT_EQ(pop.betreffe(), QStringList{mailSubject(invitationKey("Bernd", true), 2, 0)});
    for (int i = 0; i < 4; ++i) {
        einAbruf(p);  // the second finds the invitation, the others nothing
    }
    EXPECT_EQ(p.SpielGUID, 2);
    EXPECT_EQ(p.Intervall, 8500);
    EXPECT_EQ(p.IntervallZaehler, 1);
    EXPECT_EQ(p.indikator.last(), "/8");
    EXPECT_EQ(p.timerIntervalle.last(), 8500);
    EXPECT_EQ(p.Restzeit, 8500);
    p.Intervall = 50000;
    p.IntervallZaehler = 4;
    einAbruf(p);
    EXPECT_EQ(p.Intervall, 60000);  // capped by the configured interval

    p.Restzeit = 1500;
    p.Timer_CountdownTimer();
    p.Timer_CountdownTimer();
    p.Timer_CountdownTimer();
    EXPECT_EQ(p.countdown, (QStringList{"2", "0"}));  // 1.5 and 0.5 to the even neighbour
}

TEST_F(AbrufThread, LoginFailureStopsPolling) {
    Pop3TestServer pop;
    ASSERT_TRUE(pop.laeuft());
    FernPostProbe p;
    konto(p, pop.port(), "not the password");
    p.MailOkStatus = true;
    einAbruf(p);
    EXPECT_FALSE(p.Fehlertext.isEmpty());
    EXPECT_FALSE(p.MailOkStatus);
    p.Timer_CheckEingangTimer();
    EXPECT_FALSE(p.abrufLaeuft());  // no poll while the error is pending
    EXPECT_EQ(p.Restzeit, p.Intervall);
}

TEST_F(AbrufThread, AHangingPollIsStoppedThenAbandonedAndItsLateResultIgnored) {
    // A server that accepts connections and never greets.
    QTcpServer stumm;
    ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost, 0));
    FernPostProbe p;
    konto(p, stumm.serverPort());
    p.Timer_CheckEingangTimer();
    ASSERT_TRUE(p.abrufLaeuft());
    QPointer<TThrEmpfangeMail> haengend = p.AbrufThread;
    const quint64 alt = p.AbrufKennung;
    p.Timer_CheckEingangTimer();
    EXPECT_TRUE(p.AbrufStopVerlangt);
    EXPECT_EQ(p.AbrufKennung, alt);
    p.Timer_CheckEingangTimer();
    EXPECT_FALSE(p.abrufLaeuft());
    // The abandoned poll ends by itself well before its time limits; its report changes nothing.
    ASSERT_TRUE(warteBis([&] { return p.fertigMeldungen.size() == 1; }, 4000));
    EXPECT_EQ(p.fertigMeldungen, QList<quint64>{alt});
    EXPECT_EQ(p.uebernommen, QList<bool>{false});
    EXPECT_TRUE(p.Fehlertext.isEmpty());
    EXPECT_TRUE(warteBis([&] { return haengend.isNull(); }, 4000));
    // The next tick starts a new poll.
    p.Timer_CheckEingangTimer();
    EXPECT_TRUE(p.abrufLaeuft());
    EXPECT_NE(p.AbrufKennung, alt);
    p.AbrufThread->aufgeben();
}

}  // namespace
