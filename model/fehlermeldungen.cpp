#include "model/fehlermeldungen.h"

#include "model/meldung.h"
#include "model/notation.h"

namespace TTools {

void reportPgnWriteFailure(const QString& pfad, const QString& nachricht) {
    Meldung(Fehlercode::PgnSchreiben, PfadKurz(pfad, 20) + ' ' + nachricht);
}

void reportPgnMoveSyntax(const QString& pfad, int halbzug) {
    Meldung(Fehlercode::PgnZugSyntax, PfadKurz(pfad, 20) + " Syntaxf.Halbzug: " + QString::number(halbzug));
}

void reportPgnReadFailure(const QString& pfad, const QString& nachricht) {
    Meldung(Fehlercode::PgnLesen, PfadKurz(pfad, 20) + ' ' + nachricht);
}

void reportResourceFailure(const QString& ressource) {
    Meldung(Fehlercode::Ressource, "Fehler " + ressource + " laden 1");
}

void reportEcoNamesFailure() {
    Meldung(Fehlercode::EcoNamen, QStringLiteral("Fehler ECOText laden 1"));
}

void reportOpeningMoveNotFound() {
    Meldung(Fehlercode::Eroeffnungszug, QString::fromUtf8("Eröffnungszug nicht gefunden"));
}

void reportBadFileType(const QString& pfad) {
    Meldung(Fehlercode::Dateityp, PfadKurz(pfad, 23) + QString::fromUtf8(" ungültiger Dateityp"));
}

void reportPiecePictureFailure() {
    Meldung(Fehlercode::Figurenbild, QStringLiteral("Fehler LoadFigurFromResource"));
}

void reportLearningFileFailure(const QString& pfad, const QString& nachricht) {
    Meldung(Fehlercode::Lerndatei, PfadKurz(pfad, 20) + ' ' + nachricht);
}

}  // namespace TTools
