#pragma once
// Readable QString values in test failures. Every test source gets it first (a compile option), so
// all of a program agree on how a QString prints.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
