#include "uci/uci_zeilen.h"

#include <QFileInfo>

#include <cstdlib>

#include "model/notation.h"

namespace Uci {

namespace {
QString zugText(const HistoryEintrag& e, bool weissUnten) {
    return TTools::FeldName(e.Von, weissUnten) + TTools::FeldName(e.Nach, weissUnten);
}

QString wandlungsBuchstabe(const HistoryEintrag& e) {
    if ((e.Status & ST_WANDLUNG) == 0) {
        return {};
    }
    switch (std::abs(e.WandlungsFigur)) {
        case DAME:
        case TURM:
        case LAEUFER:
        case SPRINGER:
            return TTools::FigurBuchstabe(std::abs(e.WandlungsFigur));
        default:
            return {};
    }
}
}  // namespace

QString PositionsZeile(const typ_history& history, int zaehler, bool weissUnten) {
    QString zeile = QStringLiteral("position startpos moves ");
    const int bis = std::min<int>(zaehler, static_cast<int>(history.size()));
    for (int i = 0; i < bis; ++i) {
        const HistoryEintrag& e = history[i];
        if (!istBrettFeld(e.Von) || !istBrettFeld(e.Nach)) {
            continue;  // the closing entry of a finished game
        }
        zeile += zugText(e, weissUnten) + wandlungsBuchstabe(e) + ' ';
    }
    return zeile.toLower();
}

QString GoZeile(int millisekunden) {
    return "go movetime " + QString::number(millisekunden);
}

QString LetzterZugZeile(const typ_history& history, int zaehler, bool weissUnten) {
    if (zaehler < 1 || zaehler > static_cast<int>(history.size())) {
        return {};
    }
    const HistoryEintrag& e = history[zaehler - 1];
    if (!istBrettFeld(e.Von) || !istBrettFeld(e.Nach)) {
        return {};
    }
    return zugText(e, weissUnten).toUpper();
}

bool EnthaeltWort(const QString& zeile, const char* wort) {
    return zeile.contains(QLatin1String(wort), Qt::CaseInsensitive);
}

bool IstZugZeile(const QString& zeile) {
    return EnthaeltWort(zeile, "computer spielt") || EnthaeltWort(zeile, "bestmove");
}

bool ZugFelderLesenRoh(const QString& zeile, ZugFelder& felder) {
    const QString text = zeile.toLower();
    int gefunden[2] = {0, 0};
    int anzahl = 0;
    for (qsizetype i = 0; i + 1 < text.size() && anzahl < 2; ++i) {
        const QChar spalte = text[i];
        const QChar reihe = text[i + 1];
        if (spalte >= 'a' && spalte <= 'h' && reihe >= '1' && reihe <= '8') {
            int feld = -1;
            if (TTools::FeldNummer(text.mid(i, 2), feld)) {
                gefunden[anzahl++] = feld;
                ++i;
            }
        }
    }
    if (anzahl < 2) {
        return false;
    }
    felder.Von = gefunden[0];
    felder.Nach = gefunden[1];
    return true;
}

bool ZugFelderLesen(const QString& zeile, bool weissUnten, ZugFelder& felder) {
    if (!ZugFelderLesenRoh(zeile, felder)) {
        return false;
    }
    if (!weissUnten) {
        felder.Von = 119 - felder.Von;
        felder.Nach = 119 - felder.Nach;
    }
    return true;
}

int ZugIndex(const Zugliste& zuege, int anzahl, int von, int nach) {
    const int bis = std::min(anzahl, Zugliste::Kapazitaet);
    for (int i = 0; i < bis; ++i) {
        if (zuege[i].Von == von && zuege[i].Nach == nach) {
            return i;
        }
    }
    return -1;
}

QString NameAusDatei(const QString& pfad) {
    const QString datei = QFileInfo(pfad).fileName();
    return TTools::GrossKlein(datei.section('.', 0, 0)).left(10);
}

}  // namespace Uci
