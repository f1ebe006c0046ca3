// The term table of the evaluation page: its columns, rows and cells, and the legend.

#include <QFile>
#include <QStringList>

#include <cstdlib>

#include "engine/htmlseite.h"
#include "engine/htmlshow.h"
#include "engine/htmltext.h"

using namespace htmlseite;

const HtmlSpalten& SpaltenVorgabe() {
    struct Vorgabe {
        const char* titel;
        bool rot;
        bool gruen;
    };
    static const Vorgabe vorgaben[HtmlSpaltenAnzahl] = {
        {"Tausch", false, true},        {"Klein Gross", true, true},    {"Zentrum", false, true},
        {"Sicher EigKö", false, false}, {"EigKö Bedrä", false, false},  {"Zug Bauer", false, false},
        {"Gabel", true, true},          {"Roch", false, true},          {"Bewegl", false, false},
        {"Schach", false, true},        {"Glinie Frei", false, true},   {"ZielRaum Gegner", false, true},
        {"Dame Beweg", false, true},    {"Max Angreifr", false, false}, {"Angriff", false, false},
        {"Sturm0", false, false},       {"Sturm1", false, false},       {"Sturm2", false, false},
        {"GegKö Bedrä", false, false},  {"GegKö Rand", false, false},   {"GegKö Beweg", false, false},
        {"Fessel Freund", true, true},  {"Fessel Feind", true, true},   {"Spiess", true, true},
        {"Turm Loch", true, true},      {"Kette Bauer", false, false},  {"Drohe", true, true},
        {"Drohe2", true, true},         {"Deckg Freund", false, false}, {"Deckg Feind", true, true},
        {"Fre quent", false, false},    {"Zufall", false, false},
    };
    static const HtmlSpalten spalten = [] {
        HtmlSpalten s;
        for (int i = 0; i < HtmlSpaltenAnzahl; ++i) {
            s[i].Titel = QString::fromUtf8(vorgaben[i].titel);
            s[i].RotKopf = vorgaben[i].rot;
            s[i].Gruen = vorgaben[i].gruen;
        }
        return s;
    }();
    return spalten;
}

HtmlWertZeile::HtmlWertZeile(const BewertungEintrag& eintrag)
    : Zug(eintrag.Zug), Status(eintrag.Status), Wert(eintrag.Wert), Schlage(eintrag.Schlage) {
    for (int nummer = 1; nummer <= HtmlSpaltenAnzahl; ++nummer) {
        if (const BewertungFeld feld = BewertungSpalte(nummer)) {
            Spalte(nummer) = eintrag.*feld;
        }
    }
}

void HtmlShow::SchreibeHTML_Zeilen_Werte(const std::vector<BewertungEintrag>& eintraege, int letzter) {
    if (!SeiteOffen()) {
        return;
    }
    std::vector<HtmlWertZeile> zeilen;
    zeilen.reserve(eintraege.size());
    for (const BewertungEintrag& e : eintraege) {
        zeilen.emplace_back(e);
    }
    SchreibeHTML_Zeilen_Werte(zeilen, letzter);
}

QString HtmlShow::HtmlZelleWert(int spalte, int wert, bool gruen) const {
    if (spalte < 1 || spalte > HtmlSpaltenAnzahl || !m_spalten[spalte - 1].Sichtbar) {
        return {};
    }
    const QString zahl = QString::number(wert);
    if (gruen && wert != 0) {
        return QStringLiteral("<td bgcolor=\"#44FF44\">") + zahl + QStringLiteral("</td>");
    }
    if (std::abs(wert) > 99) {
        return QStringLiteral("<td bgcolor=\"#44DD66\">") + zahl + QStringLiteral("</td>");
    }
    return QStringLiteral("<td>") + zahl + QStringLiteral("</td>");
}

void HtmlShow::SchreibeHTML_Zeilen_Werte(const std::vector<HtmlWertZeile>& zeilen, int letzter) {
    if (!SeiteOffen()) {
        return;
    }
    letzter = std::min(letzter, static_cast<int>(zeilen.size()) - 1);
    // Visible: a term that some move (not the baseline) has.
    for (int s = 1; s <= HtmlSpaltenAnzahl; ++s) {
        bool sichtbar = false;
        if (s != SpalteSturm0 && s != SpalteGegKoeBedrae) {
            for (int k = 0; k < letzter && !sichtbar; ++k) {
                sichtbar = zeilen[k].Spalte(s) != 0;
            }
        }
        m_spalten[s - 1].Sichtbar = sichtbar;
    }
    int beste = -1;
    int32_t besterWert = -32000;
    for (int k = 0; k < letzter; ++k) {
        if (zeilen[k].Wert > besterWert) {
            besterWert = zeilen[k].Wert;
            beste = k;
        }
    }
    QString ausgeblendet;
    for (const HtmlSpalte& s : m_spalten) {
        if (!s.Sichtbar) {
            ausgeblendet += s.Titel + QStringLiteral("; ");
        }
    }
    SchreibeHTML_Tabelle_Werte(ausgeblendet);
    for (int k = 0; k <= letzter; ++k) {
        if (k % 10 == 0) {
            SchreibeHTML_TabUeberschrift_Werte();
        }
        const HtmlWertZeile& z = zeilen[k];
        QString zeile = k == beste ? QStringLiteral("<tr align=\"right\" bgcolor=\"#88FFAA\">")
                                   : QStringLiteral("<tr align=\"right\">");
        zeile += QStringLiteral("<td>") + z.Zug + QStringLiteral("</td><td>") + html::Hex(z.Status) +
                 QStringLiteral("</td><td>") + QString::number(z.Wert) + QStringLiteral("</td><td>") +
                 QString::number(z.Schlage) + QStringLiteral("</td>");
        for (int s = 1; s <= HtmlSpaltenAnzahl; ++s) {
            zeile += HtmlZelleWert(s, z.Spalte(s), m_spalten[s - 1].Gruen);
        }
        zeile += QStringLiteral("</tr>");
        SchreibeHTML_Zeile_Wert(zeile);
    }
}

void HtmlShow::SchreibeHTML_Tabelle_Werte(const QString& ausgeblendet) {
    aufSeite("Tabelle_Werte", [&](QFile& f) {
        Zeile(f, QStringLiteral("<p><h2>Tabelle Bewertungen</h2></p>"));
        Zeile(f, QStringLiteral("<p>Ausgeblendete Spalten:<br>"));
        Zeile(f, ausgeblendet + QStringLiteral("</p>"));
        Zeile(f, QStringLiteral("<table width=\"95%\" border=\"1\" style=\"margin-left:15px\">"));
    });
}

void HtmlShow::SchreibeHTML_TabUeberschrift_Werte() {
    aufSeite("TabUeberschrift_Werte", [&](QFile& f) {
        Zeile(f, QStringLiteral("<tr>"));
        QString zellen = QStringLiteral("<th>ZugVon Bis</th><th>Status</th><th>Summe</th><th>Schlage</th>");
        for (const HtmlSpalte& s : m_spalten) {
            if (s.Sichtbar) {
                zellen += (s.RotKopf ? QStringLiteral("<th bgcolor=\"#FFCCCC\">") : QStringLiteral("<th>")) +
                          s.Titel + QStringLiteral("</th>");
            }
        }
        Zeile(f, zellen + QStringLiteral("</tr>"));
    });
}

void HtmlShow::SchreibeHTML_Zeile_Wert(const QString& zeile) {
    aufSeite("Zeile_Wert", [&](QFile& f) { Zeile(f, zeile); });
}

void HtmlShow::SchreibeHTML_Fuss_Wert(bool startphase2) {
    aufSeite("Fuss_Wert", [&](QFile& f) {
        Zeile(f, QStringLiteral("</table>"));
        QStringList texte{
            QStringLiteral(
                "Status: 0x01=sagt Schach, 0x02=Bauernwandlung, 0x04=Rochade, 0x08=Zug läuft ins Matt<br>"),
            QStringLiteral(
                "Status: 0x10=Rochade nicht möglich, 0x20=En Passant, 0x40=Sieg, 0x80=sinnlos<br>"),
            QStringLiteral("Summe: Summe aus Schlage und allen Bewertungen.<br>"),
            QStringLiteral("Schlage: Ergebnis der Berechnung aller zu schlagenden Figuren bis in die letzte "
                           "Rechentiefe.<br>"),
            QStringLiteral(
                "Tausch: (sinnloser) Figurentausch (<0), oder Figur ohne Verlust schlagen (>0).<br>"),
            QStringLiteral("Klein Groß: Minuspunkte falls kleine gegn. Figur grosse Figur bedroht.<br>"),
            QStringLiteral("Zug Bauer: Bewerte Bauernzug mit Berücksichtigung Anfangsphase.<br>"),
            QStringLiteral(
                "Bewegl: Beweglichkeit höher bewertet wenn Figur frei kommt. König Sonderbewertung.<br>"),
            QStringLiteral(
                "Zentrum: Felder D5, D4, E5 und E4 bevorzugt zu besetzen. Rand für Pferd meiden.<br>"),
        };
        if (startphase2) {
            texte << QStringLiteral("Folgende Bewertung erfolgt <b>nur</b> in der Anfangsphase.<br>")
                  << QStringLiteral("G-linie frei: Figur zieht von Grundlinie (Zeile 1 oder 8) weg.<br>")
                  << QStringLiteral("Ziel Raum Gegner: Nicht in die gegnerische Seite laufen.<br>")
                  << QStringLiteral("Dame bewegen: Dame nicht bewegen.<br>");
        } else {
            texte << QStringLiteral("Folgende Bewertung erfolgt <b>nicht</b> in der Anfangsphase.<br>")
                  << QStringLiteral("Angreifr: Anzahl Figuren, die gegn. Koenig erreichen.<br>")
                  << QStringLiteral("Angriff: Auf Nachbarfelder des gegn. Koenig.<br>")
                  << QStringLiteral(
                         "Eigener König bedrängt: Punktabzug für jedes Nachbarfeld König, welches vom "
                         "Gegner erreicht werden kann.<br>")
                  << QStringLiteral(
                         "Sturm1: Entfernung zum gegnerischen König. Bereits in Schlage enthalten.<br>")
                  << QStringLiteral(
                         "Sturm2: Die Möglichkeit des Gegners an den eigenen König heranzukommen. "
                         "Bereits in Schlage enthalten.<br>")
                  << QStringLiteral(
                         "GegKoe Rand: Drängt den König an den Rand (für Endspiel besonders wichtig)<br>")
                  << QStringLiteral("GegKoe Bewegung: Für jedes freie Feld Gegnerkönig, Punkte abziehen<br>")
                  << QStringLiteral("Drohe: Gegner wird bedroht. Bereits in Schlage enthalten.<br>")
                  << QStringLiteral(
                         "Drohe2: Kann Gegner mit seinem besten Zug auch drohen? Bereits in Schlage "
                         "enthalten.<br>")
                  << QStringLiteral("Deckg: Bewerte die Deckung der Figuren.<br>")
                  << QStringLiteral(
                         "Frequent: Figur sollte nach längerem Stillstand wieder bewegt werden.<br>")
                  << QStringLiteral("Zufall: Damit nicht immer dieselben Züge gezogen werden.<br>");
        }
        Zeile(f, QStringLiteral("<div style=\"margin-left:15px\">") + texte.join(QString()) +
                     QStringLiteral("</div>"));
    });
}
