// The program block in this process with the correspondence window: Quit while a mail is on its
// way to an SMTP server that takes the connection and never answers, and the window's place after
// it was opened and closed a few times (on the test's X server with its window manager).

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "mail/mailserver_fixture.h"
#include "model/meldung.h"
#include "model/passwort.h"
#include "programm_lauf.h"
#include "ui/common/programm.h"
#include "ui/correspondence/formfern.h"
#include "ui/mainwindow/formmain.h"

using namespace programm_test;

namespace {

class FernBeenden : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("TAVREL_HOME", lauf.daten().toLocal8Bit());
        qputenv("TAVREL_KEY_HOME", (lauf.daten() + "keys").toLocal8Bit());
        ASSERT_TRUE(pop.laeuft());
        // Connections are taken and never answered: no greeting ever comes.
        ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost, 0));
    }
    void TearDown() override {
        qunsetenv("TAVREL_HOME");
        qunsetenv("TAVREL_KEY_HOME");
    }

    mailtest::Pop3TestServer pop;
    QTcpServer stumm;
    ProgrammLauf lauf;
};

TEST_F(FernBeenden, QuitTwoSecondsIntoASendThatHangsEndsAtOnceWithoutABox) {
    const std::optional<QString> passwort = protectPassword(mailtest::Pop3TestServer::kPass);
    ASSERT_TRUE(passwort.has_value());
    lauf.konfiguriere([&](gt_cfg_type& cfg) {
        cfg.MailOk = true;
        cfg.MailMeinName = "Anna";
        cfg.MailMeineAdresse = "anna@heim.test";
        cfg.SMTP_Server = "127.0.0.1";
        cfg.SMTP_Port = stumm.serverPort();
        cfg.SMTP_Authentifizierung = false;
        cfg.SMTP_User = "anna";
        cfg.POP_Server = "127.0.0.1";
        cfg.POP_Port = pop.port();
        cfg.POP_User = mailtest::Pop3TestServer::kUser;
        cfg.POP_Pass = *passwort;
    });

    QStringList boxen;
    bool eingeladen = false;
    bool beendet = false;
    QElapsedTimer versand;
    QElapsedTimer ausstieg;
    QTimer treiber;
    QObject::connect(&treiber, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            const auto* text = modal->findChild<QLabel*>("qt_msgbox_label");
            boxen << modal->windowTitle() + ": " + (text != nullptr ? text->text() : QString());
            modal->close();
            return;
        }
        if (beendet || FormMain == nullptr || !FormMain->isVisible()) {
            return;
        }
        TFormFern* fern = OffenesFernfenster();
        if (!eingeladen) {
            if (fern == nullptr) {
                FormMain->MI_Fernschach->trigger();
                return;
            }
            fern->Edit_MailGegner->setText("bert@fern.test");
            QTest::mouseClick(fern->BitBtn_KontaktFertig, Qt::LeftButton);
            eingeladen = true;
            return;
        }
        if (fern != nullptr && fern->versandLaeuft() && !versand.isValid()) {
            versand.start();  // the invitation is on its way
        }
        if (!versand.isValid() || versand.elapsed() < 2000) {
            return;
        }
        if (QApplication::activeWindow() != FormMain) {
            FormMain->activateWindow();
            return;
        }
        QWidget* fokus = QApplication::focusWidget();
        ausstieg.start();
        QTest::keyClick(fokus != nullptr ? fokus : FormMain, Qt::Key_F4, Qt::AltModifier);
        beendet = true;
    });
    treiber.start(20);
    QTimer wache;
    wacheStarten(wache, 90000);

    const int code = ProgrammLaufen({});
    const qint64 ms = ausstieg.isValid() ? ausstieg.elapsed() : -1;
    ASSERT_TRUE(beendet) << TraceLog::instanz().kopie().join('\n').toStdString();
    EXPECT_EQ(code, 0);
    EXPECT_LT(ms, 5000) << TraceLog::instanz().kopie().join('\n').toStdString();
    EXPECT_TRUE(boxen.isEmpty()) << boxen.join('\n').toStdString();
    // The trace tells that the mail was given up.
    EXPECT_TRUE(TraceLog::instanz().kopie().filter("given up").size() >= 1)
        << TraceLog::instanz().kopie().join('\n').toStdString();
    std::cout << "exit after " << ms << " ms\n";
}

// The correspondence window opened from the menu and closed by its close button three times.
TEST(FernFenster, OpensWhereItWasClosedEveryTime) {
    ProgrammLauf lauf;
    qputenv("TAVREL_HOME", lauf.daten().toLocal8Bit());
    qputenv("TAVREL_KEY_HOME", (lauf.daten() + "keys").toLocal8Bit());
    lauf.konfiguriere([](gt_cfg_type& cfg) {
        cfg.Fenster4_X = 300;
        cfg.Fenster4_Y = 200;
    });
    QList<QPoint> orte;
    QList<QPoint> rahmen;
    QElapsedTimer gezeigt;
    bool beendet = false;
    QTimer treiber;
    QObject::connect(&treiber, &QTimer::timeout, [&] {
        if (beendet || FormMain == nullptr || !FormMain->isVisible()) {
            return;
        }
        TFormFern* fern = OffenesFernfenster();
        if (orte.size() == 3 && fern == nullptr) {
            FormMain->MI_Beenden->trigger();
            beendet = true;
        } else if (fern == nullptr) {
            FormMain->MI_Fernschach->trigger();
        } else if (!fern->isVisible() || fern->windowHandle() == nullptr ||
                   !fern->windowHandle()->isExposed()) {
            gezeigt.invalidate();
        } else if (!gezeigt.isValid()) {
            gezeigt.start();
        } else if (QGuiApplication::platformName() != "xcb" || fern->frameGeometry() != fern->geometry() ||
                   gezeigt.elapsed() > 5000) {
            // Shown and framed by the window manager (which may also leave it without a frame).
            gezeigt.invalidate();
            orte << fern->geometry().topLeft();
            rahmen << fern->frameGeometry().topLeft();
            QTest::mouseClick(fern->BitBtn_KontaktAbbruch, Qt::LeftButton);
        }
    });
    treiber.start(50);
    QTimer wache;
    wache.setSingleShot(true);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        const TFormFern* fern = OffenesFernfenster();
        ADD_FAILURE() << "the window did not come " << orte.size() + 1
                      << " times; open: " << (fern != nullptr)
                      << " visible: " << (fern != nullptr && fern->isVisible());
        QCoreApplication::exit(99);
    });
    wache.start(60000);
    const int code = ProgrammLaufen({});
    qunsetenv("TAVREL_HOME");
    qunsetenv("TAVREL_KEY_HOME");
    EXPECT_EQ(code, 0);
    ASSERT_EQ(orte.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(orte[i], QPoint(300, 200))
            << "opening " << i + 1 << ", frame at " << rahmen[i].x() << ',' << rahmen[i].y();
    }
}

}  // namespace
