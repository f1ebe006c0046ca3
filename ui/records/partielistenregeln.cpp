#include "ui/records/partielistenregeln.h"

#include "model/notation.h"
#include "model/texte.h"

namespace {
QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

QString datumText(const Partiekopf& kopf) {
    return kopf.hatDatum() ? zeitAusDatum(kopf.Datum).toString("dd.MM.yyyy") : QString();
}
}  // namespace

std::array<PartielistenSpalte, PartielistenSpalten> PartielistenKoepfe(bool eroeffnungsmodus) {
    const bool e = eroeffnungsmodus;
    return {{{"Nr", 35},
             {"F", e ? -1 : 15},
             {text(1310, "Datum"), e ? -1 : 60},
             {e ? text(1357, "Züge") : text(1403, "Runde"), 40},
             {"ECO", 30},
             {text(1311, "Name Weiß"), e ? -1 : 140},
             {"ELO", e ? -1 : 30},
             {text(1312, "Name Schwarz"), e ? -1 : 140},
             {"ELO", e ? -1 : 30},
             {text(1313, "Bezeichnung"), e ? 392 : 165},
             {e ? text(1358, "Die ersten Züge dieser Eröffnung") : text(1404, "Spielort"), e ? 345 : 165},
             {text(1314, "Ergebnis"), e ? -1 : 47}}};
}

std::vector<PartielistenZeile> PartielistenZeilen(const std::vector<Partiekopf>& liste, bool eroeffnungsmodus,
                                                  const QString& ecoText) {
    std::vector<PartielistenZeile> zeilen;
    zeilen.reserve(liste.size());
    QString name;          // the last name found
    QString ersteZuege;    // the last first moves shown in full
    bool gezeigt = false;  // some first moves were shown
    for (size_t i = 0; i < liste.size(); ++i) {
        const Partiekopf& k = liste[i];
        PartielistenZeile z;
        z[0] = QString::number(i + 1);
        z[1] = k.FEN.isEmpty() ? QString() : QStringLiteral("*");
        z[2] = datumText(k);
        z[3] = ' ' + k.Runde.text();
        z[4] = k.ECO.text();
        z[5] = k.NameWeiss.text();
        z[6] = QString::number(k.EloWeiss);
        z[7] = k.NameSchwarz.text();
        z[8] = QString::number(k.EloSchwarz);
        z[9] = k.Ereignis.text();
        z[10] = k.Spielort.text();
        z[11] = k.Ergebnis.text();
        if (eroeffnungsmodus) {
            EcoNameSuchen(ecoText, k.ECO.text(), name);
            z[9] = name;
            const QString zuege = ErsteZuegeText(k.Ereignis.text());
            if (gezeigt && zuege == ersteZuege) {
                z[10] = "  " + text(1370, "wie zuvor");
            } else {
                z[10] = zuege;
                ersteZuege = zuege;
                gezeigt = true;
            }
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

QString ErsteZuegeText(const QString& ereignis) {
    QString ergebnis;
    for (int k = 0; k < ereignis.size() && k < 16 && ereignis[k] != '|'; ++k) {
        if (k % 4 == 0) {
            ergebnis += ' ' + QString::number(k / 4 + 1) + ". ";
        }
        ergebnis += TTools::FeldName(ereignis[k].unicode(), true).toLower();
        ergebnis += k % 2 == 0 ? '-' : ' ';
    }
    return ergebnis;
}

bool EcoNameSuchen(const QString& ecoText, const QString& code, QString& name) {
    if (code.isEmpty()) {
        return false;
    }
    const qsizetype stelle = ecoText.indexOf(code);
    if (stelle < 0) {
        return false;
    }
    const qsizetype blank = ecoText.indexOf(' ', stelle);
    if (blank < 0) {
        name.clear();
        return true;
    }
    qsizetype ende = ecoText.indexOf('\n', blank);
    if (ende < 0) {
        ende = ecoText.size();
    }
    name = ecoText.mid(blank + 1, ende - blank - 1);
    if (name.endsWith('\r')) {
        name.chop(1);
    }
    return true;
}

bool WeissUntenVorgabe(const QString& nameWeiss) {
    return !nameWeiss.contains(QStringLiteral("Tavrel"));
}
