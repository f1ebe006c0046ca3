#include "cli_poollauf.h"

#include "engine/analyse.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"

namespace cli {

PoolOptionen nimmPoolOptionen(QStringList& args, QString& fehler) {
    PoolOptionen o;
    gv_cfg.MultiThread = 1;
    gv_cfg.Hash = false;
    if (auto w = nimmOption(args, "--threads", fehler)) {
        gv_cfg.MultiThread = zahl(*w, 1, 30, "--threads", fehler);
    }
    if (auto w = nimmOption(args, "--depth", fehler)) {
        o.tiefe = zahl(*w, 2, 11, "--depth", fehler);
    }
    if (auto w = nimmOption(args, "--search", fehler)) {
        o.begrenzt = suchArt(*w, fehler);
    }
    return o;
}

std::unique_ptr<TAnalyse> neueAnalyse(const Partie& partie, bool begrenzt) {
    auto analyse = std::make_unique<TAnalyse>();
    analyse->Settings.Begrenzt = begrenzt;
    analyse->Stellung = gv_Stellung;
    analyse->WeissUnten = gv_mensch_hat_weiss;
    analyse->PruefeSinnvoll = true;
    analyse->EPFeld = partie.epFeld;
    analyse->bfreund = partie.obenAmZug;
    analyse->Spiel = snapshotOfGame();
    return analyse;
}

bool ersterPoollauf(TAnalyse& analyse, const Partie& partie, int tiefe, bool taktik) {
    bool patt = false;
    bool keinZug = false;
    analyse.LegalityPass(patt, keinZug, 4, partie.epFeld, partie.obenAmZug);
    if (keinZug) {
        return false;
    }
    analyse.Spielinfo.VersuchWandlung = !taktik;  // the pool's tactics flag follows it
    analyse.Multithreads(partie.obenAmZug, tiefe);
    return true;
}

}  // namespace cli
