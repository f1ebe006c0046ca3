// The program tests' main: the in-process runs use the test's own X server, where Qt's exit
// behaves as in the real program; without one they fall back to the offscreen platform.

#include <gtest/gtest.h>
#include <QApplication>

#include "programm_lauf.h"
#include "support/frischer_start.h"

// The X platform's D-Bus library keeps an allocation to the end; the leak checker would make
// the test's exit code its own.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    test_support::frischerStartFuerJedenTest();
    programm_test::XServer& x = programm_test::XServer::instanz();
    if (x.bereit()) {
        qputenv("DISPLAY", x.anzeige().toLocal8Bit());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavrel");
    QApplication::setApplicationDisplayName("Schach");
    return RUN_ALL_TESTS();
}
