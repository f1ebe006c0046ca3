#pragma once
// Helpers for the evaluation tests: a guard for the game globals the terms read, a summary as
// the analysis fills it, root moves with their status from the legality search, and one move
// evaluated by a fresh context.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/bewertung.h"
#include "engine/bewertungstabelle.h"
#include "engine/tiefe.h"
#include "engine/zufall.h"
#include "engine_test_support.h"
#include "model/bewertungsgewichte.h"
#include "model/spielzuege.h"

namespace eval_test {

using engine_test::fromFen;
using engine_test::Position;
using engine_test::square;

// The game globals the evaluation reads, and the weights; restored when the guard goes.
class GameGuard {
public:
    GameGuard()
        : history(gv_history),
          zaehler(gv_zaehler_history),
          maxHistory(gv_max_history),
          runde(gv_Runde),
          versetzt(gv_Figuren_versetzt),
          gewichte(Bewertungsgewichte) {}
    ~GameGuard() {
        gv_history = history;
        gv_zaehler_history = zaehler;
        gv_max_history = maxHistory;
        gv_Runde = runde;
        gv_Figuren_versetzt = versetzt;
        Bewertungsgewichte = gewichte;
    }

private:
    engine_test::CastlingGuard castling;
    typ_history history;
    uint16_t zaehler;
    int maxHistory;
    int runde;
    bool versetzt;
    GewichtTabelle gewichte;
};

enum class Phase {
    Start1,  // Startphase1 and Startphase2
    Start2,  // Startphase2 only
    Mitte,   // neither
    Ende,    // Endphase
};

// The summary of an analysis of the position for the side: phase flags, orientation, castling
// right, material and the pawn shields.
inline gt_Spielinfo summaryFor(const Position& p, bool seite, Phase phase) {
    gt_Spielinfo info;
    info.Startphase1 = phase == Phase::Start1;
    info.Startphase2 = phase == Phase::Start1 || phase == Phase::Start2;
    info.Endphase = phase == Phase::Ende;
    info.WeissUnten = p.weissUnten;
    info.RochadeMoeglich = seite ? (gv_rochade_posG_offen || gv_rochade_posK_offen)
                                 : (gv_rochade_negG_offen || gv_rochade_negK_offen);
    for (int feld = 21; feld <= 98; ++feld) {
        const int code = p.stellung[feld];
        if (!istBrettFeld(feld) || code == 0 || std::abs(code) == KOENIG) {
            continue;
        }
        ((code > 0) == seite ? info.MaterialEigen : info.MaterialGegner) += std::abs(code);
    }
    CopyPawnShields(p.stellung, info);
    return info;
}

// The root move von -> nach of the side with its status and depth-2 value.
inline ZugEintrag moveOf(const Position& p, bool seite, int von, int nach) {
    auto t = engine_test::engineFor(p);
    bool patt = false;
    bool illegal = false;
    t->SucheStart(seite, 2, patt, illegal, p.ep);
    const int i = engine_test::findMove(*t, von, nach);
    if (i < 0) {
        throw std::runtime_error("no move " + std::to_string(von) + "-" + std::to_string(nach));
    }
    return t->Zuege[i];
}

// Evaluates the move on the position with a fresh context; Random is 0 unless set.
inline BewertungEintrag evaluate(const Position& p, bool seite, const ZugEintrag& zug, gt_Spielinfo& info,
                                 EvaluationSettings settings = {0, 0, "x"}, uint64_t seed = 1) {
    RandomSource zufall(seed);
    EvaluationContext kontext(settings, zufall, {snapshotOfGame(), gv_MaterialUnten, gv_MaterialOben});
    Stellung nachher = p.stellung;
    BewertungEintrag e;
    if (zug.Von == 0) {
        kontext.BewerteZug(seite, nachher, zug, info, 0, 0, e);
        return e;
    }
    const int figur = nachher[zug.Von];
    const int geschlagen = nachher[zug.Nach];
    TTools::ZugSetzen(nachher, zug, DAME);
    kontext.BewerteZug(seite, nachher, zug, info, geschlagen, figur, e);
    return e;
}

// The move given by square names for the side to move of the FEN, evaluated in the phase.
inline BewertungEintrag evaluateMove(const std::string& fen, const char* von, const char* nach, Phase phase,
                                     EvaluationSettings settings = {6, 0, "x"}) {
    const Position p = fromFen(fen);
    const bool seite = p.obenAmZug;
    gt_Spielinfo info = summaryFor(p, seite, phase);
    const ZugEintrag zug = moveOf(p, seite, square(von), square(nach));
    return evaluate(p, seite, zug, info, settings);
}

// The baseline (no move) of the side to move.
inline BewertungEintrag evaluateBaseline(const std::string& fen, Phase phase,
                                         EvaluationSettings settings = {6, 0, "x"}) {
    const Position p = fromFen(fen);
    gt_Spielinfo info = summaryFor(p, p.obenAmZug, phase);
    return evaluate(p, p.obenAmZug, ZugEintrag{}, info, settings);
}

// One term of one move, with the field it is read from.
struct TermCase {
    const char* name;
    const char* fen;
    const char* von;
    const char* nach;
    Phase phase;
    BewertungFeld feld;
    int32_t erwartet;
};

// Evaluates each case's move past the configured first move and checks its field.
inline void runCases(const std::vector<TermCase>& cases) {
    for (const TermCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameGuard guard;
        gv_zaehler_history = 1;
        const BewertungEintrag e = evaluateMove(c.fen, c.von, c.nach, c.phase);
        EXPECT_EQ(e.*c.feld, c.erwartet);
    }
}

}  // namespace eval_test
