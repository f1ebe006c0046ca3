#pragma once
// Text pieces of the HTML pages: escaping, number formats and the page's byte form.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace html {

// Text from outside the program as HTML text: &, <, > and " as entities, characters beyond
// Latin-1 as numeric references, so that the page stays Latin-1.
QString Text(const QString& text);

// The number with its thousands grouped by "." (the pages are German, whatever the locale):
// 1234567 gives "1.234.567".
QString Tausender(int64_t zahl);

// "0x" and the value in upper-case hexadecimal, at least two digits: 0x01, 0x20, 0x1000.
QString Hex(uint16_t wert);

// Round(treffer / laeufe * 100), halves to the even neighbour; 0 when there was no lookup.
int64_t Prozent(int64_t treffer, int64_t laeufe);

// The piece as page bytes: Latin-1. Throws std::range_error for a character beyond Latin-1
// (page text passes through Text() before it gets here).
QByteArray Latin1(const QString& text);

}  // namespace html
