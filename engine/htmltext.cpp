#include "engine/htmltext.h"

#include <QList>

#include <stdexcept>

namespace html {

QString Text(const QString& text) {
    QString aus;
    aus.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
            case '&':
                aus += QStringLiteral("&amp;");
                break;
            case '<':
                aus += QStringLiteral("&lt;");
                break;
            case '>':
                aus += QStringLiteral("&gt;");
                break;
            case '"':
                aus += QStringLiteral("&quot;");
                break;
            default:
                if (c > 0xFF) {
                    aus += QStringLiteral("&#%1;").arg(static_cast<uint32_t>(c));
                } else {
                    aus += QChar(static_cast<char16_t>(c));
                }
        }
    }
    return aus;
}

QString Tausender(int64_t zahl) {
    // The magnitude as unsigned, so that the smallest value has one too.
    const uint64_t betrag = zahl < 0 ? 0 - static_cast<uint64_t>(zahl) : static_cast<uint64_t>(zahl);
    const QString ziffern = QString::number(betrag);
    QString aus;
    for (qsizetype i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0) {
            aus += '.';
        }
        aus += ziffern[i];
    }
    return zahl < 0 ? '-' + aus : aus;
}

QString Hex(uint16_t wert) {
    return QStringLiteral("0x") + QString::number(wert, 16).toUpper().rightJustified(2, '0');
}

int64_t Prozent(int64_t treffer, int64_t laeufe) {
    if (laeufe == 0) {
        return 0;
    }
    const int64_t zaehler = treffer * 100;
    int64_t q = zaehler / laeufe;
    const int64_t rest = zaehler % laeufe;
    // Round to the nearest, halves to even; the counters are never negative.
    if (2 * rest > laeufe || (2 * rest == laeufe && q % 2 != 0)) {
        ++q;
    }
    return q;
}

QByteArray Latin1(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            throw std::range_error("character beyond Latin-1 in the page");
        }
        bytes.append(static_cast<char>(c.unicode()));
    }
    return bytes;
}

}  // namespace html
