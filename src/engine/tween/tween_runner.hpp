// The tween runner of a world: pooled tween records, advanced once a frame in the tween phase. Records live in
// fixed chunks, so callbacks that start tweens never move a running one; ended records are recycled after the
// frame's pass, so a steady frame allocates nothing.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/world.hpp"
#include "engine/tween/property_tween.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Engine {

// The three overloads pad with zeros up to four numbers, so one value type serves floats, vectors
// and colours; Vec3{1, 2, 3} becomes {1, 2, 3, 0}.
inline TweenValue ValueOf(float v) {
    return {v, 0, 0, 0};
}
inline TweenValue ValueOf(Vec3 v) {
    return {v.x, v.y, v.z, 0};
}
inline TweenValue ValueOf(Color c) {
    return {c.r, c.g, c.b, c.a};
}
// Drops the fourth number, which the Vec3 overload of ValueOf sets to 0, so a vector survives the
// trip there and back.
inline Vec3 Vec3Of(const TweenValue& v) {
    return {v[0], v[1], v[2]};
}
inline Color ColorOf(const TweenValue& v) {
    return {v[0], v[1], v[2], v[3]};
}

enum class TweenFamily : std::uint8_t { Object, Property };
enum class TweenKind : std::uint8_t {
    Move,
    MovePath,
    Scale,
    Turn,
    Fade,
    Colour,
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeScale,
    ShakeRotation,
    Value,
    Property,
    Call,
};
enum class TweenMode : std::uint8_t { To, From, By };
enum class TweenLoop : std::uint8_t { Once, Loop, PingPong };

struct TweenCall {
    RefBase receiver;
    std::string operation;
    CallArgument argument;
    // The operation's name alone decides; a receiver or an argument without one still counts as
    // unset.
    bool IsSet() const { return !operation.empty(); }
};

struct TweenData {
    std::uint32_t generation = 0;
    bool alive = false, begun = false, paused = false, unscaled = false, local = false, children = true;
    bool forward = true;
    TweenFamily family = TweenFamily::Object;
    TweenKind kind = TweenKind::Move;
    TweenMode mode = TweenMode::To;
    TweenLoop loop = TweenLoop::Once;
    Engine::Ease ease = Engine::Ease::OutExpo;
    std::uint8_t axes = Axes::All;
    std::uint8_t dimensions = 3;
    std::uint64_t bornFrame = 0;
    RefBase target;
    std::string name;
    float duration = 1, delay = 0, waited = 0, elapsed = 0, speed = 0;
    float elasticity = 1;
    int vibrato = 10;
    std::uint32_t seed = 1;
    TweenValue given{}, from{}, to{}, current{};
    float progress = 0; // where along from..to the last write was
    std::vector<Vec3> path;
    std::function<TweenValue()> get;
    std::function<void(const TweenValue&)> set;
    // Each moment can carry a function and a call by name side by side; Callback takes both forms
    // together.
    std::function<void()> onStart, onUpdate, onComplete;
    TweenCall startCall, updateCall, completeCall;
};

class TweenRunner {
public:
    explicit TweenRunner(World& world);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    static TweenRunner& Of() { return World::Current().Service<TweenRunner>(); }

    Tween Add(TweenFamily family, TweenKind kind, Object& target, float seconds);
    TweenData* Find(std::uint32_t slot, std::uint32_t generation);
    // Only clears the flag: the record keeps its slot and its place in active_, so killing inside
    // ForEach leaves the loop's indices intact. No completion callback is called from here.
    void Kill(TweenData& d) { d.alive = false; }
    void Complete(TweenData& d);

    // Calls f on every live tween of a family; f may kill.
    template <class F>
    void ForEach(TweenFamily family, F&& f) {
        // An index, with the size read afresh on each pass, stays valid if f makes active_ grow,
        // where an iterator could dangle. A slot appended during the loop is reached too.
        for (std::size_t i = 0; i < active_.size(); ++i)
            if (TweenData& d = At(active_[i]); d.alive && d.family == family)
                f(d);
    }
    std::size_t LiveCount() const;

private:
    // Slot 600 is record 88 of chunk 2 (600 % 256 and 600 / 256). The slot must lie in a chunk
    // already made. A reference stays good while chunks_ grows, since only the owning pointers
    // move.
    TweenData& At(std::uint32_t slot) { return chunks_[slot / ChunkSize][slot % ChunkSize]; }
    void Update();
    void Step(TweenData& d, float dt);
    void Begin(TweenData& d);
    void Apply(TweenData& d, float t);
    bool Usable(const TweenData& d, std::uint32_t generation) const;
    void Callback(TweenData& d, std::function<void()>& call, TweenCall& byName, bool passValue);
    void CallByName(TweenCall& call, const TweenData* value);
    void Recycle();

    static constexpr std::uint32_t ChunkSize = 256;
    World& world_;
    int handler_ = 0;
    std::vector<std::unique_ptr<TweenData[]>> chunks_;
    // Slot numbers rather than pointers; ForEach turns those in active_ into records through At.
    std::vector<std::uint32_t> free_, active_, kept_;
    std::vector<RefBase> receivers_;
};

} // namespace Mirrowen::Engine
