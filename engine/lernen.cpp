#include "engine/lernen.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cmath>

#include "model/bewertungsgewichte.h"
#include "model/fehlermeldungen.h"
#include "model/meldung.h"
#include "model/programmwerte.h"
#include "model/sanduhr.h"
#include "model/spieltypen.h"
#include "model/spielzuege.h"

namespace TTools {

namespace {
// Weight set by the number at that place of the command-line list (before the last "_"); 0
// for none.
int gewichtDerStelle(int stelle) {
    if (stelle == 0) {
        return LernGewichte[0];
    }
    if (stelle >= 2 && stelle <= 13) {
        return LernGewichte[stelle - 1];
    }
    return 0;
}

bool zahlLesen(const QString& stueck, int& wert) {
    bool ok = false;
    const qlonglong zahl = stueck.trimmed().toLongLong(&ok);
    if (!ok) {
        return false;
    }
    wert = static_cast<int>(std::clamp<qlonglong>(zahl, LernWertMin, LernWertMax));
    if (wert != zahl) {
        TraceEintrag("LernParameterLesen: " + stueck + " kept at " + QString::number(wert));
    }
    return true;
}
}  // namespace

void LernParameterLesen(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const QStringList stuecke = text.split('_');
    for (int i = 0; i < stuecke.size(); ++i) {
        int wert = 0;
        if (!zahlLesen(stuecke[i], wert)) {
            TraceEintrag("LernParameterLesen: no whole number: " + stuecke[i].left(20));
            return;
        }
        const bool letztes = i == stuecke.size() - 1;
        const int gewicht = letztes ? 34 : gewichtDerStelle(i);
        if (gewicht != 0) {
            Bewertungsgewichte[gewicht] = wert;
        }
    }
}

QString LernParameterText() {
    QStringList werte;
    for (const int gewicht : LernGewichte) {
        werte << QString::number(Gewicht(gewicht));
    }
    return werte.join('_');
}

int LernErgebnisCode(const QString& ergebnis, bool weissUnten) {
    if (ergebnis.isEmpty()) {
        return 0;
    }
    if (ergebnis == QLatin1String("1/2-1/2")) {
        return 2;
    }
    if (ergebnis == QLatin1String("F01")) {
        return 10;
    }
    if (ergebnis == LernEngineFehler) {
        return 11;
    }
    if (ergebnis == QLatin1String("1-0")) {
        return weissUnten ? 1 : 3;
    }
    if (ergebnis == QLatin1String("0-1")) {
        return weissUnten ? 3 : 1;
    }
    return 9;
}

QString LernErgebnisZeile(const QString& ergebnis, const GameSnapshot& spiel) {
    const int halbzuege = spiel.ZaehlerHistory;
    const int mittel = MittelBewertung(spiel.History, halbzuege, halbzuege - 10) + 50;
    long long material = 0;
    for (int feld = 21; feld <= 98; ++feld) {
        if (istBrettFeld(feld)) {
            material += spiel.Brett[feld];
        }
    }
    const long long bilanz = std::llrint(static_cast<double>(20000 + material) / 100);
    return QString::number(LernErgebnisCode(ergebnis, spiel.MenschHatWeiss)) + ';' +
           QString::number(halbzuege) + ';' + QString::number(mittel) + ';' + QString::number(bilanz) + ';' +
           LernParameterText();
}

bool LernErgebnis(const QString& ergebnis, const GameSnapshot& spiel) {
    const Sanduhr sanduhr;
    const QString zeile = LernErgebnisZeile(ergebnis, spiel);
    if (ergebnis == QLatin1String("DEBUG")) {
        TraceEintrag(zeile);
        return true;
    }
    const QString pfad = gv_appl_path + "Lernergebnisse.csv";
    QFile datei(pfad);
    const QByteArray daten = zeile.toLatin1() + "\r\n";
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Append) || datei.write(daten) != daten.size() ||
        !datei.flush()) {
        reportLearningFileFailure(pfad, datei.errorString());
        return false;
    }
    datei.close();
    return true;
}

}  // namespace TTools
