#pragma once
// Every test starts from the state of a freshly started program, whatever ran before it: the
// game state and the trace ring are reset before each test.

#include <gtest/gtest.h>

#include "model/meldung.h"
#include "model/spielstand.h"

namespace test_support {

class FrischerStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        resetGameState();
        TraceLog::instanz().leeren();
    }
};

// Call after InitGoogleTest.
inline void frischerStartFuerJedenTest() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FrischerStart);
}

}  // namespace test_support
