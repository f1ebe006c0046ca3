// The commands fen, moves and perft.

#include <QTextStream>

#include "cli_ausgabe.h"
#include "cli_position.h"
#include "model/fen.h"

namespace {

int schlechteEingabe(const QString& text) {
    err() << "tavrel-cli: " << text << Qt::endl;
    return 2;
}

uint64_t perft(TTiefeBrett& t, const cli::Knoten& k, int tiefe) {
    if (tiefe == 0) {
        return 1;
    }
    uint64_t knoten = 0;
    cli::jederLegaleZug(
        t, k, [&](int, const cli::Knoten& kind) { knoten += tiefe == 1 ? 1 : perft(t, kind, tiefe - 1); });
    return knoten;
}

}  // namespace

int befehlFen(const QString& fen) {
    cli::Position p;
    QString fehler;
    if (!cli::lesePosition(fen, p, fehler)) {
        return schlechteEingabe(fehler);
    }
    const TTools::CastlingState& r = p.wurzel.rechte;
    // The half-moves of a game that white began, so that the move number comes out again.
    const int halbzuege = 2 * (p.zugnummer - 1) + (p.untenAmZug ? 0 : 1);
    aus() << TTools::FenSchreiben(p.brett->Stellung, true, p.untenAmZug, halbzuege, r.negK, r.negG, r.posK,
                                  r.posG, true, p.wurzel.epFeld)
          << Qt::endl;
    return 0;
}

int befehlMoves(const QString& fen) {
    cli::Position p;
    QString fehler;
    if (!cli::lesePosition(fen, p, fehler)) {
        return schlechteEingabe(fehler);
    }
    TTiefeBrett& t = *p.brett;
    cli::jederLegaleZug(t, p.wurzel,
                        [&](int i, const cli::Knoten&) { aus() << cli::zugText(t.Zuege[i]) << '\n'; });
    aus().flush();
    return 0;
}

int befehlPerft(const QString& fen, const QString& tiefeText, bool divide) {
    bool ok = false;
    const int tiefe = tiefeText.toInt(&ok);
    // Each ply of a line needs its own list on the engine's stack.
    if (!ok || tiefe < 0 || tiefe >= MaxHalbzuege) {
        return schlechteEingabe(
            QString("depth must be 0 to %1: \"%2\"").arg(MaxHalbzuege - 1).arg(tiefeText));
    }
    cli::Position p;
    QString fehler;
    if (!cli::lesePosition(fen, p, fehler)) {
        return schlechteEingabe(fehler);
    }
    TTiefeBrett& t = *p.brett;
    uint64_t summe = 0;
    if (divide && tiefe > 0) {
        cli::jederLegaleZug(t, p.wurzel, [&](int i, const cli::Knoten& kind) {
            const uint64_t knoten = perft(t, kind, tiefe - 1);
            aus() << cli::zugText(t.Zuege[i]) << ": " << knoten << '\n';
            summe += knoten;
        });
    } else {
        summe = perft(t, p.wurzel, tiefe);
    }
    aus() << "nodes " << summe << Qt::endl;
    return 0;
}
