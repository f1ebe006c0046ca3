#pragma once
// The failure reports with their fixed codes and German texts, the same in every language.
// Each one goes through TTools::Meldung: red on the message line and into the protocol.

#include <QString>

namespace Fehlercode {
constexpr int PgnSchreiben = 120;
constexpr int PgnZugSyntax = 160;
constexpr int PgnLesen = 170;
constexpr int Ressource = 180;
constexpr int EcoNamen = 182;
constexpr int Eroeffnungszug = 185;
constexpr int Dateityp = 200;
constexpr int Figurenbild = 320;
constexpr int Lerndatei = 500;
}  // namespace Fehlercode

namespace TTools {

// Appending a game to a PGN file failed.
void reportPgnWriteFailure(const QString& pfad, const QString& nachricht);
// A PGN move that does not fit the position.
void reportPgnMoveSyntax(const QString& pfad, int halbzug);
// Any other PGN read failure.
void reportPgnReadFailure(const QString& pfad, const QString& nachricht);
// An embedded resource could not be loaded ("EroeffnungBIN" for the opening book).
void reportResourceFailure(const QString& ressource);
// The ECO names could not be loaded.
void reportEcoNamesFailure();
// The opening viewer cannot replay a book line.
void reportOpeningMoveNotFound();
// A game file that is no PGN file.
void reportBadFileType(const QString& pfad);
// A piece picture could not be loaded.
void reportPiecePictureFailure();
// Writing the learning results to that file failed.
void reportLearningFileFailure(const QString& pfad, const QString& nachricht);

}  // namespace TTools
