#pragma once
// The embedded resources (text table, pages, opening book, opening names, piece pictures),
// read by name without regard to case.

#include <QByteArray>
#include <QString>

// Where the resource of that name lies in the resource system; empty when there is none. A name
// fits a file in any folder when it equals, ignoring case, the file name without its extension
// ("ECOText" for ecotext.txt) or the file name without its dot ("EroeffnungBIN" for
// eroeffnung.bin). Of several fitting files the first path in sorted order wins.
QString resourcePath(const QString& name);

// bytes := the resource's contents; False (bytes unchanged) when it is missing or unreadable.
bool readResource(const QString& name, QByteArray& bytes);

namespace TTools {
// text := the resource's bytes as Latin-1 text. A missing or unreadable resource is reported
// with code 180 and leaves text as it was.
void ResourceText(const QString& name, QString& text);

// gv_Eroeffnungsbuch := the opening book "EroeffnungBIN". A failure is reported with code 180
// and leaves the book as it was. Always True.
bool BuchLaden();

// gv_ECOText := the opening names "ECOText" when gv_cfg.Sprache is "German", else "ECOTextEng".
// A failure is reported with code 182 and leaves the text as it was. Always True.
bool EcoLaden();
}  // namespace TTools
