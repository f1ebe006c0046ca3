#pragma once
// The engine's clock: monotonic milliseconds, replaceable so that tests can drive time.

#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed point; never goes back.
    virtual int64_t Milliseconds() const = 0;
};

// The real monotonic clock.
class SteadyClock final : public Clock {
public:
    int64_t Milliseconds() const override;
};

// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    int64_t Milliseconds() const override { return jetzt; }
    void Set(int64_t ms) { jetzt = ms; }
    void Advance(int64_t ms) { jetzt += ms; }

private:
    int64_t jetzt = 0;
};

// The clock the engine reads: the steady clock unless a test installs another one.
Clock& EngineClock();
// Installs a clock (nullptr restores the steady clock). Call while no analysis runs.
void SetEngineClock(Clock* uhr);
