// Game time. A frame is 1/60 s and a physics step 0.03 s, so the same touches give the same game with or without a
// window. Time is constant within a frame and never resets.
//
// Game time is counted in whole ticks, and a time in seconds is its ticks over TicksPerSecond, never a sum of frame
// lengths: it cannot drift, and a wait that the frame length divides ends on its frame whenever it starts.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>

namespace Mirrowen::Engine {

// A frame of 1/60 s or 1/30 s, a physics step of 0.03 s and a tenth or a quarter of a second are whole ticks.
inline constexpr std::int64_t TicksPerSecond = 6'000'000;
inline std::int64_t TicksOf(double seconds) {
    return std::llround(seconds * static_cast<double>(TicksPerSecond));
}
// A time given as a float means the decimal it was written as: 2.4f is 2.4 s, not the 2.4000001 s that the float
// holds, which would end its wait a tick, and so a frame, late. Its shortest decimal form is what becomes ticks.
inline std::int64_t TicksOf(float seconds) {
    char text[32];
    const char* end = std::to_chars(text, text + sizeof text, seconds).ptr;
    double written = seconds;
    std::from_chars(text, end, written);
    return TicksOf(written);
}
inline double SecondsOf(std::int64_t ticks) {
    return static_cast<double>(ticks) / static_cast<double>(TicksPerSecond);
}

struct Clock {
    std::int64_t ticks = 0;         // scaled game time in ticks
    std::int64_t unscaledTicks = 0; // the same, ignoring the time scale
    double time = 0;                // scaled game time in seconds: SecondsOf(ticks)
    double unscaledTime = 0;        // game time that ignores the time scale: SecondsOf(unscaledTicks)
    double realTime = 0;            // the wall clock since start; tests drive it like the rest
    double fixedTime = 0;           // game time of the last physics step
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.03f;
    float frameDelta = 1.f / 60; // the length of a frame
    int targetFrameRate = 60;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
};

// The clock of the running world.
const Clock& Now();
inline float Time() {
    return static_cast<float>(Now().time);
}
inline float UnscaledTime() {
    return static_cast<float>(Now().unscaledTime);
}
inline float RealTime() {
    return static_cast<float>(Now().realTime);
}
inline float DeltaTime() {
    return Now().inPhysicsStep ? Now().fixedDeltaTime : Now().deltaTime;
}
inline std::uint64_t FrameCount() {
    return Now().frameCount;
}

// Measures game-independent elapsed time.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset();
    void Restart() {
        Reset();
        Start();
    }
    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;

private:
    double startedAt_ = 0, banked_ = 0;
    bool running_ = false;
};

} // namespace Mirrowen::Engine
