// search-check FILE [--depth D] [--search full|bounded] [--threads T] [--only ID] [--moves]
// The first pool run of an analysis at depth D, table off, on every position of FILE (lines "ID
// CATEGORY FEN", a category ending in "-nt" runs without the tactical terms), one line each:
// "ID dD HASH nodes N ms T best MOVE WERT". HASH covers every root move's result and best line,
// so the lines of two searches agree exactly when their results do. --moves adds each root
// move's values.

#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <memory>

#include "cli_partie.h"
#include "cli_poollauf.h"
#include "cli_position.h"
#include "engine/analyse.h"
#include "model/spieltypen.h"
#include "wurzelhash.h"

namespace {

int schlecht(const QString& text) {
    std::fprintf(stderr, "tavrel-cli search-check: %s\n", text.toLocal8Bit().constData());
    return 2;
}

}  // namespace

int suchPruefungCommand(const QStringList& argumente) {
    QStringList args = argumente;
    QString fehler;
    const bool zuegeZeigen = args.removeAll("--moves") > 0;
    const cli::PoolOptionen optionen = cli::nimmPoolOptionen(args, fehler);
    const int tiefe = optionen.tiefe;
    const std::optional<QString> nur = cli::nimmOption(args, "--only", fehler);
    if (fehler.isEmpty() && args.size() != 1) {
        fehler =
            "usage: search-check FILE [--depth D] [--search full|bounded] [--threads T] [--only ID] "
            "[--moves]";
    }
    if (!fehler.isEmpty()) {
        return schlecht(fehler);
    }
    QFile datei(args[0]);
    if (!datei.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return schlecht(QString("cannot read \"%1\"").arg(args[0]));
    }
    QTextStream ein(&datei);
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine().trimmed();
        if (zeile.isEmpty() || zeile.startsWith('#')) {
            continue;
        }
        QStringList teile = zeile.split(' ', Qt::SkipEmptyParts);
        if (teile.size() < 3) {
            return schlecht("bad line: " + zeile);
        }
        const QString id = teile.takeFirst();
        const QString art = teile.takeFirst();
        if (nur && id != *nur) {
            continue;
        }
        cli::Partie partie;
        if (!cli::neuePartie(teile.join(' '), partie, fehler)) {
            return schlecht(id + ": " + fehler);
        }
        auto analyse = cli::neueAnalyse(partie, optionen.begrenzt);
        QElapsedTimer uhr;
        uhr.start();
        cli::ersterPoollauf(*analyse, partie, tiefe, !art.endsWith("-nt"));
        const qint64 ms = uhr.elapsed();
        if (analyse->Failed()) {
            return schlecht(id + " failed: " + analyse->FailureText().replace('\r', ' '));
        }
        const uint64_t hash = cli::wurzelHash(*analyse);
        int besterIndex = -1;
        for (int k = 0; k < analyse->PIdxZuege1; ++k) {
            if (besterIndex < 0 || analyse->Zuege[k].Wert > analyse->Zuege[besterIndex].Wert) {
                besterIndex = k;
            }
        }
        std::printf(
            "%s d%d %016llx nodes %lld ms %lld best %s %d\n", id.toLatin1().constData(), tiefe,
            static_cast<unsigned long long>(hash), static_cast<long long>(analyse->Spielinfo.Knoten),
            static_cast<long long>(ms),
            besterIndex >= 0 ? cli::zugText(analyse->Zuege[besterIndex]).toLatin1().constData() : "none",
            besterIndex >= 0 ? int(analyse->Zuege[besterIndex].Wert) : 0);
        if (zuegeZeigen) {
            for (int k = 0; k < analyse->PIdxZuege1; ++k) {
                const ZugEintrag& z = analyse->Zuege[k];
                QString text = QString("  %1 wert %2 status %3 drohe %4 %5 sturm %6 %7 line")
                                   .arg(cli::zugText(z))
                                   .arg(z.Wert)
                                   .arg(z.Status, 0, 16)
                                   .arg(z.Drohe)
                                   .arg(z.Drohe2)
                                   .arg(z.Sturm1)
                                   .arg(z.Sturm2);
                for (int ply = 1; ply <= tiefe && k < static_cast<int>(analyse->Zeilen.size()); ++ply) {
                    const SuchZeilenEintrag& e = analyse->Zeilen[k][ply];
                    text += QString(" %1-%2/%3/%4/%5/%6")
                                .arg(e.Von)
                                .arg(e.Nach)
                                .arg(e.Status, 0, 16)
                                .arg(e.Marken)
                                .arg(e.W)
                                .arg(e.S);
                }
                std::printf("%s\n", text.toLatin1().constData());
            }
        }
        std::fflush(stdout);
    }
    return 0;
}
