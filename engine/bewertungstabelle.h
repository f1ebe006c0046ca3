#pragma once
// The steps of the evaluation table (TAnalyse::Bewertungstabelle) that work on term records.

#include "engine/bewertung.h"
#include "model/spieltypen.h"

// Fills the summary's two pawn-shield lists (top king first) for the root position.
void CopyPawnShields(const Stellung& stellung, gt_Spielinfo& info);

// Scales one record down in the two endgame modes: most terms to a fifth; GegKoeRand times 5
// (at most 480) when the enemy king is driven to the edge; ZugBauer keeps its value during a
// promotion attempt. Terms holding the not-applicable marker stay as they are.
void SkaliereBewertung(BewertungEintrag& eintrag, bool versuchWandlung, bool koenigAnRand);

// Makes the position-dependent terms relative to the baseline; not-applicable markers become 0.
void MakeRelative(BewertungEintrag& eintrag, const BewertungEintrag& basis);

// Summe of the record: every term but Drohe, Drohe2, Sturm1 and Sturm2, saturated to 32 bits.
int32_t TermSum(const BewertungEintrag& eintrag);
