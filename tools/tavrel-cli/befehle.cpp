// The commands fen, moves and perft.

#include <QTextStream>

#include <cstdint>
#include <memory>

#include "cli_ausgabe.h"
#include "cli_position.h"
#include "model/board_detail.h"
#include "model/fen.h"

namespace {

int schlechteEingabe(const QString& text) {
    err() << "tavrel-cli: " << text << Qt::endl;
    return 2;
}

// Counts the legal move paths as cli::jederLegaleZug walks them, on the occupancy that making and
// taking back keep. At the last ply a move is counted without being made when it cannot leave its
// own king attacked: the side is not in check and the piece is neither the king, nor pinned, nor
// capturing en passant.
class PerftZaehler : public TTiefeBrett {
public:
    explicit PerftZaehler(const TTiefeBrett& brett) : TTiefeBrett(brett) {
        // The counts do not depend on the move values, so no ply needs the pawn shields.
        for (HalbzugEintrag& h : Halbzuege) {
            h.NurSchlagen = true;
        }
        rebuildOccupancy();
    }

    uint64_t zaehle(const cli::Knoten& k, int tiefe) {
        if (tiefe == 0) {
            return 1;
        }
        Rochade = k.rechte;
        const bool seite = k.obenAmZug;
        const int eigenerKoenig = seite ? KoenigOben : KoenigUnten;
        ZugEintrag& vorzug = Zuege[k.vorzug];
        const uint16_t vorzugStatus = vorzug.Status;
        const bool imSchach = isAttacked(!seite, eigenerKoenig, occupancy);
        vorzug.Status = imSchach ? (vorzugStatus | ST_SCHACH) : (vorzugStatus & ~ST_SCHACH);
        const int start = AnzahlZuege;
        bool koenigSchlagbar = false;
        bool keinAusweg = false;
        generateMoves(seite, k.ply, k.vorzug, k.epFeld, true, koenigSchlagbar, keinAusweg);
        vorzug.Status = vorzugStatus;
        const int ende = AnzahlZuege;
        const uint64_t gebunden = tiefe == 1 && !imSchach ? gefesselt(seite, eigenerKoenig) : 0;
        uint64_t knoten = 0;
        for (int i = start; i < ende; ++i) {
            const ZugEintrag zug = Zuege[i];
            if (tiefe == 1 && !imSchach && zug.Von != eigenerKoenig && (zug.Status & ST_EN_PASSANT) == 0 &&
                (gebunden & board_detail::squareBit(zug.Von)) == 0) {
                ++knoten;
                continue;
            }
            const int figur = Stellung[zug.Von];
            const int geschlagen = Stellung[zug.Nach];
            ZugAusfuehren(i);
            if (!isAttacked(!seite, seite ? KoenigOben : KoenigUnten, occupancy)) {
                if (tiefe == 1) {
                    ++knoten;
                } else {
                    knoten += zaehle(cli::kindKnoten(*this, k, i, zug, figur), tiefe - 1);
                }
            }
            ZugZuruecknehmen(i, geschlagen);
        }
        AnzahlZuege = start;
        return knoten;
    }

private:
    // The side's pieces that alone stand between its king and an opposing line piece.
    uint64_t gefesselt(bool seite, int koenig) const {
        if (!board_detail::onBoard(koenig)) {
            return 0;
        }
        const uint64_t eigene = occupancy[seite ? 0 : 1];
        const uint64_t besetzt = occupied();
        const int kb = board_detail::bitOfSquare(koenig);
        uint64_t ergebnis = 0;
        for (int j = 0; j < 8; ++j) {
            uint64_t belegt = board_detail::squareTables.ray[kb][j] & besetzt;
            if (belegt == 0) {
                continue;
            }
            const uint64_t erster = board_detail::nearestBit(belegt, j);
            belegt &= ~erster;
            if ((erster & eigene) == 0 || belegt == 0) {
                continue;
            }
            const int code = Stellung[board_detail::nearestSquare(belegt, j)] * (seite ? -1 : 1);
            if (code == DAME || (code == TURM && j < 4) || (code == LAEUFER && j >= 4)) {
                ergebnis |= erster;
            }
        }
        return ergebnis;
    }
};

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
    auto t = std::make_unique<PerftZaehler>(*p.brett);
    uint64_t summe = 0;
    if (divide && tiefe > 0) {
        // Making and taking back the root moves keeps the counter's occupancy.
        cli::jederLegaleZug(*t, p.wurzel, [&](int i, const cli::Knoten& kind) {
            const uint64_t knoten = t->zaehle(kind, tiefe - 1);
            aus() << cli::zugText(t->Zuege[i]) << ": " << knoten << '\n';
            summe += knoten;
        });
    } else {
        summe = t->zaehle(p.wurzel, tiefe);
    }
    aus() << "nodes " << summe << Qt::endl;
    return 0;
}
