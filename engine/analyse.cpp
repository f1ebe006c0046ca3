// The analysis driver's first phase: the set-up of an analysis, the legality pass by a depth-2
// search, the ordering of the root moves and their disambiguation marks.

#include "engine/analyse.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/hashtabelle.h"
#include "engine/tiefe.h"
#include "engine/uhr.h"
#include "model/meldung.h"
#include "model/programmwerte.h"
#include "model/spielzuege.h"

AnalyseSettings AnalyseSettings::fromConfig() {
    AnalyseSettings s;
    s.Hash = gv_cfg.Hash;
    s.HashSize = gv_cfg.HashSize;
    s.MultiThread = gv_cfg.MultiThread;
    s.StartEnde = gv_cfg.StartEnde;
    s.Eroeffnung = gv_cfg.Eroeffnung;
    s.Zufall = gv_cfg.Zufall;
    s.ErsterZugWs = gv_cfg.ErsterZugWs;
    s.HtmlWertetab = gv_cfg.HTML_Wertetab;
    return s;
}

TAnalyse::TAnalyse() {
    Html.Wertetab = [this] { return Settings.HtmlWertetab; };
    Html.Spiel = &Spiel;
}
TAnalyse::~TAnalyse() = default;

HashTabelle& TAnalyse::table() {
    if (Tabelle != nullptr) {
        return *Tabelle;
    }
    if (!eigeneTabelle) {
        eigeneTabelle = std::make_unique<HashTabelle>(Settings.HashSize);
    }
    return *eigeneTabelle;
}

void TAnalyse::fail(const QString& text) {
    {
        std::lock_guard<std::mutex> lock(failureLock);
        if (failureText.isEmpty()) {
            failureText = text;
        }
    }
    failed.store(true);
    TraceEintrag(text);
    if (ReportFailure) {
        ReportFailure(text);
    }
}

QString TAnalyse::FailureText() const {
    std::lock_guard<std::mutex> lock(failureLock);
    return failureText;
}

void TAnalyse::Initialisiere(bool seite, int stufe) {
    Zuege = Zugliste{};
    PIdxZuege1 = 0;
    Statistik.Leeren();
    Spielinfo = gt_Spielinfo{};
    Spielinfo.VersuchWandlung = false;
    Spielinfo.KoenigAnRand = false;
    Spielinfo.WeissUnten = WeissUnten;

    Spielinfo.Startphase1 = !Spiel.FigurenVersetzt && Spiel.ZaehlerHistory <= Settings.StartEnde;
    Spielinfo.Startphase2 = !Spiel.FigurenVersetzt && Spiel.ZaehlerHistory <= 2 * Settings.StartEnde;

    TTools::KoenigeSuchen(Stellung, KoenigUnten, KoenigOben);
    Spielinfo.RochadeMoeglich =
        seite ? (Spiel.Rochade.posG || Spiel.Rochade.posK) : (Spiel.Rochade.negG || Spiel.Rochade.negK);

    Materialbilanz = 0;
    if (stufe == -1) {
        MaterialUnten = 10800;
        MaterialOben = 10800;
        return;
    }
    // The search's end-phase and stalemate rules compare these with piece totals, so they
    // count from 0 here.
    int unten = 0;
    int oben = 0;
    int bauernUnten = 0;
    int bauernOben = 0;
    for (int feld = 21; feld <= 98; ++feld) {
        const int code = Stellung[feld];
        if (!istBrettFeld(feld) || code == LEER || std::abs(code) == KOENIG) {
            continue;
        }
        Materialbilanz += code;
        if (code < 0) {
            unten -= code;
            if (code == -BAUER) {
                bauernUnten += BAUER;
            }
        } else {
            oben += code;
            if (code == BAUER) {
                bauernOben += BAUER;
            }
        }
    }
    MaterialUnten = unten;
    MaterialOben = oben;
    Spielinfo.MaterialEigen = seite ? oben : unten;
    Spielinfo.MaterialGegner = seite ? unten : oben;
    Spielinfo.Endphase = (seite ? oben - bauernOben : unten - bauernUnten) <= 9000;
}

void TAnalyse::AnaMain1(bool& patt, bool& keinZug, int stufe, int epFeld, bool seite) {
    TraceEintrag("AnaMain1");
    LegalityPass(patt, keinZug, stufe, epFeld, seite);
    if (stufe != -1 && PIdxZuege1 > 0) {
        Spielinfo.MaxTiefe = stufe > 2 ? 5 : 4;
        const bool optimiereVorher = PruefeSinnvoll;
        PruefeSinnvoll = true;
        const int64_t start = EngineClock().Milliseconds();
        Multithreads(seite, Spielinfo.MaxTiefe);
        const int64_t dauer = EngineClock().Milliseconds() - start;
        Spielinfo.ZeitTiefe5 = static_cast<int32_t>(std::clamp<int64_t>(dauer, 0, INT32_MAX));
        PruefeSinnvoll = optimiereVorher;
        SortiereZuege(seite, keinZug, patt);
    }
    TraceEintrag("AnaMain1 Ende");
}

void TAnalyse::LegalityPass(bool& patt, bool& keinZug, int stufe, int epFeld, bool seite) {
    Schwierigkeit = stufe;
    EPFeld = epFeld;
    bfreund = seite;
    Tiefe = std::make_unique<TTiefe>();
    Initialisiere(seite, stufe);

    TTiefe& t = *Tiefe;
    t.KoenigUnten = KoenigUnten;
    t.KoenigOben = KoenigOben;
    t.Stellung = Stellung;
    t.WeissUnten = WeissUnten;
    t.Rochade = Spiel.Rochade;
    t.MaterialUnten = MaterialUnten;
    t.MaterialOben = MaterialOben;
    bool illegal = false;
    t.SucheStart(seite, 2, patt, illegal, epFeld);

    // The list holds 401 moves; a set-up board with more generated moves keeps the legal ones.
    int n = 0;
    for (int k = 0; k < t.AnzahlZuege && n < Zugliste::Kapazitaet; ++k) {
        if (t.AnzahlZuege <= Zugliste::Kapazitaet || (t.Zuege[k].Status & ST_MATT) == 0) {
            Zuege[n++] = t.Zuege[k];
        }
    }
    PIdxZuege1 = n;
    Spielinfo.ZuegeTiefe1 = t.AnzahlZuege;
    Tiefe.reset();

    SortiereZuege(seite, keinZug, patt);
    Spielinfo.ZuegeErlaubt = PIdxZuege1;
    Spielinfo.ZuegeAusgeschlossen = Spielinfo.ZuegeTiefe1 - PIdxZuege1;
    Spielinfo.ZuegeBeruecksichtigt = PIdxZuege1;
    Spielinfo.AusgeschlosseneZuege.clear();
    MarkiereMehrdeutige();
}

void TAnalyse::SortiereZuege(bool seite, bool& keinZug, bool& patt) {
    keinZug = PIdxZuege1 == 0;
    patt = false;
    const int n = PIdxZuege1;
    for (int pos = 0; pos < n; ++pos) {
        int gewaehlt = -1;
        int besterWert = 0;
        for (int k = pos; k < n; ++k) {
            const ZugEintrag& zug = Zuege[k];
            if ((zug.Status & ST_MATT) != 0 || zug.Wert <= -32000) {
                continue;
            }
            if ((zug.Status & ST_GEWINN) != 0) {
                gewaehlt = k;
                break;
            }
            if (gewaehlt < 0 || zug.Wert > besterWert) {
                gewaehlt = k;
                besterWert = zug.Wert;
            }
        }
        if (gewaehlt < 0) {
            PIdxZuege1 = pos;
            break;
        }
        std::swap(Zuege[pos], Zuege[gewaehlt]);
    }
    if (PIdxZuege1 == 0) {
        keinZug = true;
        patt = !TTools::KoenigImSchach(Stellung, seite);
    }
}

void TAnalyse::MarkiereMehrdeutige() {
    for (int i = 0; i < PIdxZuege1; ++i) {
        for (int j = i + 1; j < PIdxZuege1; ++j) {
            ZugEintrag& a = Zuege[i];
            ZugEintrag& b = Zuege[j];
            if (a.Nach != b.Nach || a.Von == b.Von || Stellung[a.Von] != Stellung[b.Von]) {
                continue;
            }
            // Both moves of the pair need the mark, or the second one's text stays ambiguous.
            const uint16_t marke = (a.Von % 10 == b.Von % 10) ? ST_SAN_REIHE : ST_SAN_SPALTE;
            a.Status |= marke;
            b.Status |= marke;
        }
    }
}
