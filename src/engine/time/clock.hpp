// Game time. A frame is 1/60 s and a physics step 0.03 s, so the same touches give the same game with or without a
// window. Time is constant within a frame and never resets.
#pragma once

#include <cstdint>

namespace Mirrowen::Engine {

struct Clock {
    double time = 0;         // scaled game time
    double unscaledTime = 0; // game time that ignores the time scale
    double realTime = 0;     // the wall clock since start; tests drive it like the rest
    double fixedTime = 0;    // game time of the last physics step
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
