#include <QApplication>
#include <QIcon>

#include "ui/common/programm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavrel");
    QApplication::setApplicationDisplayName("Schach");
    // The installed desktop entry and icon (packaging/) are named after the program.
    QApplication::setDesktopFileName("tavrel");
    QApplication::setWindowIcon(QIcon(":/icons/tavrel-256.png"));
    return ProgrammLaufen(QApplication::arguments().mid(1));
}
