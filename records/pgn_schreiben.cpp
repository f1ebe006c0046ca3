#include "records/pgn_schreiben.h"

#include <QFile>

#include <cstdlib>

#include "model/fehlermeldungen.h"
#include "model/notation.h"
#include "model/sanduhr.h"
#include "model/spielstand.h"

namespace {

const QString zeilenEnde = QStringLiteral("\r\n");

QString tagZeile(const char* name, const QString& wert) {
    return QStringLiteral("[%1 \"%2\"]").arg(QLatin1String(name), pgnTagValue(wert)) + zeilenEnde;
}

// Only a header without any date gets the unknown date; a date before 1899.12.30 is as real
// as any other.
QString datumText(const Partiekopf& kopf) {
    if (kopf.Datum != 0) {
        return zeitAusDatum(kopf.Datum).date().toString(QStringLiteral("yyyy.MM.dd"));
    }
    return kopf.DatumPgn.isEmpty() ? QStringLiteral("????.??.??") : kopf.DatumPgn.text();
}

// The game's termination and Result tag: one of the four results, "*" for anything else (an
// empty or foreign value would be read back as moves).
QString ergebnisOderOffen(const Partiekopf& kopf) {
    const QString ergebnis = kopf.Ergebnis.text();
    for (const char* gueltig : {"1-0", "0-1", "1/2-1/2", "*"}) {
        if (ergebnis == QLatin1String(gueltig)) {
            return ergebnis;
        }
    }
    return QStringLiteral("*");
}

// The move number and the side to move of a game's start (the standard start without a FEN).
struct StartZug {
    int nummer = 1;
    bool schwarz = false;
};

StartZug startZug(const QString& fen) {
    StartZug start;
    const QStringList felder = fen.split(' ', Qt::SkipEmptyParts);
    start.schwarz = felder.size() >= 2 && felder[1] == QLatin1String("b");
    bool ok = false;
    const int nummer = felder.size() >= 6 ? felder[5].toInt(&ok) : 0;
    if (ok && nummer >= 1) {
        start.nummer = nummer;
    }
    return start;
}

}  // namespace

QString pgnTagValue(const QString& wert) {
    // A line end would end the tag line; no control character stands in a tag.
    QString text = wert;
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator) {
            c = ' ';
        }
    }
    text.replace('\\', QLatin1String("\\\\"));
    text.replace('"', QLatin1String("\\\""));
    return text;
}

QString sanToken(const HistoryEintrag& e, bool weissUnten) {
    const int figur = std::abs(e.Figur);
    const auto feld = [weissUnten](int f) { return TTools::FeldName(f, weissUnten).toLower(); };
    const QString schach = (e.Status & ST_SCHACH) ? QStringLiteral("+") : QString();
    if (figur == KOENIG && std::abs(e.Von - e.Nach) == 2) {
        // Towards the h-file is the short side: a greater to-square with white at the bottom
        // (kings on odd squares), a smaller one on the turned board.
        const bool kurz = (e.Von % 2 == 1) == (e.Nach > e.Von);
        return (kurz ? QStringLiteral("O-O") : QStringLiteral("O-O-O")) + schach;
    }
    const bool schlag = e.Geschlagen != 0 || (e.Status & ST_EN_PASSANT);
    QString token;
    if (figur != 0 && figur != BAUER) {
        token += TTools::FigurBuchstabe(figur);
    }
    if (figur == 0) {
        token += feld(e.Von);
        if (!schlag) {
            token += '-';
        }
    }
    if (figur != 0 && figur != BAUER) {
        const QString von = feld(e.Von);
        if (e.Status & ST_SAN_SPALTE) {
            token += von[0];
        }
        if (e.Status & ST_SAN_REIHE) {
            token += von[1];
        }
    }
    if (schlag) {
        if (figur == BAUER) {
            token += feld(e.Von)[0];
        }
        token += 'x';
    }
    token += feld(e.Nach);
    if (e.WandlungsFigur != 0) {
        token += '=' + TTools::FigurBuchstabe(std::abs(e.WandlungsFigur));
    }
    return token + schach;
}

QString pgnText(const Partiekopf& kopf, const typ_history& history, int maxHistory, bool weissUnten) {
    QString text;
    text += tagZeile("Event", kopf.Ereignis.text());
    text += tagZeile("Site", kopf.Spielort.text());
    text += tagZeile("Date", datumText(kopf));
    text += tagZeile("Round", kopf.Runde.text());
    text += tagZeile("White", kopf.NameWeiss.text());
    text += tagZeile("Black", kopf.NameSchwarz.text());
    text += tagZeile("WhiteElo", QString::number(kopf.EloWeiss));
    text += tagZeile("BlackElo", QString::number(kopf.EloSchwarz));
    text += tagZeile("ECO", kopf.ECO.text());
    text += tagZeile("Result", ergebnisOderOffen(kopf));
    if (!kopf.FEN.isEmpty()) {
        text += tagZeile("SetUp", QStringLiteral("1"));
        text += tagZeile("FEN", kopf.FEN.text());
    }
    // An empty line after the tags, then lines of ten half-moves. Moves are numbered from the
    // FEN's move number; a game whose first half-move is black's begins with "N... ".
    const StartZug start = startZug(kopf.FEN.text());
    const int versatz = start.schwarz ? 1 : 0;
    const int letzter = std::min(maxHistory, static_cast<int>(history.size()) - 1);
    for (int i = 0;; ++i) {
        if (i % 10 == 0) {
            text += zeilenEnde;
        }
        if (i > letzter || history[i].Von == 0) {
            break;
        }
        const int halbzug = i + versatz;
        const QString nummer = QString::number(start.nummer + halbzug / 2);
        if (halbzug % 2 == 0) {
            text += nummer + QStringLiteral(". ");
        } else if (i == 0) {
            text += nummer + QStringLiteral("... ");
        }
        text += sanToken(history[i], weissUnten) + ' ';
    }
    return text + ergebnisOderOffen(kopf);
}

namespace TTools {

QString PgnText(Partiekopf kopf) {
    return pgnText(kopf, gv_history, gv_max_history, gv_mensch_hat_weiss);
}

bool PgnAnhaengen(const QString& pfad, Partiekopf kopf) {
    Sanduhr sanduhr;
    QFile datei(pfad);
    QByteArray daten = datei.exists() ? QByteArrayLiteral("\r\n\r\n") : QByteArray();
    daten += PgnText(kopf).toLatin1() + QByteArrayLiteral("\r\n");
    // In one write, so that a failure leaves no half game behind as far as the system allows.
    bool ok = datei.open(QIODevice::WriteOnly | QIODevice::Append) && datei.write(daten) == daten.size() &&
              datei.flush();
    QString meldung = datei.errorString();
    datei.close();
    if (ok && datei.error() != QFileDevice::NoError) {
        ok = false;
        meldung = datei.errorString();
    }
    if (!ok) {
        reportPgnWriteFailure(pfad, meldung);
    }
    return ok;
}

}  // namespace TTools
