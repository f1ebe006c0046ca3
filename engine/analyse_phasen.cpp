// The analysis driver's second and third phases: the list cut, the promotion attempt, the
// deep-run decision, the starting situation and the final ordering; and the whole flow.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/analyse.h"
#include "engine/tiefe.h"
#include "model/meldung.h"
#include "model/notation.h"
#include "model/spielzuege.h"

namespace {

int runde(double x) {
    return static_cast<int>(std::nearbyint(x));  // halves to the even neighbour
}

// Depth of the deep run by level, before the increments.
int tiefeTiefenlauf(int stufe) {
    return stufe == 3 ? 6 : stufe == 4 ? 7 : 8;
}

}  // namespace

int KuerzeSchwelle(int j) {
    if (j <= 2) {
        return 9000;
    }
    if (j <= 4) {
        return 3000;
    }
    if (j <= 6) {
        return 1801;
    }
    if (j <= 8) {
        return 1200;
    }
    if (j <= 11) {
        return 600;
    }
    return 299;
}

int16_t WertPlusSumme(int16_t wert, int summe) {
    if (wert >= 18000 || wert <= -18000) {
        return wert;  // mate values take no terms
    }
    // In 64 bits: a sum near the 32-bit limits must not wrap before the clamp.
    return static_cast<int16_t>(std::clamp<int64_t>(int64_t{wert} + summe, -17999, 17999));
}

void TAnalyse::AnaMain2(bool seite) {
    TraceEintrag("AnaMain2");
    {
        auto brett = std::make_unique<TTiefeBrett>();
        brett->Stellung = Stellung;
        brett->WeissUnten = WeissUnten;
        brett->Rochade = Spiel.Rochade;
        int unten = 0;
        int oben = 0;
        TTools::KoenigeSuchen(Stellung, unten, oben);
        Spielinfo.ImSchach = brett->FeldAngegriffen(!seite, seite ? oben : unten);
    }
    int64_t gesamt = 0;
    for (int p = 1; p <= MaxHalbzuege; ++p) {
        gesamt += Statistik[p][SZ_ZUEGE];
    }
    Spielinfo.ZuegeGesamt = static_cast<int32_t>(std::min<int64_t>(gesamt, INT32_MAX));
    Spielinfo.BuchZug = Schwierigkeit >= 3 && Eroeffnungsbuch(seite);
    KuerzeZugliste(Spielinfo.ZuegeBeruecksichtigt);

    if (Spielinfo.Endphase && PIdxZuege1 > 0) {
        for (int k = 0; k < Spielinfo.ZuegeBeruecksichtigt; ++k) {
            if (Zuege[k].Wert <= Zuege[0].Wert - 500) {
                break;
            }
            if (std::abs(Stellung[Zuege[k].Von]) == BAUER) {
                Spielinfo.VersuchWandlung = true;
                break;
            }
        }
    }

    const int64_t produkt = int64_t{Spielinfo.ZeitTiefe5} * Spielinfo.ZuegeBeruecksichtigt;
    const bool tiefenlauf = Schwierigkeit >= 3 && !Abbruch->load() &&
                            (Spiel.ZaehlerHistory >= 5 || Spiel.FigurenVersetzt) && PIdxZuege1 >= 2 &&
                            (Zuege[0].Status & ST_GEWINN) == 0 && Zuege[0].Wert < 18000 &&
                            !Spielinfo.BuchZug && (Schwierigkeit != 3 || produkt < 25000 || FesteTiefe > 0);
    if (tiefenlauf) {
        if (PruefeSinnvoll) {
            QString text = QString::fromStdString(Spielinfo.AusgeschlosseneZuege);
            for (int pos = Spielinfo.ZuegeBeruecksichtigt; pos < Spielinfo.ZuegeErlaubt; ++pos) {
                if (text.size() > 235) {
                    text += ".." + QString::number(Spielinfo.ZuegeErlaubt - pos);
                    break;
                }
                const ZugEintrag& zug = Zuege[pos];
                text += " " + TTools::FeldName(zug.Von, WeissUnten) + TTools::FeldName(zug.Nach, WeissUnten) +
                        "(" + QString::number(zug.Wert) + ")";
            }
            text.truncate(255);
            Spielinfo.AusgeschlosseneZuege = text.toStdString();
            PIdxZuege1 = Spielinfo.ZuegeBeruecksichtigt;
        }
        int tiefe = tiefeTiefenlauf(Schwierigkeit);
        if (!Spielinfo.Startphase2) {
            if (produkt == 0) {
                ++tiefe;
            }
            if (produkt < Spiel.Grenze2Hochschalten) {
                ++tiefe;
            }
            if (produkt < Spiel.Grenze1Hochschalten && !Spielinfo.ImSchach) {
                ++tiefe;
            }
        }
        Spielinfo.MaxTiefe = FesteTiefe > 0 ? FesteTiefe : tiefe;
        Spielinfo.TiefeSuchen = true;
    }
    TraceEintrag("AnaMain2 Ende");
}

void TAnalyse::KuerzeZugliste(int& beruecksichtigt) {
    for (int k = 1; k < PIdxZuege1; ++k) {
        if (Zuege[k].Wert < Zuege[k - 1].Wert - 9000) {
            PIdxZuege1 = k;
            break;
        }
    }
    beruecksichtigt = PIdxZuege1;
    if (beruecksichtigt <= 10) {
        return;
    }
    const int boden = std::min(0, static_cast<int>(Zuege[10].Wert)) - 600;
    for (int j = 1; j < PIdxZuege1; ++j) {
        const int wert = Zuege[j].Wert;
        if (wert < 0 && (Zuege[j - 1].Wert - wert > KuerzeSchwelle(j) || wert < boden)) {
            beruecksichtigt = j;
            break;
        }
    }
}

void TAnalyse::AnaMain3(bool seite) {
    TraceEintrag("AnaMain3");
    if (!Spielinfo.BuchZug && PIdxZuege1 > 0 && (Zuege[0].Status & ST_GEWINN) == 0) {
        Spielinfo.Ausgangslage = BerechneAusgangslage(Spielinfo.ZuegeBeruecksichtigt);
        Bewertungstabelle(seite, Schwierigkeit);
        bool keinZug = false;
        bool patt = false;
        SortiereZuege(seite, keinZug, patt);
    }
    TraceEintrag("AnaMain3 Ende");
}

int TAnalyse::BerechneAusgangslage(int beruecksichtigt) {
    const int tiefe1 = Spielinfo.ZuegeTiefe1;
    const int pct = tiefe1 > 0 ? runde(Spielinfo.ZuegeAusgeschlossen * 100.0 / tiefe1) : 0;
    const int m = std::min({beruecksichtigt, tiefe1 / 2 + 1, PIdxZuege1});
    int gute = 0;
    for (int k = 0; k < m; ++k) {
        if (Zuege[k].Wert > -300) {
            ++gute;
        }
    }
    int wert = m > 0 ? runde(100.0 / m * gute) - 50 : -50;
    if (pct > 70) {
        wert -= 20;
    }
    if (pct > 90) {
        wert -= 20;
    }
    wert = std::max(wert, -50);
    if (wert == 0) {
        wert = 1;
    }

    int summe = wert;
    int genommen = 0;
    for (int zurueck = 2; zurueck <= 6; zurueck += 2) {
        const int index = Spiel.ZaehlerHistory - zurueck;
        if (index < 0 || index >= static_cast<int>(Spiel.History.size()) ||
            Spiel.History[index].Ausgangslage == 0) {
            break;
        }
        summe += Spiel.History[index].Ausgangslage;
        ++genommen;
    }
    Spielinfo.AusgangslageSchnitt = runde(static_cast<double>(summe) / (1 + genommen));
    return wert;
}

void TAnalyse::Run(const std::function<void()>& beforeDeepRun) {
    AnaMain1(IstPatt, KeinZug, Schwierigkeit, EPFeld, bfreund);
    if (Failed() || IstPatt || KeinZug || Schwierigkeit == -1) {
        return;
    }
    AnaMain2(bfreund);
    if (Spielinfo.TiefeSuchen && !Schnappschuss) {
        if (beforeDeepRun) {
            beforeDeepRun();
        }
        Multithreads(bfreund, Spielinfo.MaxTiefe);
        if (Failed()) {
            return;
        }
    }
    AnaMain3(bfreund);
}
