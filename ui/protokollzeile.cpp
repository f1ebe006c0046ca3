#include "ui/protokollzeile.h"

#include "model/declsch.h"
#include "model/notation.h"
#include "model/texte.h"

QString FarbWort(bool oben, const QString& sprache) {
    const QString wort = TTools::SeiteText(oben);
    if (sprache == "German") {
        return wort.left(4);
    }
    if (sprache == "French") {
        return (wort + ' ').left(5);
    }
    return wort;
}

QString ZugZeile(int halbzug, int von, int nach, uint16_t status, int figur, int geschlagen, bool oben,
                 const QString& sprache) {
    QString zeile = TTools::IntToStrRechts(halbzug / 2 + 1, 2) + ' ' + FarbWort(oben, sprache) + ' ' +
                    TTools::FuelleRechts(TTools::FigurName(figur), 6) + ' ' + TTools::FeldName(von) +
                    (geschlagen != 0 ? 'x' : '-') + TTools::FeldName(nach);
    if (geschlagen != 0) {
        QString name = TTools::FigurName(geschlagen);
        while (name.endsWith(' ')) {
            name.chop(1);
        }
        zeile += ' ' + TFrmLgTexte::Text(390, "schlägt") + ' ' + name;
    }
    if (status & ST_SCHACH) {
        zeile += zeile.size() >= 30 ? QStringLiteral(" +") : ' ' + TFrmLgTexte::Text(391, "Schach!");
    }
    if (status & ST_EN_PASSANT) {
        zeile += QStringLiteral(" en passant");
    }
    return zeile;
}

uint16_t GemerkterStatus(int halbzug, uint16_t status) {
    if (halbzug < 0 || halbzug >= static_cast<int>(gv_history.size())) {
        return status;
    }
    return static_cast<uint16_t>((status & ~ST_SCHACH) | (gv_history[halbzug].Status & ST_SCHACH));
}
