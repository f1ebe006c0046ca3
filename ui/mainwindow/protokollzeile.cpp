#include "ui/mainwindow/protokollzeile.h"

#include "model/notation.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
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

void RechteNachHalbzug(TTools::CastlingState& rechte, const HistoryEintrag& eintrag, bool weissUnten) {
    if (eintrag.Von <= 0) {
        return;
    }
    const bool lang = (eintrag.Rochade & RO_LANG_OFFEN) != 0;
    const bool kurz = (eintrag.Rochade & RO_KURZ_OFFEN) != 0;
    // The long rooks stand on column 1 with white at the bottom, on column 8 when turned.
    if (eintrag.Unten == 0) {
        rechte.posG = lang;
        rechte.posK = kurz;
        rechte.negG = rechte.negG && eintrag.Nach != (weissUnten ? 91 : 98);
        rechte.negK = rechte.negK && eintrag.Nach != (weissUnten ? 98 : 91);
    } else {
        rechte.negG = lang;
        rechte.negK = kurz;
        rechte.posG = rechte.posG && eintrag.Nach != (weissUnten ? 21 : 28);
        rechte.posK = rechte.posK && eintrag.Nach != (weissUnten ? 28 : 21);
    }
}
