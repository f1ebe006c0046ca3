#include "records/pgn_lesen.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <exception>

#include "model/fehlermeldungen.h"
#include "model/fen.h"
#include "model/notation.h"
#include "model/sanduhr.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/spielzuege.h"
#include "model/texte.h"
#include "records/pgn_nachspielen.h"
#include "records/pgn_zugtext.h"

namespace {

// The value between the first double quote and the next one that is not escaped.
QString tagWert(const QString& zeile, qsizetype anfuehrung) {
    QString wert;
    for (qsizetype i = anfuehrung + 1; i < zeile.size(); ++i) {
        const QChar c = zeile[i];
        if (c == '\\' && i + 1 < zeile.size() && (zeile[i + 1] == '\\' || zeile[i + 1] == '"')) {
            wert += zeile[++i];
        } else if (c == '"') {
            return wert.trimmed();
        } else {
            wert += c;
        }
    }
    // No closing quote: the rest up to the last "]".
    const qsizetype zu = wert.lastIndexOf(']');
    return (zu < 0 ? wert : wert.left(zu)).trimmed();
}

// A date known only in part ("1851.??.??", "2024.6.??") as "yyyy.mm.dd" with question marks for
// the parts not known; empty when it names no part or a part that cannot be.
QString teilDatum(const QString& wert) {
    static const QRegularExpression form(
        QStringLiteral("^(\\d{4}|\\?{4})\\.(\\d{1,2}|\\?{2})\\.(\\d{1,2}|\\?{2})$"));
    const QRegularExpressionMatch teile = form.match(wert);
    if (!teile.hasMatch()) {
        return {};
    }
    const bool jahrBekannt = !teile.captured(1).startsWith('?');
    const bool monatBekannt = !teile.captured(2).startsWith('?');
    const bool tagBekannt = !teile.captured(3).startsWith('?');
    const int jahr = jahrBekannt ? teile.captured(1).toInt() : 2000;  // a leap year for 29 February
    const int monat = monatBekannt ? teile.captured(2).toInt() : 1;
    const int tag = tagBekannt ? teile.captured(3).toInt() : 1;
    if (!jahrBekannt && !monatBekannt && !tagBekannt) {
        return {};
    }
    if (monat < 1 || monat > 12 || tag < 1 ||
        tag > (monatBekannt ? QDate(jahr, monat, 1).daysInMonth() : 31)) {
        return {};
    }
    const auto zwei = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    return (jahrBekannt ? teile.captured(1) : QStringLiteral("????")) + '.' +
           (monatBekannt ? zwei(monat) : QStringLiteral("??")) + '.' +
           (tagBekannt ? zwei(tag) : QStringLiteral("??"));
}

// An Elo value: false when it is no decimal number; out of range it becomes 0.
bool eloLesen(const QString& wert, int16_t& elo) {
    static const QRegularExpression zahl(QStringLiteral("^[+-]?\\d+$"));
    if (!zahl.match(wert).hasMatch()) {
        return false;
    }
    bool ok = false;
    const qlonglong v = wert.toLongLong(&ok);
    elo = ok && v >= 0 && v <= 9999 ? static_cast<int16_t>(v) : 0;
    return true;
}

// Whether a comment in braces is still open after the line; sichtbar gets the text outside
// comments (a ";" comments out the rest of the line).
bool kommentarOffen(const QString& zeile, bool offen, QString& sichtbar) {
    for (const QChar c : zeile) {
        if (offen) {
            offen = c != '}';
        } else if (c == '{') {
            offen = true;
        } else if (c == ';') {
            break;
        } else {
            sichtbar += c;
        }
    }
    return offen;
}

QStringList zeilenAus(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace('\r', '\n');
    return text.split('\n');
}

// The 1-based position of the side-to-move field of a FEN.
int seitenFeld(const QString& fen) {
    const qsizetype anfang = fen.indexOf(QRegularExpression(QStringLiteral("\\S")));
    const qsizetype blank = anfang < 0 ? -1 : fen.indexOf(QRegularExpression(QStringLiteral("\\s")), anfang);
    const qsizetype seite = blank < 0 ? -1 : fen.indexOf(QRegularExpression(QStringLiteral("\\S")), blank);
    return seite < 0 ? static_cast<int>(fen.size()) + 1 : static_cast<int>(seite) + 1;
}

}  // namespace

void PgnSpielOhneFenster::StellungNeu(bool grundstellung) {
    setUpNewGame(grundstellung);
}

QString decodePgn(const QByteArray& daten) {
    QString text;
    if (daten.startsWith("\xEF\xBB\xBF")) {
        text = QString::fromUtf8(daten.mid(3));
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString versuch = utf8.decode(daten);
        text = utf8.hasError() ? QString::fromLatin1(daten) : versuch;
    }
    QString latin1;
    latin1.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() <= 0xFF) {
            latin1 += c;
            continue;
        }
        latin1 += '?';
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;  // one character, one "?"
        }
    }
    return latin1;
}

bool readPgnFile(const QString& pfad, int bis, std::vector<PgnPartie>& partien, QString& meldung) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        meldung = datei.errorString();
        return false;
    }
    const QByteArray daten = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        meldung = datei.errorString();
        return false;
    }
    partien = splitPgnGames(zeilenAus(decodePgn(daten)), bis);
    return true;
}

std::vector<PgnPartie> splitPgnGames(const QStringList& zeilen, int bis) {
    std::vector<PgnPartie> partien;
    const qsizetype anzahl = zeilen.size();
    qsizetype naechste = 0;  // the next line to handle; the pending line of a game that follows
    while (naechste < anzahl && zeilen[naechste].trimmed().isEmpty()) {
        ++naechste;
    }
    while (naechste < anzahl) {
        PgnPartie partie;
        QString zugtext;
        bool mitTags = false;
        // The tag section ends at an empty line or at the first line that is no tag line, which
        // then begins the movetext.
        while (naechste < anzahl) {
            const QString& zeile = zeilen[naechste++];
            if (zeile.startsWith('%')) {
                continue;
            }
            bool fehler = false;
            if (!TTools::PgnTagLesen(zeile, partie.Kopf, fehler)) {
                zugtext = zeile;
                break;
            }
            mitTags = true;
            if (fehler) {
                partie.KopfFehlerZeile = static_cast<int>(naechste);
            }
        }
        // The movetext ends before a line that holds "[" outside comments.
        QString sichtbar;
        bool offen = kommentarOffen(zugtext, false, sichtbar);
        while (naechste < anzahl) {
            const QString& zeile = zeilen[naechste];
            // An escape line is the tokens' business; its braces open no comment.
            if (!offen && zeile.startsWith('%')) {
                zugtext += '\n' + zeile;
                ++naechste;
                continue;
            }
            sichtbar.clear();
            const bool offenDanach = kommentarOffen(zeile, offen, sichtbar);
            if (sichtbar.contains('[')) {
                break;
            }
            ++naechste;
            offen = offenDanach;
            if (!zeile.trimmed().isEmpty()) {
                zugtext += '\n' + zeile;
            }
        }
        if (partie.Kopf == Partiekopf{} && zugtext.trimmed().isEmpty() && naechste >= anzahl) {
            break;  // only escape lines were left
        }
        // Comments without tags or moves (before the first tag section) are the file's, no game.
        if (!mitTags && pgnTokens(zugtext).empty()) {
            continue;
        }
        partie.Zugtext = zugtext;
        partien.push_back(partie);
        if (static_cast<int>(partien.size()) - 1 == bis) {
            break;
        }
    }
    return partien;
}

namespace TTools {

bool PgnTagLesen(const QString& zeile, Partiekopf& kopf, bool& fehler) {
    fehler = false;
    if (zeile.trimmed().isEmpty()) {
        return false;
    }
    const qsizetype auf = zeile.indexOf('[');
    const qsizetype zu = zeile.indexOf(']');
    const qsizetype anfuehrung = zeile.indexOf('"');
    if (auf < 0 || zu < 0 || anfuehrung < 0 || auf > zu || auf > anfuehrung || anfuehrung > zu) {
        return false;
    }
    const QString name = zeile.mid(auf + 1, anfuehrung - auf - 1).trimmed().toUpper();
    const QString wert = tagWert(zeile, anfuehrung);
    if (wert.isEmpty()) {
        return true;
    }
    if (name == "EVENT") {
        kopf.Ereignis = wert;
    } else if (name == "SITE") {
        kopf.Spielort = wert;
    } else if (name == "DATE") {
        if (!wert.contains('?')) {
            const QDate datum = QDate::fromString(wert, QStringLiteral("yyyy.M.d"));
            if (datum.isValid()) {
                kopf.Datum = datumAusZeit(QDateTime(datum, QTime(0, 0)));
                kopf.DatumPgn = kopf.Datum == 0 ? datum.toString(QStringLiteral("yyyy.MM.dd")) : QString();
            } else {
                fehler = true;
            }
        } else if (const QString teile = teilDatum(wert); !teile.isEmpty()) {
            kopf.Datum = 0;
            kopf.DatumPgn = teile;
        }
    } else if (name == "ROUND") {
        kopf.Runde = wert;
    } else if (name == "WHITE") {
        kopf.NameWeiss = wert;
    } else if (name == "BLACK") {
        kopf.NameSchwarz = wert;
    } else if (name == "WHITEELO" || name == "BLACKELO") {
        // "-" is the standard's mark for none, as "?" is.
        int16_t& elo = name == "WHITEELO" ? kopf.EloWeiss : kopf.EloSchwarz;
        if (!wert.contains('?') && wert != "-" && !eloLesen(wert, elo)) {
            fehler = true;
        }
    } else if (name == "ECO") {
        kopf.ECO = wert;
    } else if (name == "RESULT") {
        kopf.Ergebnis = wert;
    } else if (name == "FEN") {
        kopf.FEN = wert;
    }
    return true;
}

bool PgnLaden(const QString& pfad, QString& ergebnisText, int n, QString& fehlerText,
              std::vector<Partiekopf>& partieliste, PgnSpiel& spiel) {
    fehlerText.clear();
    ergebnisText.clear();
    Sanduhr sanduhr;
    const auto fehlschlag = [&pfad](const QString& meldung) {
        gv_cfg.Fehlermeldung = meldung;
        reportPgnReadFailure(pfad, meldung);
        return false;
    };
    if (!QFileInfo::exists(pfad)) {
        fehlerText = PfadKurz(pfad, 30) + ' ' + TFrmLgTexte::Text(9607, "nicht gefunden");
        return false;
    }
    try {
        std::vector<PgnPartie> partien;
        QString meldung;
        if (!readPgnFile(pfad, n, partien, meldung)) {
            return fehlschlag(meldung);
        }
        if (n < 0) {
            partieliste.clear();
            for (const PgnPartie& p : partien) {
                partieliste.push_back(p.Kopf);
            }
            return true;
        }
        if (n >= static_cast<int>(partien.size())) {
            return fehlschlag(QStringLiteral("Partie %1 nicht gefunden").arg(n + 1));
        }
        const PgnPartie& partie = partien[n];
        const bool mitFen = !partie.Kopf.FEN.isEmpty();
        if (!mitFen && countMoveTokens(partie.Zugtext, partie.Kopf.Ergebnis.text()) == 0) {
            return fehlschlag(QString::fromUtf8("Partie ohne Züge und ohne FEN"));
        }

        // The start position is read and checked before anything of the game changes.
        Stellung start = gc_Grundstellung;
        bool weissAmZug = true;
        CastlingState rechte;
        int epFeld = 0;
        if (mitFen) {
            const QString fen = partie.Kopf.FEN.text();
            const int stelle = FenLesen(true, weissAmZug, start, fen, rechte.negK, rechte.negG, rechte.posK,
                                        rechte.posG, FenCheck::Strict, &epFeld);
            if (stelle != 0) {
                return fehlschlag(QStringLiteral("FEN1 Position: %1").arg(stelle));
            }
            // The side that is not to move cannot be in check.
            if (TTools::KoenigImSchach(start, weissAmZug)) {
                return fehlschlag(QStringLiteral("FEN1 Position: %1").arg(seitenFeld(fen)));
            }
        }
        const auto aufstellen = [&]() {
            spiel.StellungNeu(true);
            if (mitFen) {
                gv_Stellung = start;
                gv_rochade_posG_offen = rechte.posG;
                gv_rochade_posK_offen = rechte.posK;
                gv_rochade_negG_offen = rechte.negG;
                gv_rochade_negK_offen = rechte.negK;
            }
        };

        if (partieliste.size() <= static_cast<size_t>(n)) {
            partieliste.resize(n + 1);
        }
        Partiekopf& eintrag = partieliste[n];
        eintrag = partie.Kopf;
        if (partie.KopfFehlerZeile > 0) {
            fehlerText = PfadKurz(pfad, 20) + ' ' + TFrmLgTexte::Text(9603, "Syntaxf.Kopfdaten:") +
                         QString::number(partie.KopfFehlerZeile);
        }
        gv_max_history = -1;
        gv_mensch_hat_weiss = true;
        aufstellen();
        if (mitFen && weissAmZug) {
            eintrag.Status |= PK_FEN_WEISS_AM_ZUG;
        }
        QString ergebnis = eintrag.Ergebnis.text();
        if (!ZuegeNachspielen(partie.Zugtext, !weissAmZug, ergebnisText, ergebnis, epFeld)) {
            fehlerText = PfadKurz(pfad, 20) + ' ' + TFrmLgTexte::Text(9602, "Syntaxf.Halbzug:") + ' ' +
                         QString::number(gv_zaehler_history);
            reportPgnMoveSyntax(pfad, gv_zaehler_history);
        }
        eintrag.Ergebnis = ergebnis;
        aufstellen();
        if (mitFen) {
            gv_Figuren_versetzt = true;
        }
        spiel.SpielInitialisieren();
        return true;
    } catch (const std::exception& e) {
        return fehlschlag(QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace TTools
