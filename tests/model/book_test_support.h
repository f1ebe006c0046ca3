#pragma once
// Reading the opening book's byte form in the tests.

#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <string>
#include <vector>

#include "model/eroeffnungsbuch.h"

namespace book_test {

struct Linie {
    std::vector<uint8_t> felder;  // from, to, from, to, ...
    std::string eco;
};

// The lines from byte 7 to the 0 byte; a broken line is a test failure. `ende` := the index of
// the byte that ended the walk.
inline std::vector<Linie> linien(const std::vector<uint8_t>& buch, std::size_t* ende = nullptr) {
    std::vector<Linie> result;
    std::size_t i = BuchLinienStart;
    while (i < buch.size() && buch[i] != 0) {
        Linie linie;
        while (i < buch.size() && buch[i] != BuchTrenner && buch[i] != 0) {
            linie.felder.push_back(buch[i++]);
        }
        if (i + 3 >= buch.size() || buch[i] != BuchTrenner) {
            ADD_FAILURE() << "line " << result.size() + 1 << " has no \"|\" and code";
            break;
        }
        linie.eco.assign(buch.begin() + i + 1, buch.begin() + i + 4);
        i += 4;
        result.push_back(linie);
    }
    if (ende) {
        *ende = i;
    }
    return result;
}

inline std::vector<uint8_t> eingebettetesBuch() {
    QFile file(":/eroeffnung.bin");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

}  // namespace book_test
