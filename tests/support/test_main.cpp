#include <gtest/gtest.h>

#ifdef TAVREL_GUI_TESTS
#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("TAVREL_SOURCE_DIR")) {
        qputenv("TAVREL_SOURCE_DIR", TAVREL_SOURCE_DIR);
    }
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
