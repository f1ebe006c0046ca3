#pragma once
// The tool's standard output and error streams, one of each for all its commands.

#include <QTextStream>

inline QTextStream& aus() {
    static QTextStream stream(stdout);
    return stream;
}

inline QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}
