// bench [--threads T] [--depth D] [--hash on|off] [--level L] [--search full|bounded]
// Pool runs of a fixed depth over a fixed suite, as the first pool run of an analysis makes
// them (no time-out). The total node count is the signature: with one thread and the table
// off it depends on the search alone. "values" is a hash over every root move's result and best
// line, the same for both searches. --level runs whole analyses at that level instead, and
// also gives the milliseconds of their evaluation tables ("terms").

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <memory>

#include "cli_partie.h"
#include "cli_poollauf.h"
#include "cli_position.h"
#include "engine/analyse.h"
#include "model/programmwerte.h"
#include "model/spieltypen.h"
#include "wurzelhash.h"

namespace {

int schlecht(const QString& text) {
    std::fprintf(stderr, "tavrel-cli bench: %s\n", text.toLocal8Bit().constData());
    return 2;
}

struct BenchStellung {
    QString name;
    QString fen;
};

QList<BenchStellung> suite() {
    QList<BenchStellung> liste;
    liste << BenchStellung{"start", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"};
    // The configuration's default test positions; their castling field "--" means none.
    const gt_cfg_type vorgabe;
    for (int i = 0; i < 7; ++i) {
        liste << BenchStellung{QString("test%1").arg(i + 1),
                               QString(vorgabe.SetTest[i]).replace(" -- ", " - ")};
    }
    liste << BenchStellung{"endgame1", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1"};
    liste << BenchStellung{"endgame2", "6k1/5p2/6p1/8/7p/8/6PP/6K1 b - - 0 1"};
    liste << BenchStellung{"tactic1", "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4"};
    liste << BenchStellung{"tactic2", "2rr3k/pp3pp1/1nnqbN1p/3pN3/2pP4/2P3Q1/PPB4P/R4RK1 w - - 0 1"};
    return liste;
}

}  // namespace

int poolBenchCommand(const QStringList& argumente) {
    QStringList args = argumente;
    QString fehler;
    int stufe = 0;
    const cli::PoolOptionen optionen = cli::nimmPoolOptionen(args, fehler);
    const int tiefe = optionen.tiefe;
    if (auto w = cli::nimmOption(args, "--hash", fehler)) {
        gv_cfg.Hash = cli::anAus(*w, "--hash", fehler);
    }
    if (auto w = cli::nimmOption(args, "--level", fehler)) {
        stufe = cli::zahl(*w, 1, 5, "--level", fehler);
    }
    if (fehler.isEmpty() && !args.isEmpty()) {
        fehler = "usage: bench [--threads T] [--depth D] [--hash on|off] [--level L] [--search full|bounded]";
    }
    if (!fehler.isEmpty()) {
        return schlecht(fehler);
    }

    int64_t knotenGesamt = 0;
    qint64 msGesamt = 0;
    int64_t termeGesamt = 0;
    uint64_t werte = cli::HashAnfang;
    for (const BenchStellung& s : suite()) {
        cli::Partie partie;
        if (!cli::neuePartie(s.fen, partie, fehler)) {
            return schlecht(s.name + ": " + fehler);
        }
        auto analyse = cli::neueAnalyse(partie, optionen.begrenzt);
        QElapsedTimer uhr;
        uhr.start();
        if (stufe > 0) {
            analyse->Schwierigkeit = stufe;
            analyse->Run({});
        } else {
            // The first pool run of a level-4 analysis, at the given depth.
            if (cli::ersterPoollauf(*analyse, partie, tiefe)) {
                werte = cli::wurzelHash(*analyse, werte);
                bool patt = false;
                bool keinZug = false;
                analyse->SortiereZuege(partie.obenAmZug, keinZug, patt);
            }
        }
        const qint64 ms = uhr.elapsed();
        if (analyse->Failed()) {
            std::fprintf(stderr, "tavrel-cli bench: %s failed: %s\n", s.name.toLatin1().constData(),
                         analyse->FailureText().replace('\r', ' ').toLocal8Bit().constData());
            return 1;
        }
        const int64_t knoten = analyse->Spielinfo.Knoten;
        knotenGesamt += knoten;
        msGesamt += ms;
        const bool zug = analyse->PIdxZuege1 > 0;
        termeGesamt += analyse->ZeitBewertung;
        const QString terme = stufe > 0 ? QString(" terms %1").arg(analyse->ZeitBewertung, 4) : QString();
        std::printf("%-9s moves %3d nodes %11lld ms %6lld%s best %s score %d\n",
                    s.name.toLatin1().constData(), analyse->Spielinfo.ZuegeErlaubt,
                    static_cast<long long>(knoten), static_cast<long long>(ms), terme.toLatin1().constData(),
                    zug ? cli::zugText(analyse->Zuege[0]).toLatin1().constData() : "none",
                    zug ? int(analyse->Zuege[0].Wert) : 0);
        std::fflush(stdout);
    }
    if (stufe == 0) {
        std::printf("signature %lld\n", static_cast<long long>(knotenGesamt));
        std::printf("values %016llx\n", static_cast<unsigned long long>(werte));
    }
    const long long nps = msGesamt > 0 ? static_cast<long long>(knotenGesamt * 1000 / msGesamt) : 0;
    std::printf("total nodes %lld ms %lld nps %lld\n", static_cast<long long>(knotenGesamt),
                static_cast<long long>(msGesamt), nps);
    if (stufe > 0) {
        std::printf("terms ms %lld\n", static_cast<long long>(termeGesamt));
    }
    return 0;
}
