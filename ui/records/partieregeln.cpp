#include "ui/records/partieregeln.h"

#include <cmath>

#include "model/notation.h"
#include "model/texte.h"

namespace {
QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

QString zeile(const QString& name, const QString& wert) {
    return TTools::FuelleRechts(name, 14) + ": " + wert;
}
}  // namespace

bool IstPgnDateiname(const QString& pfad) {
    return pfad.endsWith(QStringLiteral(".pgn"), Qt::CaseInsensitive);
}

int EloAusEingabe(const QString& text) {
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok, 10);
    return ok && wert >= 0 && wert <= 4000 ? wert : 0;
}

QStringList KopfProtokollZeilen(const Partiekopf& kopf, const KopfProtokoll& daten) {
    QStringList z;
    z << text(313, "Partie geladen:") << TTools::PfadKurz(daten.Pfad, 38);
    if (daten.Partie >= 0) {
        z << zeile(text(314, "Partie Nummer"), QString::number(daten.Partie + 1));
    }
    if (kopf.NameWeiss.isEmpty() && kopf.NameSchwarz.isEmpty() && !kopf.Version.isEmpty()) {
        z << zeile(text(315, "Version TVR"), kopf.Version.text());
    }
    if (kopf.hatDatum()) {
        z << zeile(text(316, "Datum Partie"), zeitAusDatum(kopf.Datum).toString("dd.MM.yyyy"));
    }
    const long zuege = daten.MaxHistory < 0 ? 0 : std::lround(daten.MaxHistory / 1.99);
    z << zeile(text(317, "Zahl Züge"), QString::number(zuege));
    if (daten.Versetzt) {
        z << text(318, "\"Setze Figuren\" durchgeführt") << "  " + daten.RochadeOben
          << "  " + daten.RochadeUnten;
    }
    const std::pair<int, const char*> felder[] = {
        {319, "Ereignis"}, {320, "Spielort"}, {321, "Runde:"}, {322, "Name Weiß"}, {323, "Name Schwarz"}};
    const QString werte[] = {kopf.Ereignis.text(), kopf.Spielort.text(), kopf.Runde.text(),
                             kopf.NameWeiss.text(), kopf.NameSchwarz.text()};
    for (int i = 0; i < 5; ++i) {
        if (!werte[i].isEmpty()) {
            z << zeile(text(felder[i].first, felder[i].second), werte[i]);
        }
    }
    if (kopf.EloWeiss != 0) {
        z << zeile(text(324, "ELO Weiß"), QString::number(kopf.EloWeiss));
    }
    if (kopf.EloSchwarz != 0) {
        z << zeile(text(325, "ELO Schwarz"), QString::number(kopf.EloSchwarz));
    }
    if (!kopf.ECO.isEmpty()) {
        z << zeile("ECO", kopf.ECO.text());
    }
    QString ergebnis = kopf.Ergebnis.text();
    if (!daten.ErgebnisText.isEmpty()) {
        ergebnis += ' ' + daten.ErgebnisText;
    }
    if (!ergebnis.trimmed().isEmpty()) {
        z << zeile(text(326, "Ergebnis"), ergebnis);
    }
    z << QString(45, '_') << QString();
    return z;
}

NachDemLaden NachDemLadenRegel(bool gedreht, int maxHistory, bool versetzt, uint16_t status) {
    NachDemLaden n;
    const bool weissAmZug = (status & PK_FEN_WEISS_AM_ZUG) != 0;
    if (gedreht) {
        // The computer now has white.
        if (maxHistory == -1 && versetzt) {
            n.StartComputer = weissAmZug ? 2 : -1;
        }
    } else if (maxHistory == -1 && versetzt && !weissAmZug) {
        n.StartComputer = 2;
    } else if (maxHistory == 0) {
        n.EinenZugVor = true;
    }
    return n;
}
