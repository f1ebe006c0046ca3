#pragma once
// The static evaluation of one root move: 30 named terms, each looking at the position after the
// move, collected in a term record. The context owns everything one evaluation needs (the attack
// maps, a private search engine, the per-move state), so nothing is shared between threads.

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

#include "engine/flaeche.h"
#include "model/spieltypen.h"

class RandomSource;
class TTiefe;

// Marker of a term that does not apply to the move; the table turns it into 0.
constexpr int32_t BW_NICHT_ANWENDBAR = 32000;

// The terms of one root move (or of the no-move baseline), one row of the evaluation page.
struct BewertungEintrag {
    QString Zug;          // "E2-E4": from-square name, "-", to-square name; empty for the baseline
    uint16_t Status = 0;  // the move's status word
    int32_t Wert = 0;     // score after the sum was added
    int32_t Schlage = 0;  // the move's search score before the sum
    int32_t Roch = 0;
    int32_t Schach = 0;
    int32_t Drohe = 0;
    int32_t Drohe2 = 0;
    int32_t Bewegl = 0;
    int32_t Zentrum = 0;
    int32_t Tausch = 0;
    int32_t KleinGross = 0;
    int32_t GlinieFrei = 0;
    int32_t ZielRaumGegner = 0;
    int32_t DameBeweg = 0;
    int32_t GegKoeBeweg = 0;
    int32_t GegKoeRand = 0;
    int32_t Sturm1 = 0;
    int32_t Sturm2 = 0;
    int32_t FesselFreund = 0;
    int32_t FesselFeind = 0;
    int32_t Spiess = 0;
    int32_t Angriff = 0;
    int32_t MaxAngreifr = 0;
    int32_t SicherEigKoe = 0;
    int32_t EigKoeBedrae = 0;
    int32_t ZugBauer = 0;
    int32_t KetteBauer = 0;
    int32_t Gabel = 0;
    int32_t TurmLoch = 0;
    int32_t DeckgFreund = 0;
    int32_t DeckgFeind = 0;
    int32_t Frequent = 0;
    int32_t Zufall = 0;
    int32_t Summe = 0;  // sum of the 26 summed terms

    bool operator==(const BewertungEintrag&) const = default;
};

using BewertungFeld = int32_t BewertungEintrag::*;

// The 26 terms that enter Summe (all but Drohe, Drohe2, Sturm1 and Sturm2).
extern const std::array<BewertungFeld, 26> gc_SummenFelder;
// The term field shown in column 1..32 of the evaluation page; null for the two columns without
// a field (16 "Sturm0" and 19 "GegKö Bedrä") and for numbers outside 1..32.
BewertungFeld BewertungSpalte(int spalte);

// The configuration values the terms read, copied when the analysis starts.
struct EvaluationSettings {
    int StartEnde = 6;          // "End of start phase"
    int Zufall = 100;           // "Random", 0..600
    QString ErsterZugWs = "x";  // "Opening draw": "E2E4" and the like, "x" = the computer picks
};

// The game the terms read (history, castling rights, round) and the material the analysis
// counted: the analysis's copies.
struct EvaluationGame {
    GameSnapshot Spiel;
    int MaterialUnten = 10800;
    int MaterialOben = 10800;
};

// Saturates a term computed in 64 bits to its 32-bit field, so no weight can make it wrap.
int32_t TermWert(int64_t wert);

// The evaluation context of one table: its own state and its copies of the configuration and
// the game.
class EvaluationContext {
public:
    // Chance comes from zufall; without a game, one without moves.
    EvaluationContext(const EvaluationSettings& settings, RandomSource& zufall, EvaluationGame partie = {});
    ~EvaluationContext();
    EvaluationContext(const EvaluationContext&) = delete;
    EvaluationContext& operator=(const EvaluationContext&) = delete;

    // The attack maps: built for the root by the table, rebuilt by the fork and coverage terms.
    TFlaeche Flaeche;

    // Fills the term record of one move. stellung is the position after the move; info is the
    // running analysis' summary: its flags, material and pawn shields are read, and the pawn-path
    // test appends to its Felder. geschlagen and figur are the codes on the to- and from-square
    // before the move (0 and 0 for the baseline, whose move record is all zero).
    void BewerteZug(bool seite, const Stellung& stellung, const ZugEintrag& zug, gt_Spielinfo& info,
                    int geschlagen, int figur, BewertungEintrag& eintrag);

private:
    gt_Spielinfo* info = nullptr;
    EvaluationSettings settings;
    EvaluationGame partie;
    RandomSource& zufall;

    // State of the move being evaluated.
    bool seite = false;
    Stellung pos{};  // the position after the move; a term may change it and must restore it
    ZugEintrag zug{};
    int figur = 0;
    int geschlagen = 0;
    BewertungEintrag* e = nullptr;
    int eigenerKoenig = 0;
    int gegnerKoenig = 0;
    int eigeneReihe = 0, eigeneSpalte = 0;
    int gegnerReihe = 0, gegnerSpalte = 0;
    bool schach = false;          // the move gives check
    bool bauerBeiKoenig = false;  // IstBauerBeiKoenig of the moving piece
    int64_t schlagWert = 0;       // capture value of BewerteAngriff, added to KleinGross
    std::unique_ptr<TTiefe> tiefe;

    // Piece tests for the side being evaluated.
    bool istEigen(int32_t code) const { return code != LEER && code != RAND && (code > 0) == seite; }
    bool istFeind(int32_t code) const { return code != LEER && code != RAND && (code > 0) != seite; }
    bool eroeffnung() const { return info->Startphase2; }

    float AbstandEigenerKoenig(int feld) const;
    float AbstandGegnerKoenig(int feld) const;
    bool BauernschildHatSpalte(int feld, bool oben) const;
    bool IstBauerBeiKoenig(int figur) const;

    // Position, opening and pawn terms.
    int64_t BewerteRochade() const;
    int64_t BewerteZentrum() const;
    void BewerteEroeffnung();
    void BewerteErsterZug();
    int64_t BewerteTausch() const;
    int64_t BewerteBauernzug();
    int64_t PruefeBauernweg(int start, bool& letzteReihe);
    int64_t BewerteFrequenz() const;
    int64_t BewerteZufall(bool halb);
    void ZaehleFesselungen();
    bool PruefeSpiess(bool angreifer, int koenig) const;
    int64_t BewerteKoenigSicherheit() const;
    int64_t BewerteBauernkette() const;
    void BewerteDeckung();
    int64_t BewerteTurmLoch() const;

    // Follow-up and reply terms (their own depth-2 searches).
    void BewerteAngriff();
    void BewerteGegnerAntwort();
    int ZaehleAngreifer(const Stellung& brett, bool fuer) const;
    int64_t BewerteBeweglichkeit(const Stellung& brett, int letzter) const;
    int64_t BewerteGegKoeRand() const;
    int64_t BewerteGabel(int antwort);
    bool BauerDecktFeld(int feld) const;
};
