#pragma once
// The game header: the PGN tags of a game and two fields of the program's own, a plain value
// copied whole.

#include <QDateTime>
#include <QString>

#include <array>
#include <cstdint>

// A Latin-1 text of at most N characters. Whatever is stored is cut to N characters, keeping
// the first ones; characters outside Latin-1 become '?' (callers refuse them on entry).
template <int N>
class FesterText {
public:
    static constexpr int Kapazitaet = N;

    FesterText() = default;
    // Implicit, so that a text is assigned like a string.
    FesterText(const QString& text) { *this = text; }

    FesterText& operator=(const QString& text) {
        const QByteArray latin1 = text.left(N).toLatin1();
        laenge_ = static_cast<uint8_t>(latin1.size());
        zeichen_.fill(0);
        std::copy(latin1.begin(), latin1.end(), zeichen_.begin());
        return *this;
    }

    QString text() const { return QString::fromLatin1(zeichen_.data(), laenge_); }
    int size() const { return laenge_; }
    bool isEmpty() const { return laenge_ == 0; }
    bool operator==(const FesterText&) const = default;
    bool operator==(const QString& text) const { return this->text() == text; }

private:
    static_assert(N > 0 && N < 256);
    uint8_t laenge_ = 0;
    std::array<char, N> zeichen_{};
};

// Status bit: the game read from a file starts from its FEN position with white to move.
constexpr uint16_t PK_FEN_WEISS_AM_ZUG = 2;

struct Partiekopf {
    FesterText<5> Version;
    bool MenschHatWeiss = false;
    double Datum = 0;  // days since 30 December 1899, the fraction is the time of day; 0 = none
    uint16_t Status = 0;
    FesterText<64> Ereignis;
    FesterText<30> Spielort;
    FesterText<5> Runde;
    FesterText<35> NameWeiss;
    FesterText<35> NameSchwarz;
    int16_t EloWeiss = 0;
    int16_t EloSchwarz = 0;
    FesterText<3> ECO;
    FesterText<7> Ergebnis;
    FesterText<80> FEN;
    // The Date tag's value when Datum cannot hold it: a date known only in part ("1851.??.??")
    // or the day 0 itself; empty otherwise. Datum is then 0.
    FesterText<10> DatumPgn;

    bool operator==(const Partiekopf&) const = default;
    // Display shows a date only above 1.0.
    bool hatDatum() const { return Datum > 1.0; }
};

// The header's date value of a local date and time, and back.
double datumAusZeit(const QDateTime& zeit);
QDateTime zeitAusDatum(double datum);
