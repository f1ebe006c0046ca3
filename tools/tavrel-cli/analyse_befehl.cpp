// analyse FEN [--moves M1 M2 ...] [--level L] [--threads T] [--hash on|off] [--random R] [--seed S]
//         [--terms] [--html DIR] [--search full|bounded] [--deep-depth D] [--timeout off|N]
// Sets up the game as a new game does, plays the moves, analyses for the side to move and
// prints bestmove, score, depth, nodes, ms and cpu (milliseconds of processor time), one a line;
// after a book move also "eco" and the code of the line it continues. --deep-depth and --timeout
// pin what the clock decides: the deep run's depth (and at level 3 that it follows), and the
// level-3 time-out (never, or as if it came when N moves had started). --terms first prints the evaluation
// table: one line per move and one for the baseline, with the terms that are not 0. --html writes the HTML
// pages into DIR as the program writes them into its data folder.

#include <QDir>
#include <QElapsedTimer>
#include <QStringList>

#include <cstdio>
#include <ctime>
#include <memory>

#include "cli_partie.h"
#include "cli_poollauf.h"
#include "cli_position.h"
#include "engine/analyse.h"
#include "engine/bewertungsseite.h"
#include "engine/buchsuche.h"
#include "engine/zufall.h"
#include "model/eroeffnungsbuch.h"
#include "model/meldungsbox.h"
#include "model/ressourcen.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"

namespace {

int schlecht(const QString& text) {
    std::fprintf(stderr, "tavrel-cli analyse: %s\n", text.toLocal8Bit().constData());
    return 2;
}

// Message boxes of the analysis (a failing page) go to standard error.
class FehlerAusgabe final : public MeldungsBox {
public:
    BoxAntwort Zeige(BoxArt, BoxKnoepfe, const QString& text) override {
        std::fprintf(stderr, "tavrel-cli analyse: %s\n",
                     QString(text).replace('\r', ' ').toLocal8Bit().constData());
        return BoxAntwort::Ok;
    }
};

// Prints the term rows of the evaluation table instead of a page.
class TermAusgabe final : public BewertungsSeite {
public:
    void SchreibeHTML_Kopf(const Spielstatistik&, const gt_Spielinfo&, bool) override {}
    void SchreibeHTML_Zeilen_Werte(const std::vector<BewertungEintrag>& eintraege, int letzter) override {
        static const char* const namen[33] = {"",
                                              "Tausch",
                                              "KleinGross",
                                              "Zentrum",
                                              "SicherEigKoe",
                                              "EigKoeBedrae",
                                              "ZugBauer",
                                              "Gabel",
                                              "Roch",
                                              "Bewegl",
                                              "Schach",
                                              "GlinieFrei",
                                              "ZielRaum",
                                              "DameBeweg",
                                              "MaxAngreifr",
                                              "Angriff",
                                              "",
                                              "Sturm1",
                                              "Sturm2",
                                              "",
                                              "GegKoeRand",
                                              "GegKoeBeweg",
                                              "FesselFreund",
                                              "FesselFeind",
                                              "Spiess",
                                              "TurmLoch",
                                              "KetteBauer",
                                              "Drohe",
                                              "Drohe2",
                                              "DeckgFreund",
                                              "DeckgFeind",
                                              "Frequent",
                                              "Zufall"};
        for (int i = 0; i <= letzter && i < static_cast<int>(eintraege.size()); ++i) {
            const BewertungEintrag& e = eintraege[i];
            QString zeile = QString("%1 score %2 search %3 sum %4:")
                                .arg(i == letzter ? QString("(none)") : e.Zug, -7)
                                .arg(e.Wert, 6)
                                .arg(e.Schlage, 6)
                                .arg(e.Summe, 5);
            for (int spalte = 1; spalte <= 32; ++spalte) {
                const BewertungFeld feld = BewertungSpalte(spalte);
                if (feld != nullptr && e.*feld != 0) {
                    zeile += QString(" %1 %2").arg(namen[spalte]).arg(e.*feld);
                }
            }
            std::printf("terms %s\n", zeile.toLatin1().constData());
        }
    }
    void SchreibeHTML_Fuss_Wert(bool) override {}
    void SchreibeHTML_AnalyseSchlage(const SuchZeile&, bool, bool, int) override {}
};

}  // namespace

int analyseCommand(const QStringList& argumente) {
    QStringList args = argumente;
    QString fehler;
    const bool terme = args.removeAll("--terms") > 0;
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
    bool begrenzt = true;
    if (auto w = cli::nimmOption(args, "--search", fehler)) {
        begrenzt = cli::suchArt(*w, fehler);
    }
    int festeTiefe = 0;
    if (auto w = cli::nimmOption(args, "--deep-depth", fehler)) {
        festeTiefe = cli::zahl(*w, 6, 11, "--deep-depth", fehler);
    }
    int festerZeitabbruch = -1;
    if (auto w = cli::nimmOption(args, "--timeout", fehler)) {
        festerZeitabbruch = *w == "off" ? 0 : cli::zahl(*w, 1, 401, "--timeout", fehler);
    }
    std::optional<QString> htmlOrdner = cli::nimmOption(args, "--html", fehler);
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
            "[--random R] [--seed S] [--terms] [--html DIR] [--search full|bounded] [--deep-depth D] "
            "[--timeout off|N]");
    }

    if (htmlOrdner) {
        if (!QDir().mkpath(*htmlOrdner)) {
            return schlecht(QString("--html: cannot create the folder \"%1\"").arg(*htmlOrdner));
        }
        gv_appl_path = QDir(*htmlOrdner).absolutePath() + '/';
        gv_cfg.HTML_Wertetab = true;
    }
    if (gv_cfg.Eroeffnung) {
        TTools::BuchLaden();
    }
    FehlerAusgabe boxen;
    setMeldungsBox(&boxen);

    cli::Partie partie;
    if (!cli::neuePartie(args[0], partie, fehler)) {
        return schlecht(fehler);
    }
    for (const QString& zug : zuege) {
        if (!cli::spieleZug(partie, zug, fehler)) {
            return schlecht(fehler);
        }
    }

    auto analyse = cli::neueAnalyse(partie, begrenzt);
    analyse->FesteTiefe = festeTiefe;
    analyse->FesterZeitabbruch = festerZeitabbruch;
    analyse->Schwierigkeit = stufe;
    TermAusgabe ausgabe;
    if (terme) {
        analyse->Seite = &ausgabe;
    }
    QElapsedTimer uhr;
    uhr.start();
    const std::clock_t cpuStart = std::clock();
    analyse->Run({});
    storeAnalysisResult(analyse->MaterialUnten, analyse->MaterialOben, &analyse->Spiel.Eroeffnungsbuch);
    const qint64 ms = uhr.elapsed();
    const long long cpuMs = static_cast<long long>((std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC);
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
    std::printf("cpu %lld\n", cpuMs);
    if (analyse->Spielinfo.BuchZug) {
        std::printf("eco %s\n", EcoText(gv_Eroeffnungsbuch, 2).toLatin1().constData());
    }
    setMeldungsBox(nullptr);
    return gv_fehler_HTML_werte ? 1 : 0;
}
