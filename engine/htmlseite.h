#pragma once
// Pieces shared by the page writers (engine/htmlshow*.cpp); not for other users.

#include <QDateTime>
#include <QString>

class QFile;

namespace htmlseite {

// The product has no web site: the title link leads to the top of the page itself.
inline constexpr char gc_Homepage[] = "#";
inline constexpr char gc_ProgrammVersion[] = "3.49";

// The text without, or with, CR LF. Throw std::runtime_error or std::range_error on a failure.
void Stueck(QFile& datei, const QString& text);
void Zeile(QFile& datei, const QString& text);
void Leeren(QFile& datei);
void Oeffnen(QFile& datei);

// The document type, the head with its charset and title, and the body's start.
void Dokumentanfang(QFile& datei, const QString& titel);
// The heading that links to the homepage: "Tavrel", or "Tavrel Vorschlag" for the proposal.
void Titelzeile(QFile& datei, bool seite);
// The start of the maker's paragraph up to the date and time, without a line end.
QString ErstelltVon(const QString& programmpfad, const QDateTime& jetzt);
// " schwarz" or " weiss": the colour of the side to move.
QString Farbe(bool seite, bool weissUnten);

}  // namespace htmlseite
