// bench: every root move of a fixed set of positions searched as a worker searches it (one
// engine, no table, optimise and tactics on). The node count and the value signature change only
// when the search's behaviour changes.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <memory>

#include "engine/tiefe.h"
#include "model/fen.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/spielzuege.h"

namespace {

const char* const kBenchFens[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2N2N2/PPPP1PPP/R1BQK2R w KQkq - 0 1",
    "r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R2QKB1R b KQ - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
};

}  // namespace

int benchCommand(const QStringList& args) {
    const int tiefe = args.isEmpty() ? 4 : args.first().toInt();
    if (tiefe < 2 || tiefe > 11) {
        std::fprintf(stderr, "bench: depth 2 to 11\n");
        return 2;
    }
    int64_t knotenGesamt = 0;
    uint64_t signatur = 1469598103934665603ULL;
    QElapsedTimer uhr;
    uhr.start();
    for (const char* fen : kBenchFens) {
        auto t = std::make_unique<TTiefe>();
        t->Stellung = gc_Grundstellung;
        bool untenAmZug = false, untenK = false, untenG = false, obenK = false, obenG = false;
        int ep = 0;
        if (TTools::FenLesen(true, untenAmZug, t->Stellung, QString::fromLatin1(fen), untenK, untenG, obenK,
                             obenG, TTools::FenCheck::Lenient, &ep) != 0) {
            std::fprintf(stderr, "bench: bad FEN %s\n", fen);
            return 1;
        }
        t->Rochade.negK = untenK;
        t->Rochade.negG = untenG;
        t->Rochade.posK = obenK;
        t->Rochade.posG = obenG;
        t->WeissUnten = true;
        TTools::KoenigeSuchen(t->Stellung, t->KoenigUnten, t->KoenigOben);
        t->MaxTiefe = tiefe;
        t->Optimiere = true;
        t->Taktik = true;
        t->AmZug = !untenAmZug;
        t->EPFeld = ep;
        int druck = 0, wert = 0;
        bool sinnlos = false, patt = false, illegal = false;
        t->Suche(t->AmZug, 0, druck, sinnlos, wert, patt, illegal, ep, -1);
        int64_t knoten = 0;
        for (int p = 1; p <= 20; ++p) {
            knoten += t->Statistik[p][SZ_ZUEGE];
        }
        for (int i = 0; i < t->AnzahlZuege; ++i) {
            const ZugEintrag& z = t->Zuege[i];
            for (int v : {int(z.Von), int(z.Nach), int(z.Wert), int(z.Status)}) {
                signatur = (signatur ^ static_cast<uint32_t>(v)) * 1099511628211ULL;
            }
        }
        knotenGesamt += knoten;
        std::printf("%-72s %12lld  best %6d\n", fen, static_cast<long long>(knoten), wert);
    }
    const qint64 ms = uhr.elapsed();
    std::printf("bench depth %d: nodes %lld signature %016llx  (%lld ms, %.0f nodes/s)\n", tiefe,
                static_cast<long long>(knotenGesamt), static_cast<unsigned long long>(signatur),
                static_cast<long long>(ms), ms > 0 ? 1000.0 * knotenGesamt / ms : 0.0);
    return 0;
}
