#pragma once
// Helpers for the search tests: positions from FEN, engines loaded with them, a search set up
// the way a worker sets it up, and the oracle's fixture files.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/hashtabelle.h"
#include "engine/tiefe.h"
#include "model/fen.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/spielzuege.h"

namespace engine_test {

// Display square of a square name ("a1" = 91 with white at the bottom), turned: 119 - square.
inline int square(const char* name, bool weissUnten = true) {
    const int s = (name[0] - 'a' + 1) + 10 * (10 - (name[1] - '0'));
    return weissUnten ? s : 119 - s;
}

// The castling globals, restored when the guard goes.
class CastlingGuard {
public:
    CastlingGuard()
        : posG(gv_rochade_posG_offen),
          posK(gv_rochade_posK_offen),
          negG(gv_rochade_negG_offen),
          negK(gv_rochade_negK_offen),
          unten(gv_MaterialUnten),
          oben(gv_MaterialOben) {}
    ~CastlingGuard() {
        gv_rochade_posG_offen = posG;
        gv_rochade_posK_offen = posK;
        gv_rochade_negG_offen = negG;
        gv_rochade_negK_offen = negK;
        gv_MaterialUnten = unten;
        gv_MaterialOben = oben;
    }

private:
    bool posG, posK, negG, negK;
    int unten, oben;
};

struct Position {
    Stellung stellung;
    bool weissUnten = true;
    bool obenAmZug = false;  // the top (plus) side moves
    int ep = 0;              // square of the pawn that has just made a double step
};

// Reads a FEN and sets the castling globals from it.
inline Position fromFen(const std::string& fen, bool weissUnten = true) {
    Position p;
    p.weissUnten = weissUnten;
    p.stellung = gc_Grundstellung;
    bool untenAmZug = false;
    bool untenK = false, untenG = false, obenK = false, obenG = false;
    const int fehler = TTools::FenLesen(weissUnten, untenAmZug, p.stellung, QString::fromStdString(fen),
                                        untenK, untenG, obenK, obenG, TTools::FenCheck::Lenient, &p.ep);
    if (fehler != 0) {
        throw std::runtime_error("bad FEN at " + std::to_string(fehler) + ": " + fen);
    }
    p.obenAmZug = !untenAmZug;
    gv_rochade_negK_offen = untenK;
    gv_rochade_negG_offen = untenG;
    gv_rochade_posK_offen = obenK;
    gv_rochade_posG_offen = obenG;
    return p;
}

// An engine holding the position, its kings found.
inline std::unique_ptr<TTiefe> engineFor(const Position& p) {
    auto t = std::make_unique<TTiefe>();
    t->Stellung = p.stellung;
    t->WeissUnten = p.weissUnten;
    TTools::KoenigeSuchen(t->Stellung, t->KoenigUnten, t->KoenigOben);
    t->Rochade = TTools::castlingStateOfGame();
    return t;
}

struct WorkerSettings {
    int tiefe = 4;
    bool optimiere = true;
    bool taktik = true;
    bool hash = false;
    HashTabelle* tabelle = nullptr;
    int materialbilanz = 0;
    ZugEintrag suchZug{};  // Von = 0: every root move
};

struct Result {
    int wert = 0;
    int druck = 0;
    bool sinnlos = false;
    bool patt = false;
    bool illegal = false;
};

// Searches the root as a worker does: its fields set, the root counted as not in check.
inline Result workerSearch(TTiefe& t, const Position& p, const WorkerSettings& w) {
    t.MaxTiefe = w.tiefe;
    t.Optimiere = w.optimiere;
    t.Taktik = w.taktik;
    t.HashAktiv = w.hash;
    t.Tabelle = w.tabelle;
    t.Materialbilanz = w.materialbilanz;
    t.Rochade = TTools::castlingStateOfGame();
    t.MaterialUnten = gv_MaterialUnten;
    t.MaterialOben = gv_MaterialOben;
    t.AmZug = p.obenAmZug;
    t.EPFeld = p.ep;
    t.SuchZug = w.suchZug;
    t.Statistik.Leeren();
    t.HashStatistik.Leeren();
    t.AnzahlZuege = 0;
    t.Zuege[-1] = ZugEintrag{};
    Result r;
    t.Suche(t.AmZug, 0, r.druck, r.sinnlos, r.wert, r.patt, r.illegal, t.EPFeld, -1);
    return r;
}

// Two move records carry the same search result: squares, value, status and terms.
inline void expectSameResult(const ZugEintrag& x, const ZugEintrag& y) {
    EXPECT_EQ(x.Von, y.Von);
    EXPECT_EQ(x.Nach, y.Nach);
    EXPECT_EQ(x.Wert, y.Wert);
    EXPECT_EQ(x.Status, y.Status);
    EXPECT_EQ(x.Drohe, y.Drohe);
    EXPECT_EQ(x.Drohe2, y.Drohe2);
    EXPECT_EQ(x.Sturm1, y.Sturm1);
    EXPECT_EQ(x.Sturm2, y.Sturm2);
}

// Index of the root move von -> nach, -1 when it is not in the list.
inline int findMove(const TTiefe& t, int von, int nach) {
    for (int i = 0; i < t.AnzahlZuege; ++i) {
        if (t.Zuege[i].Von == von && t.Zuege[i].Nach == nach) {
            return i;
        }
    }
    return -1;
}

inline QJsonDocument readOracle(const char* name) {
    QFile f(QStringLiteral(TAVREL_ORACLE_DIR "/") + QString::fromLatin1(name));
    if (!f.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(std::string("missing oracle fixture ") + name);
    }
    return QJsonDocument::fromJson(f.readAll());
}

}  // namespace engine_test
