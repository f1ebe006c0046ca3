#pragma once
// Shared helpers of the PGN tests: a clean game state, games played from coordinate moves,
// files in a temporary folder, the final position of a loaded game and chess.js's reading of a
// file.

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

#include "engine/legale_zuege.h"
#include "model/fen.h"
#include "model/notation.h"
#include "model/spielstand.h"
#include "model/spielzuege.h"
#include "records/pgn_lesen.h"
#include "records/pgn_nachspielen.h"
#include "records/pgn_schreiben.h"

namespace pgn_test {

inline const QString kStart = QStringLiteral("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");

// Resets every game variable the PGN routines touch.
inline void frischesSpiel() {
    gv_history.clear();
    gv_max_history = -1;
    gv_zaehler_history = 0;
    gv_WandlungsFigur = DAME;
    gv_mensch_hat_weiss = true;
    gv_Figuren_versetzt = false;
    gv_Stellung = gc_Grundstellung;
    TTools::setCastlingStateOfGame({true, true, true, true, false, false});
    gv_cfg.Fehlermeldung.clear();
}

class PgnTest : public ::testing::Test {
protected:
    void SetUp() override { frischesSpiel(); }
    void TearDown() override { frischesSpiel(); }

    // A file in the test's folder with these bytes.
    QString datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        return pfad;
    }

    QTemporaryDir ordner;
};

// Sets the game up from the FEN for the orientation and plays the coordinate moves ("e2e4",
// "a7a8n") through the legal moves, recording them as the game does. False when a move is not
// legal.
inline bool spiele(const QString& fen, bool weissUnten, const QStringList& zuege) {
    frischesSpiel();
    gv_mensch_hat_weiss = weissUnten;
    bool untenAmZug = true;
    TTools::CastlingState r;
    int ep = 0;
    if (TTools::FenLesen(weissUnten, untenAmZug, gv_Stellung, fen, r.negK, r.negG, r.posK, r.posG,
                         TTools::FenCheck::Strict, &ep) != 0) {
        return false;
    }
    TTools::setCastlingStateOfGame(r);
    bool oben = !untenAmZug;
    for (const QString& text : zuege) {
        int von = 0;
        int nach = 0;
        TTools::FeldNummer(text.mid(0, 2), von);
        TTools::FeldNummer(text.mid(2, 2), nach);
        if (!weissUnten) {
            von = 119 - von;
            nach = 119 - nach;
        }
        const LegalMoveList liste =
            LegalMoves(gv_Stellung, weissUnten, oben, ep, TTools::castlingStateOfGame());
        int index = -1;
        for (int i = 0; i < liste.Anzahl; ++i) {
            if (liste.Zuege[i].Von == von && liste.Zuege[i].Nach == nach)
                index = i;
        }
        if (index < 0) {
            return false;
        }
        if (text.size() > 4) {
            gv_WandlungsFigur = TTools::BuchstabeFigur(text[4].toUpper());
        }
        const bool doppelschritt = std::abs(gv_Stellung[von]) == BAUER && std::abs(nach - von) == 20;
        TTools::ZugMerken(gv_Stellung, liste.Zuege, 0, oben, index);
        ep = doppelschritt ? nach : 0;
        oben = !oben;
    }
    return true;
}

struct Geladen {
    bool ok = false;
    QString ergebnisText;
    QString fehlerText;
    std::vector<Partiekopf> liste;
};

// Lists the file and loads game n, as the loader does.
inline Geladen laden(const QString& pfad, int n) {
    Geladen g;
    PgnSpielOhneFenster spiel;
    g.ok = TTools::PgnLaden(pfad, g.ergebnisText, -1, g.fehlerText, g.liste, spiel);
    if (g.ok && n >= 0) {
        g.ok = TTools::PgnLaden(pfad, g.ergebnisText, n, g.fehlerText, g.liste, spiel);
    }
    return g;
}

// The position after the loaded game's half-moves (placement, side, castling, ep and move
// number), the game staying at its start.
inline QString endFen(const Partiekopf& kopf) {
    const bool weissBeginnt = kopf.FEN.isEmpty() || (kopf.Status & PK_FEN_WEISS_AM_ZUG);
    const EndStellung e = playRecordedMoves(gv_Stellung, !weissBeginnt, TTools::castlingStateOfGame(), true);
    const QStringList felder = kopf.FEN.text().split(' ', Qt::SkipEmptyParts);
    const int nummer = felder.size() >= 6 ? std::max(1, felder[5].toInt()) : 1;
    const int halbzuege = 2 * (nummer - 1) + (weissBeginnt ? 0 : 1) + e.halbzuege;
    const QStringList fen = TTools::FenSchreiben(e.stellung, true, !e.obenAmZug, halbzuege, e.rechte.negK,
                                                 e.rechte.negG, e.rechte.posK, e.rechte.posG, true, e.epFeld)
                                .split(' ');
    return QStringList{fen[0], fen[1], fen[2], fen[3], fen[5]}.join(' ');
}

// The recorded half-moves as "from-to" display squares.
inline std::vector<std::pair<int, int>> zuegeDerHistorie() {
    std::vector<std::pair<int, int>> z;
    for (int i = 0; i <= gv_max_history; ++i)
        z.emplace_back(gv_history[i].Von, gv_history[i].Nach);
    return z;
}

// The movetext of a PGN text: what follows the first empty line.
inline QString zugteil(const QString& pgn) {
    const qsizetype leer = pgn.indexOf(QLatin1String("\r\n\r\n"));
    return leer < 0 ? QString() : pgn.mid(leer + 4);
}

// chess.js's strict reading of a PGN file (tests/oracle/check-pgn.mjs): one object per game with
// "ok", "error", "moves" (coordinates) and "fen"; empty when node gives no answer.
inline QJsonArray schachJsPartien(const QString& pfad) {
    QProcess node;
    node.setWorkingDirectory(QStringLiteral(TAVREL_SOURCE_DIR) + "/tests/oracle");
    node.start("node", {"check-pgn.mjs", pfad});
    if (!node.waitForFinished(120000)) {
        return {};
    }
    return QJsonDocument::fromJson(node.readAllStandardOutput()).object()["games"].toArray();
}

}  // namespace pgn_test
