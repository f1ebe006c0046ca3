#include "engine/uhr.h"

#include <atomic>
#include <chrono>

int64_t SteadyClock::Milliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

namespace {

SteadyClock steadyClock;
std::atomic<Clock*> installierteUhr{&steadyClock};

}  // namespace

Clock& EngineClock() {
    return *installierteUhr.load(std::memory_order_acquire);
}

void SetEngineClock(Clock* uhr) {
    installierteUhr.store(uhr ? uhr : &steadyClock, std::memory_order_release);
}
