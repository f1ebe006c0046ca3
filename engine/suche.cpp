// The node search: fixed depth, negamax. The last ply, and plies cut by the optimise rule, look at
// captures only and value them by the static exchange. The full-width search values every move
// exactly; the bounded search (Begrenzt) gives from ply 5 on each child only the window its parent
// needs, so that every value its parent reads, and every root move's result, stays the same.

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/hashtabelle.h"
#include "engine/suchregeln.h"
#include "engine/teilbaum.h"
#include "engine/tiefe.h"
#include "model/bewertungsgewichte.h"
#include "model/spielzuege.h"

using search_rules::Bound;
using search_rules::ChildKind;
using search_rules::Window;

TTiefe::TTiefe() = default;
TTiefe::~TTiefe() = default;

void TTiefe::Suche(bool seite, int ply, int& druck, bool& sinnlos, int& wert, bool& patt, bool& illegal,
                   int epFeld, int vorzugIndex) {
    rebuildOccupancy();
    Bound grenze = Bound::Exact;
    searchNode(seite, ply, druck, sinnlos, wert, patt, illegal, epFeld, vorzugIndex, Window{}, grenze);
}

void TTiefe::SucheImFenster(bool seite, int ply, Window fenster, int& druck, bool& sinnlos, int& wert,
                            bool& patt, bool& illegal, Bound& grenze, int epFeld, int vorzugIndex) {
    rebuildOccupancy();
    searchNode(seite, ply, druck, sinnlos, wert, patt, illegal, epFeld, vorzugIndex, fenster, grenze);
}

void TTiefe::searchNode(bool seite, int ply, int& druck, bool& sinnlos, int& wert, bool& patt, bool& illegal,
                        int epFeld, int vorzugIndex, Window fenster, Bound& grenze) {
    const int p = ply + 1;
    if (ply == 0 && (MaxTiefe < 1 || MaxTiefe > MaxHalbzuege)) {
        throw std::out_of_range("TTiefe.Suche: depth " + std::to_string(MaxTiefe));
    }
    if (p > MaxHalbzuege) {
        throw std::out_of_range("TTiefe.Suche: ply " + std::to_string(p));
    }

    // Every output of this node starts clear, so nothing of a sibling's search survives; so does
    // the line below it, which is then only what this node's own search writes.
    druck = 0;
    sinnlos = false;
    patt = false;
    illegal = false;
    grenze = Bound::Exact;
    const int zeilenEnde = MaxTiefe > p ? MaxTiefe : p;
    std::fill(Zeile.Eintrag.begin() + (p - 1), Zeile.Eintrag.begin() + zeilenEnde, SuchZeilenEintrag{});

    HalbzugEintrag& halbzug = Halbzuege[p];
    const bool nurSchlagen = halbzug.NurSchlagen;
    const bool sinnlosTest = Optimiere && p >= 4;
    if (p >= 4) {
        const int schwelle =
            sinnlosTest ? search_rules::senselessThreshold(Halbzuege[p - 2].Wert, Halbzuege[p - 1].Wert) : 0;
        fenster = search_rules::nodeWindow(fenster, sinnlosTest, schwelle);
    }
    bool tabelle =
        HashAktiv && Tabelle != nullptr && !nurSchlagen && search_rules::tableDistance(ply, MaxTiefe);

    HashEintrag schluessel;
    if (tabelle) {
        // A set-up board with more than 32 pieces has no exact key: leave it out of the table.
        tabelle = StellungsSchluessel(schluessel);
    }
    if (tabelle) {
        const int gespeichert = hashNachschlagen(schluessel, ply);
        if (gespeichert > WERT_LEER) {
            wert = gespeichert;
            illegal = gespeichert == WERT_KOENIG_SCHLAGBAR;
            patt = gespeichert == WERT_PATT_TABELLE;
            Zeile[p].S = static_cast<int16_t>(gespeichert);
            Zeile[p].Marken = MK_TABELLE;
            halbzug.Wert = 0;
            halbzug.NurSchlagen = false;
            return;
        }
    }

    const bool imSchach = (Zuege[vorzugIndex].Status & ST_SCHACH) != 0;
    const int erste = AnzahlZuege;
    bool koenigSchlagbar = false;
    bool keinAusweg = false;
    generateMoves(seite, p, vorzugIndex, epFeld, !nurSchlagen, koenigSchlagbar, keinAusweg);
    const int ende = AnzahlZuege;
    // The pawn shields of this position. The exchange evaluation of a captures-only node reads the
    // shields the last full generation left; every child starts from this node's own, so that its
    // value does not depend on which position was generated last (a sibling's subtree, the threat
    // test) and a search that visits fewer nodes values it the same.
    const std::array<int, 7> schildOben = SchildOben;
    const std::array<int, 7> schildUnten = SchildUnten;

    int best;
    if (nurSchlagen) {
        Zeile[p].Marken = MK_ZEILENENDE;
        best = 0;
    } else {
        best = WERT_LEER;
    }
    if (keinAusweg) {
        best = WERT_MATT;
    }

    if (koenigSchlagbar) {
        best = WERT_KOENIG_SCHLAGBAR;
        illegal = true;
    } else {
        bool bedroht = false;
        if (!nurSchlagen && (p <= MaxTiefe - 3 || p <= 3) && threatTest(seite, erste, vorzugIndex) > 0) {
            Zeile[p].Marken |= MK_BEDROHT;
            bedroht = true;
        }

        const bool anWurzel = p == 1;
        const bool taktischePly = p <= 2;
        const bool druckPly = Taktik && (p == 2 || p == 3);
        // Below ply 4 every move needs its exact value (the pressure levels count them).
        const bool kinderBegrenzt = Begrenzt && p >= 4;
        int gute = 0;
        int bewertete = 0;
        int besterSchlechter = -9000;
        int schleifenEnde = ende;
        bool abgeschnitten = false;   // a move reached beta: the loop ended early
        bool obereSchranken = false;  // some move is only known to be at most a value
        // Below an open window the nodes after this node's moves need nothing of each other: idle
        // threads may search them ahead.
        std::unique_ptr<Teilaufgabe[]> aufgaben;
        if (Helfer != nullptr && !nurSchlagen && ((p == 2 && MaxTiefe >= 5) || (p == 3 && MaxTiefe >= 7)) &&
            ende - erste >= 2) {
            aufgaben = teileAuf(p, seite, erste, ende, bedroht, schildOben, schildUnten);
        }
        // Takes back the tasks nobody took and waits for those that helpers took, however the node
        // ends.
        struct Abschluss {
            Teilbaeume* helfer;
            const Teilaufgabe* aufgaben;
            int anzahl;
            ~Abschluss() {
                if (aufgaben == nullptr) {
                    return;
                }
                helfer->Zurueckziehen(aufgaben, anzahl);
                for (int k = 0; k < anzahl; ++k) {
                    if (aufgaben[k].Zustand.load(std::memory_order_acquire) == 1) {
                        helfer->Warten(aufgaben[k]);
                    }
                }
            }
        } abschluss{Helfer, aufgaben.get(), ende - erste};
        // The best line below this node so far; one buffer per ply, so nothing is cleared per node.
        std::array<SuchZeilenEintrag, MaxHalbzuege>& gesichert = gesicherteZeilen[p];

        for (int i = erste; i < schleifenEnde && !Abbruch->load(std::memory_order_relaxed); ++i) {
            ZugEintrag& zug = Zuege[i];
            ++Statistik[p][SZ_ZUEGE];
            int zugDruck = 0;
            int sturm = 0;

            if (anWurzel) {
                if (SuchZug.Von != 0 && (zug.Von != SuchZug.Von || zug.Nach != SuchZug.Nach)) {
                    continue;
                }
                zug.Status |= SuchZug.Status;
                zug.Drohe = 0;
                zug.Drohe2 = 0;
                zug.Sturm1 = 0;
                zug.Sturm2 = 0;
            }

            if (taktischePly && zug.Wert >= 600) {
                if (zug.Wert == 1200 || zug.Wert == 2400) {
                    sturm = -1;  // not computed
                }
                zug.Wert = search_rules::captureBonus(zug.Wert);
            }

            const int von = zug.Von;
            const int nach = zug.Nach;
            const int geschlagen = Stellung[nach];
            if (!nurSchlagen) {
                // A captures-only node has no child that could have changed them.
                SchildOben = schildOben;
                SchildUnten = schildUnten;
            }
            ZugAusfuehren(i);

            const bool gibtSchach = (zug.Status & ST_SCHACH) != 0;
            halbzug.Von = von;
            halbzug.Nach = nach;
            halbzug.Wert = zug.Wert + (gibtSchach ? 2 : 0) + (bedroht ? 4 : 0);
            if (bedroht) {
                ++Statistik[p][SZ_BEDROHT];
            }

            int antwort = 0;
            bool kindPatt = false;
            bool kindIllegal = false;
            Bound kindGrenze = Bound::Exact;
            // A move whose score is only bounded: that bound stands for its score.
            int schranke = 0;
            if (nurSchlagen) {
                if (zug.Wert - 1 > best) {
                    antwort = exchangeGain(nach, occupied());
                    if (antwort > 0 && isAttacked(!seite, seite ? KoenigOben : KoenigUnten, occupancy)) {
                        antwort = 0;
                        zug.Wert = 0;
                    }
                }
            } else {
                const ChildKind art =
                    search_rules::childKind(p, MaxTiefe, Optimiere, halbzug.Wert, Halbzuege[p - 1].Wert);
                if (art == ChildKind::CapturesCut) {
                    ++Statistik[p][SZ_ABBRUCH];
                }
                Window kindFenster{};
                if (aufgaben) {
                    Teilaufgabe& a = aufgaben[i - erste];
                    if (Teilbaeume::Nehmen(a)) {
                        if (!eigeneHilfe) {
                            eigeneHilfe = std::make_unique<TTiefe>();
                        }
                        Teilbaeume::Suchen(a, *eigeneHilfe);
                        a.Zustand.store(2, std::memory_order_release);
                    } else if (a.Zustand.load(std::memory_order_acquire) != 2) {
                        Helfer->Warten(a);
                    }
                    if (!a.Fehler.empty()) {
                        throw std::runtime_error(a.Fehler);
                    }
                    zugDruck = a.Druck;
                    antwort = a.Wert;
                    kindPatt = a.Patt;
                    kindIllegal = a.Illegal;
                    for (int k = p + 1; k <= zeilenEnde; ++k) {
                        Zeile[k] = a.Zeile[k];
                    }
                    Statistik.Addiere(a.Statistik);
                    HashStatistik.Addiere(a.HashStatistik);
                }
                if (kinderBegrenzt) {
                    kindFenster = search_rules::childWindow(zug.Wert, fenster, best);
                }
                bool kindSinnlos = false;
                const int kindEp =
                    (std::abs(Stellung[nach]) == BAUER && std::abs(nach - von) == 20) ? nach : 0;
                for (; !aufgaben;) {
                    Halbzuege[p + 1].NurSchlagen = art != ChildKind::Full;
                    searchNode(!seite, p, zugDruck, kindSinnlos, antwort, kindPatt, kindIllegal, kindEp, i,
                               kindFenster, kindGrenze);
                    if (kindGrenze == Bound::Exact || kindIllegal || kindPatt) {
                        kindGrenze = Bound::Exact;  // illegal and stalemate values are exact
                        break;
                    }
                    const search_rules::ScoreRange antworten = search_rules::replyRange(antwort, kindGrenze);
                    const search_rules::ScoreRange werte =
                        search_rules::scoreRange(zug.Wert, antworten.lo, antworten.hi);
                    if (werte.hi <= std::max(fenster.alpha, best)) {
                        kindGrenze = Bound::Upper;
                        schranke = werte.hi;
                        break;
                    }
                    if (werte.lo >= fenster.beta) {
                        kindGrenze = Bound::Lower;
                        schranke = werte.lo;
                        break;
                    }
                    // The bound decides nothing here: search the child again with an open window.
                    AnzahlZuege = ende;
                    kindFenster = Window{};
                }
                if (aufgaben) {
                    kindSinnlos = aufgaben[i - erste].Sinnlos;
                }
                if (kindSinnlos) {
                    Zeile[p].Marken |= MK_SINNLOS;
                    // Keep only the captures and checks that follow this move.
                    int j = i;
                    while (j < schleifenEnde &&
                           ((Zuege[j].Status & ST_SCHACH) != 0 || Zuege[j].Wert >= 600)) {
                        ++j;
                    }
                    if (j < schleifenEnde) {
                        schleifenEnde = j > i ? j : i + 1;
                    }
                }
            }

            AnzahlZuege = ende;
            const int gewinn = zug.Wert;

            // Scoring, for the side that made the move.
            bool gezaehlt = false;
            if (kindGrenze != Bound::Exact) {
                zug.Wert = static_cast<int16_t>(schranke);
                obereSchranken = obereSchranken || kindGrenze == Bound::Upper;
            } else if (kindIllegal) {
                ++Statistik[p][SZ_ILLEGAL];
                zug.Status |= ST_MATT;
                zug.Wert = static_cast<int16_t>(WERT_MATT);
            } else if (antwort <= -WERT_MATTGRENZE) {
                if (kindPatt) {
                    zug.Status |= ST_PATT;
                    zug.Wert = static_cast<int16_t>(
                        search_rules::stalemateValue(seite, MaterialUnten, MaterialOben, Materialbilanz));
                } else {
                    if (anWurzel && antwort == WERT_MATT) {
                        zug.Status |= ST_GEWINN;
                    }
                    antwort += 1;
                    zug.Wert = static_cast<int16_t>(-antwort);
                }
            } else if (antwort >= WERT_MATTGRENZE) {
                zug.Wert = static_cast<int16_t>(-antwort);
            } else {
                zug.Wert = static_cast<int16_t>(zug.Wert - antwort);
                if (taktischePly) {
                    if (gibtSchach && Taktik) {
                        zugDruck = Gewicht(11);
                    }
                    zug.Wert = static_cast<int16_t>(zug.Wert + zugDruck);
                    if (sturm != -1) {
                        sturm = KoenigsAbstand(von, nach);
                    }
                    zug.Wert = static_cast<int16_t>(zug.Wert + sturm);
                    if (anWurzel) {
                        zug.Drohe = static_cast<int16_t>(zugDruck);
                        zug.Sturm1 = static_cast<int16_t>(sturm);
                    }
                }
                gezaehlt = true;
            }
            if (druckPly && gezaehlt) {
                ++bewertete;
                if (zug.Wert < -590) {
                    if (zug.Wert > besterSchlechter) {
                        besterSchlechter = zug.Wert;
                    }
                } else {
                    ++gute;
                }
            }
            ZugZuruecknehmen(i, geschlagen);

            if (zug.Wert > best) {
                best = zug.Wert;
                SuchZeilenEintrag& eintrag = Zeile[p];
                eintrag.Von = static_cast<int16_t>(von);
                eintrag.Nach = static_cast<int16_t>(nach);
                eintrag.Status = zug.Status;
                eintrag.W = static_cast<int16_t>(gewinn + zugDruck + sturm);
                eintrag.S = static_cast<int16_t>(-antwort);
                if (p == 2) {
                    ZugEintrag& wurzelZug = Zuege[vorzugIndex];
                    wurzelZug.Drohe2 = static_cast<int16_t>(zugDruck);
                    wurzelZug.Sturm2 = static_cast<int16_t>(sturm);
                }
                for (int k = p; k <= zeilenEnde; ++k) {
                    gesichert[k - 1] = Zeile[k];
                }
            }
            if (best >= fenster.beta) {
                abgeschnitten = true;  // the parent needs nothing more of this node
                break;
            }
        }

        if (Zeile[p].Nach > 0) {
            for (int k = p; k <= zeilenEnde; ++k) {
                Zeile[k] = gesichert[k - 1];
            }
        }
        if (best == WERT_MATT && !imSchach) {
            patt = true;
        }
        if (!nurSchlagen && ende == erste && !imSchach) {
            best = WERT_MATT;
            patt = true;
        }

        if (search_rules::senselessLine(Optimiere, p, p >= 4 ? Halbzuege[p - 2].Wert : 0, best,
                                        Halbzuege[p - 1].Wert)) {
            sinnlos = true;
            ++Statistik[p - 2][SZ_SINNLOS];
        }

        if (druckPly && search_rules::goodShare(gute, bewertete) < 20) {
            druck = search_rules::replyPressure(besterSchlechter);
        }
        // Every move below alpha is known only as a bound; a move at or above beta ended the loop.
        if (abgeschnitten) {
            grenze = Bound::Lower;
        } else if (best <= fenster.alpha && obereSchranken) {
            grenze = Bound::Upper;
        }
    }

    halbzug.Wert = 0;
    halbzug.NurSchlagen = false;
    wert = best;

    if (tabelle && grenze == Bound::Exact) {
        hashSpeichern(schluessel, ply, patt ? WERT_PATT_TABELLE : best);
    }
}

std::unique_ptr<Teilaufgabe[]> TTiefe::teileAuf(int p, bool seite, int erste, int ende, bool bedroht,
                                                const std::array<int, 7>& schildOben,
                                                const std::array<int, 7>& schildUnten) {
    const int anzahl = std::max(ende - erste, 0);
    auto aufgaben = std::make_unique<Teilaufgabe[]>(static_cast<size_t>(anzahl));
    for (int k = 0; k < anzahl; ++k) {
        // What the move loop has at this move when it searches the node after it.
        const int i = erste + k;
        ZugEintrag zug = Zuege[i];
        if (p <= 2 && zug.Wert >= 600) {
            zug.Wert = search_rules::captureBonus(zug.Wert);
        }
        Teilaufgabe& a = aufgaben[k];
        a.Besitzer = this;
        a.Ply = p;
        a.Seite = !seite;
        a.Vorzug = zug;
        const int geschlagen = Stellung[zug.Nach];
        ZugAusfuehren(i);
        a.EPFeld =
            (std::abs(Stellung[zug.Nach]) == BAUER && std::abs(zug.Nach - zug.Von) == 20) ? zug.Nach : 0;
        a.Stellung = Stellung;
        a.KoenigOben = KoenigOben;
        a.KoenigUnten = KoenigUnten;
        ZugZuruecknehmen(i, geschlagen);
        a.SchildOben = schildOben;
        a.SchildUnten = schildUnten;
        std::copy(Halbzuege.begin(), Halbzuege.begin() + p, a.Halbzuege.begin());
        HalbzugEintrag& h = a.Halbzuege[p];
        h.Von = zug.Von;
        h.Nach = zug.Nach;
        h.Wert = zug.Wert + ((zug.Status & ST_SCHACH) != 0 ? 2 : 0) + (bedroht ? 4 : 0);
        h.NurSchlagen = false;
        a.Halbzuege[p + 1].NurSchlagen =
            search_rules::childKind(p, MaxTiefe, Optimiere, h.Wert, Halbzuege[p - 1].Wert) != ChildKind::Full;
    }
    Helfer->Anbieten(aufgaben.get(), anzahl);
    return aufgaben;
}

void TTiefe::SucheStart(bool seite, int tiefe, bool& patt, bool& illegal, int epFeld) {
    EigenerAbbruch.store(false);
    Abbruch = &EigenerAbbruch;
    AnzahlZuege = 0;
    MaxTiefe = tiefe;
    Optimiere = true;
    HashAktiv = false;
    SuchZug = ZugEintrag{};
    Materialbilanz = 5400;
    Taktik = true;
    TTools::KoenigeSuchen(Stellung, KoenigUnten, KoenigOben);
    const bool imSchach = FeldAngegriffen(!seite, seite ? KoenigOben : KoenigUnten);
    ZugEintrag& vorzug = Zuege[-1];
    vorzug.Status =
        static_cast<uint16_t>(imSchach ? (vorzug.Status | ST_SCHACH) : (vorzug.Status & ~ST_SCHACH));
    int druck = 0;
    bool sinnlos = false;
    int wert = 0;
    Suche(seite, 0, druck, sinnlos, wert, patt, illegal, epFeld, -1);
}
