#include <QApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tavrel");
    std::puts("Tavrel: the program window is not there yet; this build has the chess model and tools.");
    return 0;
}
