#include "model/verwuerfeln.h"

#include <array>
#include <cstdint>

namespace {
struct Bitregel {
    int a;  // the two bits that change places
    int b;
    uint8_t maske;  // the inverted bits; a and b are both in it or both outside, so the rule
                    // undoes itself
};

// Only the low five bits change, so a character stays in its block of 32 and printable
// text mostly stays printable.
constexpr std::array<Bitregel, 5> gc_Regeln{{
    {0, 3, 0x06},
    {1, 4, 0x09},
    {2, 4, 0x15},
    {0, 1, 0x1C},
    {3, 4, 0x07},
}};

uint8_t umordnen(uint8_t c, const Bitregel& r) {
    const int bitA = (c >> r.a) & 1;
    const int bitB = (c >> r.b) & 1;
    if (bitA != bitB) {
        c ^= static_cast<uint8_t>((1 << r.a) | (1 << r.b));
    }
    return c ^ r.maske;
}
}  // namespace

QString TTools::Verwuerfeln(const QString& text, int offset) {
    const int schritt = ((offset % 256) + 256) % 256;
    QString ergebnis = text;
    for (qsizetype i = 0; i < ergebnis.size(); ++i) {
        const char16_t code = ergebnis[i].unicode();
        if (code > 0xFF) {
            continue;
        }
        const Bitregel& regel = gc_Regeln[static_cast<size_t>(i % 5)];
        uint8_t c = static_cast<uint8_t>(code);
        if (offset >= 0) {
            c = umordnen(static_cast<uint8_t>(c + schritt), regel);
        } else {
            c = static_cast<uint8_t>(umordnen(c, regel) + schritt);
        }
        ergebnis[i] = QChar(static_cast<char16_t>(c));
    }
    return ergebnis;
}
