// The per-move evaluation in its fixed order, the helpers the terms share, and the castling,
// centre, opening-phase and random terms.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/bewertung.h"
#include "engine/tiefe.h"
#include "engine/zufall.h"
#include "model/bewertungsgewichte.h"
#include "model/notation.h"
#include "model/spielzuege.h"

namespace {

bool istRandFeld(int feld) {
    const int reihe = feld / 10;
    const int spalte = feld % 10;
    return spalte == 1 || spalte == 8 || reihe == 2 || reihe == 9;
}

bool istZentrum(int feld) {
    return feld == 54 || feld == 55 || feld == 64 || feld == 65;
}

float abstand(int feld, int reihe, int spalte) {
    const int dr = feld / 10 - reihe;
    const int ds = feld % 10 - spalte;
    return std::sqrt(static_cast<float>(dr * dr + ds * ds));
}

}  // namespace

const std::array<BewertungFeld, 26> gc_SummenFelder{
    &BewertungEintrag::Roch,        &BewertungEintrag::Schach,         &BewertungEintrag::Bewegl,
    &BewertungEintrag::Zentrum,     &BewertungEintrag::Tausch,         &BewertungEintrag::KleinGross,
    &BewertungEintrag::GlinieFrei,  &BewertungEintrag::ZielRaumGegner, &BewertungEintrag::DameBeweg,
    &BewertungEintrag::GegKoeBeweg, &BewertungEintrag::GegKoeRand,     &BewertungEintrag::FesselFreund,
    &BewertungEintrag::FesselFeind, &BewertungEintrag::Spiess,         &BewertungEintrag::Angriff,
    &BewertungEintrag::MaxAngreifr, &BewertungEintrag::SicherEigKoe,   &BewertungEintrag::EigKoeBedrae,
    &BewertungEintrag::ZugBauer,    &BewertungEintrag::KetteBauer,     &BewertungEintrag::Gabel,
    &BewertungEintrag::TurmLoch,    &BewertungEintrag::DeckgFreund,    &BewertungEintrag::DeckgFeind,
    &BewertungEintrag::Frequent,    &BewertungEintrag::Zufall,
};

BewertungFeld BewertungSpalte(int spalte) {
    static const std::array<BewertungFeld, 32> spalten{
        &BewertungEintrag::Tausch,
        &BewertungEintrag::KleinGross,
        &BewertungEintrag::Zentrum,
        &BewertungEintrag::SicherEigKoe,
        &BewertungEintrag::EigKoeBedrae,
        &BewertungEintrag::ZugBauer,
        &BewertungEintrag::Gabel,
        &BewertungEintrag::Roch,
        &BewertungEintrag::Bewegl,
        &BewertungEintrag::Schach,
        &BewertungEintrag::GlinieFrei,
        &BewertungEintrag::ZielRaumGegner,
        &BewertungEintrag::DameBeweg,
        &BewertungEintrag::MaxAngreifr,
        &BewertungEintrag::Angriff,
        nullptr,
        &BewertungEintrag::Sturm1,
        &BewertungEintrag::Sturm2,
        nullptr,
        &BewertungEintrag::GegKoeRand,
        &BewertungEintrag::GegKoeBeweg,
        &BewertungEintrag::FesselFreund,
        &BewertungEintrag::FesselFeind,
        &BewertungEintrag::Spiess,
        &BewertungEintrag::TurmLoch,
        &BewertungEintrag::KetteBauer,
        &BewertungEintrag::Drohe,
        &BewertungEintrag::Drohe2,
        &BewertungEintrag::DeckgFreund,
        &BewertungEintrag::DeckgFeind,
        &BewertungEintrag::Frequent,
        &BewertungEintrag::Zufall,
    };
    return spalte >= 1 && spalte <= 32 ? spalten[spalte - 1] : nullptr;
}

int32_t TermWert(int64_t wert) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(wert, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

EvaluationContext::EvaluationContext(const EvaluationSettings& s, RandomSource& quelle, EvaluationGame spiel)
    : settings(s), partie(std::move(spiel)), zufall(quelle) {}

EvaluationContext::~EvaluationContext() = default;

void EvaluationContext::BewerteZug(bool seiteFlag, const Stellung& stellung, const ZugEintrag& zugEintrag,
                                   gt_Spielinfo& spielinfo, int geschlagenCode, int figurCode,
                                   BewertungEintrag& eintrag) {
    // 1. Copies, a clear record, a private engine.
    seite = seiteFlag;
    pos = stellung;
    zug = zugEintrag;
    info = &spielinfo;
    geschlagen = geschlagenCode;
    figur = figurCode;
    eintrag = BewertungEintrag{};
    e = &eintrag;
    schlagWert = 0;
    tiefe = std::make_unique<TTiefe>();
    tiefe->Rochade = partie.Spiel.Rochade;
    tiefe->MaterialUnten = partie.MaterialUnten;
    tiefe->MaterialOben = partie.MaterialOben;

    // 2. Both kings after the move.
    int unten = 0;
    int oben = 0;
    TTools::KoenigeSuchen(pos, unten, oben);
    eigenerKoenig = seite ? oben : unten;
    gegnerKoenig = seite ? unten : oben;
    eigeneReihe = eigenerKoenig / 10;
    eigeneSpalte = eigenerKoenig % 10;
    gegnerReihe = gegnerKoenig / 10;
    gegnerSpalte = gegnerKoenig % 10;
    tiefe->Stellung = pos;
    tiefe->KoenigUnten = unten;
    tiefe->KoenigOben = oben;
    tiefe->WeissUnten = info->WeissUnten;

    // 3. to 6.
    bauerBeiKoenig = IstBauerBeiKoenig(figur);
    e->Roch = TermWert(BewerteRochade());
    e->Zentrum = TermWert(BewerteZentrum());
    schach = (zug.Status & ST_SCHACH) != 0;

    // 7. The follow-up moves, then the opponent's replies.
    BewerteAngriff();
    BewerteGegnerAntwort();

    // 8. to 11.
    if (!info->Startphase1) {
        e->Drohe = zug.Drohe;
        e->Drohe2 = -zug.Drohe2;
    }
    e->Tausch = TermWert(BewerteTausch());
    e->ZugBauer = TermWert(BewerteBauernzug());
    if (e->Roch == 0) {
        e->Frequent = TermWert(BewerteFrequenz());
    }

    if (!eroeffnung()) {
        // 12.
        e->Zufall = TermWert(BewerteZufall(false));
        ZaehleFesselungen();
        int64_t spiess = 0;
        if (PruefeSpiess(seite, gegnerKoenig)) {
            spiess += int64_t{Gewicht(23)} + 1;
        }
        if (PruefeSpiess(!seite, eigenerKoenig)) {
            spiess -= Gewicht(23);
        }
        e->Spiess = TermWert(spiess);
        e->SicherEigKoe = TermWert(BewerteKoenigSicherheit());
        e->KetteBauer = TermWert(BewerteBauernkette());
        bool koenigAngegriffen = false;
        Flaeche.BerechneFlaeche(seite, pos, koenigAngegriffen);
        BewerteDeckung();
        e->Sturm1 = zug.Sturm1;
        e->Sturm2 = -zug.Sturm2;
        e->TurmLoch = TermWert(BewerteTurmLoch());
    } else {
        // 13.
        e->Zufall = TermWert(BewerteZufall(true));
        BewerteEroeffnung();
        BewerteErsterZug();
    }

    // 14.
    tiefe.reset();
    e = nullptr;
}

float EvaluationContext::AbstandEigenerKoenig(int feld) const {
    return abstand(feld, eigeneReihe, eigeneSpalte);
}

float EvaluationContext::AbstandGegnerKoenig(int feld) const {
    return abstand(feld, gegnerReihe, gegnerSpalte);
}

bool EvaluationContext::BauernschildHatSpalte(int feld, bool oben) const {
    const std::array<int32_t, 7>& schild = info->Bauernschild[oben ? 0 : 1];
    if (feld == 0) {
        return schild[0] != 0;
    }
    for (const int32_t s : schild) {
        if (s == 0) {
            break;
        }
        if (s % 10 == feld % 10) {
            return true;
        }
    }
    return false;
}

bool EvaluationContext::IstBauerBeiKoenig(int code) const {
    if (std::abs(code) != BAUER) {
        return false;
    }
    const int von = zug.Von;
    const bool nah =
        eigenerKoenig != 0 && std::abs(von / 10 - eigeneReihe) <= 2 && std::abs(von % 10 - eigeneSpalte) <= 1;
    return nah || BauernschildHatSpalte(von, seite);
}

int64_t EvaluationContext::BewerteRochade() const {
    const int64_t w = Gewicht(12);
    if (zug.Status & ST_ROCHADE) {
        return BauernschildHatSpalte(zug.Nach, seite) ? w : w / 10;
    }
    if (!info->RochadeMoeglich) {
        return 0;
    }
    if (std::abs(figur) == KOENIG) {
        return -w;
    }
    if (std::abs(figur) == TURM) {
        const int von = zug.Von;
        const bool ecke = seite ? (von == 21 || von == 28) : (von == 91 || von == 98);
        if (ecke && BauernschildHatSpalte(von, seite)) {
            return -(w / 2);
        }
    }
    return 0;
}

int64_t EvaluationContext::BewerteZentrum() const {
    const int64_t w = Gewicht(14);
    const int art = std::abs(figur);
    int64_t wert = 0;
    if (art == SPRINGER) {
        if (istRandFeld(zug.Nach)) {
            wert -= w;
        }
        if (istRandFeld(zug.Von)) {
            wert += w;
        }
    }
    if (!eroeffnung() && !info->Endphase && figur != 0 && art != BAUER && art != KOENIG) {
        if (istZentrum(zug.Nach)) {
            wert += w;
        }
        if (istZentrum(zug.Von)) {
            wert -= w;
        }
    }
    return wert;
}

// GlinieFrei, Schach, ZielRaumGegner and DameBeweg; the baseline (no piece) gets none of them.
void EvaluationContext::BewerteEroeffnung() {
    if (figur == 0) {
        return;
    }
    const int art = std::abs(figur);
    const int von = zug.Von;
    const int nach = zug.Nach;
    if (art == SPRINGER || art == LAEUFER || art == TURM) {
        const int64_t w = Gewicht(2);
        if (seite) {
            if (von < 30 && nach > 30) {
                e->GlinieFrei = TermWert(w);
            } else if (von > 30 && nach < 30) {
                e->GlinieFrei = TermWert(-w);
            }
        } else {
            if (von > 90 && nach < 90) {
                e->GlinieFrei = TermWert(w);
            } else if (von < 90 && nach > 90) {
                e->GlinieFrei = TermWert(-w);
            }
        }
    }
    if (schach && (art == LAEUFER || art == DAME)) {
        e->Schach = TermWert(-int64_t{Gewicht(4)});
    }
    if (art != BAUER && geschlagen == 0 && (seite ? nach > 50 : nach < 70)) {
        e->ZielRaumGegner = TermWert(-int64_t{Gewicht(1)});
    }
    if (art == DAME) {
        e->DameBeweg = TermWert(-int64_t{Gewicht(3)});
    }
}

// The configured first move of the game replaces the pawn term.
void EvaluationContext::BewerteErsterZug() {
    if (partie.Spiel.ZaehlerHistory != 0 || figur == 0) {
        return;
    }
    const QString& text = settings.ErsterZugWs;
    int von = 0;
    int nach = 0;
    if (!text.isEmpty() && text[0].toUpper() == QLatin1Char('X')) {
        static constexpr int vonOben[3] = {35, 36, 34};
        static constexpr int nachOben[3] = {55, 56, 54};
        const int wahl = ((partie.Spiel.Runde % 3) + 3) % 3;
        von = seite ? vonOben[wahl] : 119 - vonOben[wahl];
        nach = seite ? nachOben[wahl] : 119 - nachOben[wahl];
    } else {
        if (!TTools::FeldNummer(text.mid(0, 2), von) || !TTools::FeldNummer(text.mid(2, 2), nach)) {
            return;
        }
        if (seite) {
            von = 119 - von;
            nach = 119 - nach;
        }
    }
    if (zug.Von == von && zug.Nach == nach) {
        e->ZugBauer = TermWert(5 * int64_t{Gewicht(5)});
    }
}

int64_t EvaluationContext::BewerteZufall(bool halb) {
    const int n = halb ? static_cast<int>(std::nearbyint(settings.Zufall / 2.0)) : settings.Zufall;
    return zufall.Below(n);
}
