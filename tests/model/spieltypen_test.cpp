// The start position and its frame, the types' shared constants.

#include "model/spieltypen.h"

#include <gtest/gtest.h>

TEST(Grundstellung, FrameAndPieces) {
    const Stellung& s = gc_Grundstellung;
    EXPECT_EQ(s[-1], RAND);
    EXPECT_EQ(s[120], RAND);
    EXPECT_EQ(s[25], KOENIG);
    EXPECT_EQ(s[95], -KOENIG);
    EXPECT_EQ(s[24], DAME);
    EXPECT_EQ(s[91], -TURM);
    int summe = 0;
    for (int sq = 0; sq < 120; ++sq) {
        if (!istBrettFeld(sq)) {
            EXPECT_EQ(s[sq], RAND) << sq;
        } else {
            summe += s[sq];
        }
    }
    EXPECT_EQ(summe, 0);
}

TEST(Grundstellung, EveryStepFromTheBoardStaysInTheArray) {
    for (int sq = 21; sq <= 98; ++sq) {
        if (!istBrettFeld(sq))
            continue;
        for (int step : gc_AlleRichtungen) {
            EXPECT_GE(sq + step, -1);
            EXPECT_LE(sq + step, 120);
        }
    }
}
