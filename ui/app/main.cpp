#include <QApplication>

#include "ui/programm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavrel");
    QApplication::setApplicationDisplayName("Schach");
    return ProgrammLaufen(QApplication::arguments().mid(1));
}
