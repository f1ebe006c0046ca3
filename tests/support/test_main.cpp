#include <gtest/gtest.h>

#include "support/frischer_start.h"

#ifdef TAVREL_GUI_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

// The leak check's tracking of dynamic thread-local storage guesses the C library's TLS layout and,
// depending on where a module's TLS lands, reads an invalid range and crashes at exit; ordinary
// thread-local storage is still scanned.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("TAVREL_SOURCE_DIR")) {
        qputenv("TAVREL_SOURCE_DIR", TAVREL_SOURCE_DIR);
    }
#ifdef TAVREL_GUI_TESTS
    // Also when CTest lists the tests, which it does without the tests' environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    ::testing::InitGoogleTest(&argc, argv);
    test_support::frischerStartFuerJedenTest();
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
