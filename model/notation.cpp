#include "model/notation.h"

#include "model/spielstand.h"
#include "model/texte.h"

namespace {

// The table's texts; the German one stands in while no table is loaded.
QString text(int id, const char* deutsch) {
    return TFrmLgTexte::Text(id, QString::fromUtf8(deutsch));
}

QString asciiKlein(QString s) {
    for (QChar& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = QChar(c.unicode() + ('a' - 'A'));
        }
    }
    return s;
}

QString asciiGross(QString s) {
    for (QChar& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = QChar(c.unicode() - ('a' - 'A'));
        }
    }
    return s;
}

// True when the side named by the flag (true = top) is black.
bool istSchwarz(bool oben) {
    return oben == gv_mensch_hat_weiss;
}

}  // namespace

namespace TTools {

QString IntToStrRechts(int zahl, int breite) {
    return QString::number(zahl).rightJustified(breite, ' ');
}

QString FuelleRechts(const QString& text, int breite) {
    return text.leftJustified(breite, ' ');
}

QString GrossKlein(const QString& text) {
    QString ergebnis = text;
    for (qsizetype i = 0; i < ergebnis.size(); ++i) {
        // Character by character, so that no character expands ("ß" stays one character).
        ergebnis[i] = i == 0 ? ergebnis[i].toUpper() : ergebnis[i].toLower();
    }
    // A Latin-1 letter whose capital is not Latin-1 ("ÿ") stays, so the text can be stored.
    if (!text.isEmpty() && text[0].unicode() <= 0xFF && ergebnis[0].unicode() > 0xFF) {
        ergebnis[0] = text[0];
    }
    return ergebnis;
}

int JaNeinLesen(const QString& text) {
    const QString gross = asciiGross(text);
    const bool ja = gross.contains("YES");
    const bool nein = gross.contains("NO");
    if (ja && !nein) {
        return 1;
    }
    if (nein && !ja) {
        return 0;
    }
    return -1;
}

QString JaNeinText(bool wert) {
    return wert ? QStringLiteral("Yes") : QStringLiteral("No");
}

QString FigurName(int figur) {
    QString name;
    switch (figur < 0 ? -figur : figur) {
        case BAUER:
            name = text(9040, "Bauer");
            break;
        case LAEUFER:
            name = text(9041, "Läufer");
            break;
        case SPRINGER:
            name = text(9042, "Pferd");
            break;
        case TURM:
            name = text(9043, "Turm");
            break;
        case DAME:
            name = text(9044, "Dame");
            break;
        case KOENIG:
            name = text(9045, "König");
            break;
        default:
            name = '?' + QString::number(figur);
    }
    return name.leftJustified(6, ' ');
}

QString FeldName(int feld, bool weissUnten) {
    const int reihe = feld / 10;
    const int spalte = feld % 10;
    if (weissUnten) {
        return QString(QChar(64 + spalte)) + QChar(58 - reihe);
    }
    return QString(QChar(73 - spalte)) + QChar(47 + reihe);
}

QString FeldName(int feld) {
    return FeldName(feld, gv_mensch_hat_weiss);
}

bool FeldNummer(const QString& text, int& feld) {
    feld = -1;
    if (text.size() != 2) {
        return false;
    }
    const char16_t linie = text[0].toUpper().unicode();
    const char16_t rang = text[1].unicode();
    if (linie < 'A' || linie > 'H' || rang < '1' || rang > '8') {
        return false;
    }
    feld = (linie - 'A' + 1) + 10 * (10 - (rang - '0'));
    return true;
}

QString FigurBuchstabe(int figur) {
    switch (figur) {
        case SPRINGER:
            return QStringLiteral("N");
        case LAEUFER:
            return QStringLiteral("B");
        case TURM:
            return QStringLiteral("R");
        case DAME:
            return QStringLiteral("Q");
        case KOENIG:
            return QStringLiteral("K");
        default:
            return QString();
    }
}

int BuchstabeFigur(QChar buchstabe) {
    switch (buchstabe.unicode()) {
        case 'B':
        case 'L':
            return LAEUFER;
        case 'D':
        case 'Q':
            return DAME;
        case 'K':
            return KOENIG;
        case 'N':
        case 'S':
            return SPRINGER;
        case 'R':
        case 'T':
            return TURM;
        default:
            return BAUER;
    }
}

void StufeText(int stufe, QString& text) {
    if (stufe >= 1 && stufe <= 5) {
        TFrmLgTexte::HoleText(9509 + stufe, text);
    }
}

QString SeiteText(bool oben) {
    return asciiKlein(istSchwarz(oben) ? text(9501, "Schwarz") : text(9500, "Weiß"));
}

QString SiegerText(bool oben) {
    return asciiKlein(istSchwarz(oben) ? text(9022, "Schwarz gewinnt") : text(9021, "Weiß gewinnt"));
}

QString RochadeText(bool oben) {
    return RochadeText(oben, oben ? gv_rochade_posG_offen : gv_rochade_negG_offen,
                       oben ? gv_rochade_posK_offen : gv_rochade_negK_offen);
}

QString RochadeText(bool oben, bool lang, bool kurz) {
    const QString seite = SeiteText(oben);
    const QString offen = text(9003, "offen");
    if (lang && kurz) {
        return text(9001, "Rochaden") + ' ' + seite + ' ' + offen;
    }
    if (lang) {
        return text(9004, "Nur noch Rochade gross") + ' ' + seite + ' ' + offen;
    }
    if (kurz) {
        return text(9005, "Nur noch Rochade klein") + ' ' + seite + ' ' + offen;
    }
    return text(9001, "Rochaden") + ' ' + seite + ' ' + text(9002, "gesperrt");
}

QString AnalyseKurz(const gt_Spielinfo& info) {
    QString ergebnis = 'T' + QString::number(info.MaxTiefe);
    if (info.Startphase1) {
        ergebnis += " S";
    } else if (info.Startphase2) {
        ergebnis += " T";
    } else if (info.VersuchWandlung) {
        ergebnis += " W";
    } else if (info.KoenigAnRand) {
        ergebnis += " K";
    } else if (info.Endphase) {
        ergebnis += " E";
    }
    return ergebnis;
}

QString PfadKurz(const QString& pfad, int maximum) {
    if (pfad.size() <= maximum) {
        return pfad;
    }
    const int m = maximum < 0 ? 0 : maximum;
    const QString name = pfad.mid(pfad.lastIndexOf('/') + 1);
    if (name.size() > m - 5) {
        return name.left(m);
    }
    return pfad.left(m - name.size() - 5) + ".../" + name;
}

}  // namespace TTools
