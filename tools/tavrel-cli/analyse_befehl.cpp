// analyse FEN [--moves M1 M2 ...] [--level L] [--threads T] [--hash on|off] [--random R] [--seed S]
// Sets up the game as a new game does, plays the moves, analyses for the side to move and
// prints bestmove, score, depth, nodes and ms, one a line.

#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <memory>

#include "cli_partie.h"
#include "cli_position.h"
#include "engine/analyse.h"
#include "engine/zufall.h"
#include "model/declsch.h"

namespace {

int schlecht(const QString& text) {
    std::fprintf(stderr, "tavrel-cli analyse: %s\n", text.toLocal8Bit().constData());
    return 2;
}

}  // namespace

int analyseCommand(const QStringList& argumente) {
    QStringList args = argumente;
    QString fehler;
    QStringList zuege;
    const int zuegeAb = args.indexOf("--moves");
    if (zuegeAb >= 0) {
        int ende = zuegeAb + 1;
        while (ende < args.size() && !args[ende].startsWith("--")) {
            zuege << args[ende++];
        }
        args.remove(zuegeAb, ende - zuegeAb);
    }
    int stufe = gv_cfg.schwierigkeit;
    if (auto w = cli::nimmOption(args, "--level", fehler)) {
        stufe = cli::zahl(*w, -1, 5, "--level", fehler);
        if (stufe == 0) {
            fehler = "--level must be -1 or 1 to 5";
        }
    }
    if (auto w = cli::nimmOption(args, "--threads", fehler)) {
        gv_cfg.MultiThread = cli::zahl(*w, 1, 30, "--threads", fehler);
    }
    if (auto w = cli::nimmOption(args, "--hash", fehler)) {
        gv_cfg.Hash = cli::anAus(*w, "--hash", fehler);
    }
    if (auto w = cli::nimmOption(args, "--random", fehler)) {
        gv_cfg.Zufall = cli::zahl(*w, 0, 600, "--random", fehler);
    }
    if (auto w = cli::nimmOption(args, "--seed", fehler)) {
        bool ok = false;
        const qulonglong seed = w->toULongLong(&ok);
        if (!ok) {
            fehler = QString("--seed must be a number: \"%1\"").arg(*w);
        }
        EngineRandom().Seed(seed);
    }
    if (!fehler.isEmpty()) {
        return schlecht(fehler);
    }
    if (args.size() != 1) {
        return schlecht(
            "usage: analyse FEN [--moves M1 M2 ...] [--level L] [--threads T] [--hash on|off] "
            "[--random R] [--seed S]");
    }

    cli::Partie partie;
    if (!cli::neuePartie(args[0], partie, fehler)) {
        return schlecht(fehler);
    }
    for (const QString& zug : zuege) {
        if (!cli::spieleZug(partie, zug, fehler)) {
            return schlecht(fehler);
        }
    }

    auto analyse = std::make_unique<TAnalyse>();
    analyse->Stellung = gv_Stellung;
    analyse->WeissUnten = gv_mensch_hat_weiss;
    analyse->PruefeSinnvoll = true;
    analyse->Schwierigkeit = stufe;
    analyse->EPFeld = partie.epFeld;
    analyse->bfreund = partie.obenAmZug;
    QElapsedTimer uhr;
    uhr.start();
    analyse->Run({});
    const qint64 ms = uhr.elapsed();
    if (analyse->Failed()) {
        std::fprintf(stderr, "tavrel-cli analyse: the analysis failed: %s\n",
                     analyse->FailureText().replace('\r', ' ').toLocal8Bit().constData());
        return 1;
    }
    const bool zug = analyse->PIdxZuege1 > 0;
    std::printf("bestmove %s\n", zug ? cli::zugText(analyse->Zuege[0]).toLatin1().constData() : "none");
    std::printf("score %d\n", zug ? int(analyse->Zuege[0].Wert) : 0);
    std::printf("depth %d\n", stufe == -1 ? 2 : int(analyse->Spielinfo.MaxTiefe));
    std::printf("nodes %lld\n", static_cast<long long>(analyse->Spielinfo.Knoten));
    std::printf("ms %lld\n", static_cast<long long>(ms));
    return 0;
}
