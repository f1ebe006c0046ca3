#include "sprachdatei_pruefung.h"

#include <QRegularExpression>

#include <set>

namespace {
const QStringList kSprachen = {"German", "English", "French"};

QString idText(int id) {
    return QString("%1").arg(id, 4, 10, QChar('0'));
}

void pruefeBytes(const QByteArray& bytes, QStringList& fehler) {
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        const bool steuer = b < 0x20 && b != '\r' && b != '\n';
        if (steuer || b == 0x7F || (b >= 0x80 && b <= 0x9F)) {
            fehler
                << QString("byte 0x%1 at offset %2 is no printable Latin-1").arg(b, 2, 16, QChar('0')).arg(i);
        }
        // A UTF-8 lead byte followed by a continuation byte: text saved in the wrong encoding.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < bytes.size()) {
            const auto n = static_cast<unsigned char>(bytes[i + 1]);
            if (n >= 0x80 && n <= 0xBF) {
                fehler << QString("UTF-8 sequence at offset %1").arg(i);
            }
        }
        if (b == '\n' && (i == 0 || bytes[i - 1] != '\r')) {
            fehler << QString("line feed without carriage return at offset %1").arg(i);
        }
        if (b == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')) {
            fehler << QString("carriage return without line feed at offset %1").arg(i);
        }
    }
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n")) {
        fehler << "the last line has no CR LF";
    }
}
}  // namespace

QStringList PruefeSprachdatei(const QByteArray& bytes, TextAbschnitte* abschnitte) {
    QStringList fehler;
    pruefeBytes(bytes, fehler);

    const QString text = QString::fromLatin1(bytes);
    const QRegularExpression kopf(R"re(^\[Language "([^"]*)"\]$)re");
    const QRegularExpression eintrag(R"(^(\d{4})(.*)$)");
    TextAbschnitte gelesen;
    std::map<QString, int> kopfZahl;
    QString aktuell;
    int zeilenNr = 0;
    for (QString zeile : text.split('\n')) {
        ++zeilenNr;
        if (zeile.endsWith('\r')) {
            zeile.chop(1);
        }
        if (zeile.startsWith("[Language")) {
            const auto m = kopf.match(zeile);
            aktuell = m.hasMatch() ? m.captured(1) : QString();
            if (!kSprachen.contains(aktuell)) {
                fehler << QString("line %1: unknown section head %2").arg(zeilenNr).arg(zeile);
                aktuell.clear();
            } else if (++kopfZahl[aktuell] > 1) {
                fehler << QString("section %1 appears twice").arg(aktuell);
            }
            continue;
        }
        const auto m = eintrag.match(zeile);
        if (!m.hasMatch()) {
            continue;
        }
        if (aktuell.isEmpty()) {
            fehler << QString("line %1: entry outside a section").arg(zeilenNr);
            continue;
        }
        const int id = m.captured(1).toInt();
        const QString wert = m.captured(2).trimmed();
        if (!m.captured(2).isEmpty() && m.captured(2)[0] != ' ') {
            fehler << QString("%1 %2: no blank after the id").arg(aktuell, idText(id));
        }
        if (wert.isEmpty()) {
            fehler << QString("%1 %2: empty text").arg(aktuell, idText(id));
        }
        auto& abschnitt = gelesen[aktuell];
        if (!abschnitt.emplace(id, wert).second) {
            fehler << QString("%1 %2: id twice").arg(aktuell, idText(id));
        }
    }
    for (const QString& sprache : kSprachen) {
        if (!kopfZahl.count(sprache)) {
            fehler << QString("section %1 missing").arg(sprache);
        }
    }
    // Every id of any section must be in every section.
    std::set<int> alle;
    for (const auto& [sprache, texte] : gelesen) {
        for (const auto& [id, wert] : texte) {
            alle.insert(id);
        }
    }
    for (const QString& sprache : kSprachen) {
        if (!kopfZahl.count(sprache)) {
            continue;
        }
        const auto& texte = gelesen[sprache];
        for (int id : alle) {
            if (!texte.count(id)) {
                fehler << QString("%1 lacks %2").arg(sprache, idText(id));
            }
        }
    }
    if (abschnitte) {
        *abschnitte = std::move(gelesen);
    }
    return fehler;
}
