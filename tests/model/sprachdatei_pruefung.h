#pragma once
// An independent reading of the text table resource that lists every fault it finds.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>

using TextAbschnitte = std::map<QString, std::map<int, QString>>;

// Checks the bytes of a text table: Latin-1 with CR LF, the sections German, English and French
// once each with the same ids, no id twice in a section, no empty text. Returns the faults
// found (empty when sound); the sections read go to abschnitte when given.
QStringList PruefeSprachdatei(const QByteArray& bytes, TextAbschnitte* abschnitte = nullptr);
