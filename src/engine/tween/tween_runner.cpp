/*
 * Stores the tween records and moves them on once a frame. Records live in chunks that never move,
 * and a handle names one by slot and generation. Update steps the live records in the order they
 * were added: Step waits out the delay, calls Begin once, then Apply and the callbacks for each
 * pass. Any callback may stop the tween or destroy its target, so the code checks the record again
 * before going on. Ending a tween only clears its alive flag; Recycle frees the slots after the
 * pass, so references and running closures stay valid until then.
 */
#include "engine/tween/tween_runner.hpp"

#include <cmath>

#include "engine/log/log.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/value_type_of.hpp"
#include "engine/tween/catmull_rom_path.hpp"
#include "engine/tween/color_target.hpp"

namespace Mirrowen::Engine {
namespace {

// The colour targets a fade or colour tween drives: the object's own, then those below it.
template <class F>
void EachColorTarget(SceneObject& o, bool children, F&& f) {
    // Destroyed components are skipped, as they can still be in the list.
    for (Component* c : o.Components())
        if (auto* t = ComponentAs<IColorTarget>(c); t && !c->IsDestroyed())
            f(*t);
    if (children)
        for (Transform* child : o.GetTransform().Children())
            EachColorTarget(child->Owner(), true, f);
}

// The object's own target wins over those below it, because they are visited in that order. Null
// if there is none.
IColorTarget* FirstColorTarget(SceneObject& o, bool children) {
    IColorTarget* first = nullptr;
    EachColorTarget(o, children, [&](IColorTarget& t) {
        if (!first)
            first = &t;
    });
    return first;
}

// The value an object tween drives, as it stands.
TweenValue Read(const TweenData& d, SceneObject& o) {
    Transform& t = o.GetTransform();
    switch (d.kind) {
    case TweenKind::Move:
    case TweenKind::MovePath:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition:
        return ValueOf(d.local ? t.LocalPosition() : t.Position());
    case TweenKind::Scale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale:
        // Scale is local whatever the tween's space setting.
        return ValueOf(t.LocalScale());
    case TweenKind::Turn:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation:
        return ValueOf(d.local ? t.LocalEulerAngles() : t.EulerAngles());
    case TweenKind::Fade: {
        IColorTarget* c = FirstColorTarget(o, d.children);
        // Without a colour target the blend starts from opaque, and the tween still runs and
        // completes.
        return {c ? c->GetColor().a : 1.f, 0, 0, 0};
    }
    case TweenKind::Colour: {
        IColorTarget* c = FirstColorTarget(o, d.children);
        return ValueOf(c ? c->GetColor() : Color::White());
    }
    default:
        return {};
    }
}

// The counterpart of Read: a kind must use the same space in both, or the object would jump when
// its tween begins.
void Write(const TweenData& d, SceneObject& o, const TweenValue& v) {
    Transform& t = o.GetTransform();
    switch (d.kind) {
    case TweenKind::Move:
    case TweenKind::MovePath:
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition:
        d.local ? t.SetLocalPosition(Vec3Of(v)) : t.SetPosition(Vec3Of(v));
        break;
    case TweenKind::Scale:
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale:
        t.SetLocalScale(Vec3Of(v));
        break;
    case TweenKind::Turn:
    case TweenKind::PunchRotation:
    case TweenKind::ShakeRotation:
        d.local ? t.SetLocalEulerAngles(Vec3Of(v)) : t.SetEulerAngles(Vec3Of(v));
        break;
    case TweenKind::Fade:
        // Every target gets the same alpha, blended from that of the first, but keeps its own
        // colour. The colour case below overwrites all four channels.
        EachColorTarget(o, d.children, [&](IColorTarget& c) { c.SetColor(c.GetColor().WithAlpha(v[0])); });
        break;
    case TweenKind::Colour:
        EachColorTarget(o, d.children, [&](IColorTarget& c) { c.SetColor(ColorOf(v)); });
        break;
    default:
        break;
    }
}

bool IsPunch(TweenKind k) {
    return k == TweenKind::PunchPosition || k == TweenKind::PunchScale || k == TweenKind::PunchRotation;
}
bool IsShake(TweenKind k) {
    return k == TweenKind::ShakePosition || k == TweenKind::ShakeScale || k == TweenKind::ShakeRotation;
}
// Kinds that replace one another on an object: a path move is a move.
TweenKind ReplaceGroup(TweenKind k) {
    // Only moves share a group. A punch or shake of the position is a group of its own, so it does
    // not end a move.
    return k == TweenKind::MovePath ? TweenKind::Move : k;
}

// A knock that swings back `vibrato` times and dies away; the swings past the start are scaled by elasticity.
float Punch(float t, int vibrato, float elasticity) {
    if (t >= 1)
        return 0;
    // Each half wave of the sine is one swing, and a vibrato below 1 counts as 1. With vibrato 10
    // and elasticity 0.5, t = 0.05 gives 0.95 and t = 0.15 gives -0.425.
    const float s = std::sin(t * Pi * static_cast<float>(vibrato < 1 ? 1 : vibrato));
    return (s < 0 ? s * elasticity : s) * (1 - t);
}

// A repeatable noise in [-1, 1] for a shake: the same seed and time give the same offset.
float Noise(std::uint32_t seed, std::uint32_t step, int axis) {
    // Unsigned arithmetic wraps by definition, so overflow here is intended and repeatable. The
    // axis is mixed in so that x, y and z shake differently.
    std::uint32_t x = seed * 747796405u + step * 2891336453u + static_cast<std::uint32_t>(axis) * 277803737u;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    // The low 24 bits fit a float exactly; 0 maps to -1.
    return static_cast<float>(x & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.f;
}

float Distance(const TweenValue& a, const TweenValue& b, int dims) {
    float s = 0;
    for (int i = 0; i < dims; ++i)
        s += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(s);
}

template <class T>
bool InvokeWith(const OperationInfo& op, Object* c, const T& value) {
    // The types must be identical, with no conversion: an int is not passed to an operation that
    // takes a float. False tells the caller that nothing was called.
    if (op.argument != &ValueTypeOf<T>())
        return false;
    op.invoke(op.declaringType->Cast(c), &value);
    return true;
}

} // namespace

TweenRunner::TweenRunner(World& world) : world_(world) {
    // From here on Update runs in the tween phase of each frame.
    handler_ = world.AddPhaseHandler(FramePhase::Tweens, [this] { Update(); });
    active_.reserve(ChunkSize);
    kept_.reserve(ChunkSize);
    free_.reserve(ChunkSize);
    receivers_.reserve(16);
}

TweenRunner::~TweenRunner() = default;

// Takes a free slot, adding a chunk if none is left, and sets what differs from the defaults.
// Recycle has already put the other fields back.
Tween TweenRunner::Add(TweenFamily family, TweenKind kind, Object& target, float seconds) {
    if (free_.empty()) {
        const auto base = static_cast<std::uint32_t>(chunks_.size() * ChunkSize);
        // Each chunk is its own allocation, so growing the list of chunks leaves existing records,
        // and references to them, where they are.
        chunks_.push_back(std::make_unique<TweenData[]>(ChunkSize));
        // Pushed from high to low, so that the lowest slot is taken first from the back.
        for (std::uint32_t i = ChunkSize; i-- > 0;)
            free_.push_back(base + i);
        // A slot is in the active list at most once, so room for every slot means that these lists
        // need not grow during a pass.
        active_.reserve(chunks_.size() * ChunkSize);
        kept_.reserve(chunks_.size() * ChunkSize);
        free_.reserve(chunks_.size() * ChunkSize);
    }
    const std::uint32_t slot = free_.back();
    free_.pop_back();
    TweenData& d = At(slot);
    // A new generation makes handles to the slot's earlier tween stale. On wrapping round it skips
    // 0, which marks a handle without a tween.
    const std::uint32_t generation = d.generation + 1;
    d.generation = generation == 0 ? 1 : generation;
    d.alive = true;
    d.family = family;
    d.kind = kind;
    d.target = RefBase(&target);
    d.duration = seconds < 0 ? 0 : seconds;
    d.ease = family == TweenFamily::Object ? Ease::OutExpo : Ease::OutQuad;
    // Update skips a tween in the frame it was added, so it does not get time from before it
    // started.
    d.bornFrame = world_.GetClock().frameCount;
    // Differs by slot and by reuse, so shakes started together do not move alike.
    d.seed = slot * 2654435761u + d.generation;
    active_.push_back(slot);
    return Tween(slot, d.generation);
}

TweenData* TweenRunner::Find(std::uint32_t slot, std::uint32_t generation) {
    // The range check must come before At, which would index past the chunks.
    if (generation == 0 || slot >= chunks_.size() * ChunkSize)
        return nullptr;
    TweenData& d = At(slot);
    // Null for a record that has ended, was reused or has lost its target.
    return d.alive && d.generation == generation && d.target.Live() ? &d : nullptr;
}

std::size_t TweenRunner::LiveCount() const {
    std::size_t n = 0;
    // Ended tweens stay in the active list until recycled, so they have to be left out here.
    for (std::uint32_t slot : active_)
        n += chunks_[slot / ChunkSize][slot % ChunkSize].alive ? 1 : 0;
    return n;
}

// Asked after callbacks. The generation guards against the slot having gone to another tween, and
// the target may have died while the record is still marked alive.
bool TweenRunner::Usable(const TweenData& d, std::uint32_t generation) const {
    return d.alive && d.generation == generation && d.target.Live();
}

void TweenRunner::Update() {
    const Clock& clock = world_.GetClock();
    // Tweens started during this pass wait for the next frame.
    const std::size_t count = active_.size();
    // Goes by index up to the count taken above, as callbacks may append to the list while it is
    // walked.
    for (std::size_t i = 0; i < count; ++i) {
        TweenData& d = At(active_[i]);
        if (!d.alive || d.paused || d.bornFrame == clock.frameCount)
            continue;
        Step(d, d.unscaled ? clock.unscaledDeltaTime : clock.deltaTime);
    }
    // Must come after the loop: a callback may have ended any record, including one whose closure
    // was still running.
    Recycle();
}

// Live slots keep their order, so later tweens go on writing after earlier ones.
void TweenRunner::Recycle() {
    kept_.clear();
    for (std::uint32_t slot : active_) {
        TweenData& d = At(slot);
        if (d.alive) {
            kept_.push_back(slot);
            continue;
        }
        // Back to its defaults, keeping the generation and whatever capacity it had.
        const std::uint32_t generation = d.generation;
        // Taken out before the reset, which would otherwise drop their buffers. The reset also
        // destroys the callbacks, so whatever they captured is released here and not when the
        // tween ends.
        std::string name = std::move(d.name);
        std::vector<Vec3> path = std::move(d.path);
        d = TweenData{};
        d.generation = generation;
        name.clear();
        path.clear();
        d.name = std::move(name);
        d.path = std::move(path);
        free_.push_back(slot);
    }
    // Swapping keeps both buffers for the next pass.
    active_.swap(kept_);
}

void TweenRunner::Step(TweenData& d, float dt) {
    const std::uint32_t generation = d.generation;
    if (!d.target.Live()) {
        d.alive = false; // its target died: it never completes
        return;
    }
    float carry = dt;
    if (!d.begun) {
        d.waited += dt;
        if (d.waited < d.delay)
            return;
        // Time beyond the delay counts towards the first pass: with a delay of 0.2 and 0.206
        // waited, the tween starts 0.006 s in. Without a delay this is the whole frame.
        carry = d.waited - d.delay;
        Begin(d);
        if (!Usable(d, generation))
            return;
    }
    d.elapsed += carry;
    // One long frame may finish several passes. A loop of 0.1 s given 0.25 s completes twice and
    // then stands at t = 0.5.
    while (true) {
        // Frame lengths add up with rounding, so a pass of n frames ends on its n-th frame.
        const float t = d.duration > 0 && d.elapsed < d.duration - 1e-5f ? d.elapsed / d.duration : 1.f;
        if (t < 1) {
            Apply(d, t);
            Callback(d, d.onUpdate, d.updateCall, true);
            return;
        }
        // The end is applied and reported as an update before completion, so the complete call
        // finds the target at its final value.
        Apply(d, 1);
        Callback(d, d.onUpdate, d.updateCall, true);
        if (!Usable(d, generation))
            return;
        Callback(d, d.onComplete, d.completeCall, false);
        if (!Usable(d, generation))
            return;
        // The tween is still active during its own complete call and ends only here.
        if (d.loop == TweenLoop::Once) {
            d.alive = false;
            return;
        }
        // The next pass; a zero-length pass waits for the next frame.
        d.elapsed = d.duration > 0 ? d.elapsed - d.duration : 0;
        // Going back and forth keeps the progress, so the way back counts from where the last pass
        // ended. A restart sets it to 0, so a relative tween adds its full amount again.
        if (d.loop == TweenLoop::PingPong)
            d.forward = !d.forward;
        else if (d.mode != TweenMode::By)
            d.progress = 0;
        else
            d.progress = 0; // a relative tween adds another pass from where it is
        // Without this return a looping tween of zero length would never leave the while loop.
        if (d.duration <= 0)
            return;
    }
}

// Fixes everything that depends on the moment of starting: which tweens give way, the start and
// end values, and the duration if a speed is set. Runs once per tween, from Step or Complete, and
// both check the record afterwards because the start call may end it.
void TweenRunner::Begin(TweenData& d) {
    d.begun = true;
    auto* object = dynamic_cast<SceneObject*>(d.target.Live());
    if (d.family == TweenFamily::Object && d.kind != TweenKind::Value && object) {
        // It replaces a running tween of its kind on the object; relative turns add up instead.
        const bool relativeTurn = d.kind == TweenKind::Turn && d.mode == TweenMode::By;
        // Only tweens that have begun give way. One still in its delay is left alone and will
        // replace this one when its turn comes.
        for (std::uint32_t slot : active_) {
            TweenData& o = At(slot);
            if (&o == &d || !o.alive || !o.begun || o.family != TweenFamily::Object || !(o.target == d.target) ||
                ReplaceGroup(o.kind) != ReplaceGroup(d.kind))
                continue;
            // Only two relative turns run side by side; a relative and an absolute turn still
            // replace each other.
            if (relativeTurn && o.mode == TweenMode::By)
                continue;
            o.alive = false;
        }
    }
    // A getter takes precedence over reading the object.
    TweenValue start{};
    if (d.get)
        start = d.get();
    else if (object)
        start = Read(d, *object);
    const int dims = d.dimensions;
    // Both ends start out as the current value, so axes outside the mask have no distance to
    // cover. A move on x alone from (1, 2, 3) to (5, 9, 9) ends at (5, 2, 3).
    d.from = start;
    d.to = start;
    switch (d.mode) {
    case TweenMode::To:
        for (int i = 0; i < dims; ++i)
            if (dims > 3 || (d.axes >> i) & 1)
                d.to[i] = d.given[i];
        break;
    case TweenMode::From:
        for (int i = 0; i < dims; ++i)
            if (dims > 3 || (d.axes >> i) & 1)
                d.from[i] = d.given[i];
        break;
    case TweenMode::By:
        if (d.kind == TweenKind::Scale) {
            // The factor becomes a fixed end value and the mode changes to match, so Apply blends
            // the scale instead of adding steps.
            for (int i = 0; i < 3; ++i)
                if ((d.axes >> i) & 1)
                    d.to[i] = start[i] * d.given[i];
            d.mode = TweenMode::To;
        } else {
            // Moves and turns add their amount as they go, so that relative turns add up.
            const float unit = d.kind == TweenKind::Turn ? 360.f : 1.f;
            for (int i = 0; i < 3; ++i) {
                // Here the ends hold an amount and not a place: from nothing to the whole amount,
                // with 0 on masked axes.
                d.from[i] = 0;
                d.to[i] = (d.axes >> i) & 1 ? d.given[i] * unit : 0;
            }
        }
        break;
    }
    // From 10 to 350 the difference is 340, so the target becomes -10 and the turn covers 20
    // degrees. From 0 to -3240 it becomes -2880, eight turns. For a From tween the start is
    // shifted instead, so it still ends at the object's own angle.
    if (d.kind == TweenKind::Turn && d.mode != TweenMode::By) {
        // The short way, unless more than a turn away: then one turn nearer, once.
        TweenValue& far = d.mode == TweenMode::To ? d.to : d.from;
        const TweenValue& near = d.mode == TweenMode::To ? d.from : d.to;
        for (int i = 0; i < 3; ++i) {
            if (far[i] - near[i] > 180)
                far[i] -= 360;
            else if (far[i] - near[i] < -180)
                far[i] += 360;
        }
    }
    if (d.kind == TweenKind::MovePath) {
        // The start must be in the path before its length is measured below.
        d.path.insert(d.path.begin(), Vec3Of(start));
    }
    if (d.speed > 0) {
        // A punch or shake ends where it starts, so its strength serves as the distance. For turns
        // this comes after the shortening above, so the speed applies to the angle really covered.
        // No distance gives a zero duration.
        float distance = IsPunch(d.kind) || IsShake(d.kind) ? Distance(d.given, {}, 3) : Distance(d.from, d.to, dims);
        if (d.kind == TweenKind::MovePath)
            distance = CatmullRomPath(d.path).Length();
        d.duration = distance / d.speed;
    }
    // Jumps to the start value before the start call, so the call already sees it.
    if (d.mode == TweenMode::From && object)
        Write(d, *object, d.from);
    else if (d.mode == TweenMode::From && d.set)
        d.set(d.from);
    Callback(d, d.onStart, d.startCall, false);
}

// Moves the target to time t of the pass, from 0 to 1. The progress it stores is what the next
// relative step is measured from.
void TweenRunner::Apply(TweenData& d, float t) {
    const float eased = Evaluate(d.ease, t);
    // The way back mirrors the eased value and does not replay the curve in reverse: where the way
    // out has covered 0.75, the way back has also covered 0.75 and stands at 0.25.
    const float p = d.forward ? eased : 1 - eased;
    const float last = d.progress;
    d.progress = p;
    // Object tweens without a setter always target a scene object.
    auto* object = d.set || d.kind == TweenKind::Call ? nullptr : static_cast<SceneObject*>(d.target.Live());
    const int dims = d.dimensions;

    if (IsPunch(d.kind) || IsShake(d.kind)) {
        TweenValue v = d.from;
        // A shake holds each offset for a while: vibrato 10 gives 20 offsets a second, whatever
        // the frame rate.
        const auto step = static_cast<std::uint32_t>(t * d.duration * static_cast<float>(d.vibrato) * 2);
        for (int i = 0; i < 3; ++i) {
            if (!((d.axes >> i) & 1))
                continue;
            // Uses the plain time, so the ease has no effect on punches and shakes. At the end the
            // factor is 0, which puts back the start value exactly.
            const float f =
                IsPunch(d.kind) ? Punch(t, d.vibrato, d.elasticity) : (t >= 1 ? 0.f : Noise(d.seed, step, i) * (1 - t));
            v[i] += d.given[i] * f;
        }
        d.set ? d.set(v) : Write(d, *object, v);
        return;
    }
    if (d.mode == TweenMode::By && object) {
        // Adds only the share since the last step: an amount of 2 going from 0.25 to 0.4 moves by
        // 0.3. The shares sum to the whole, and changes made by others in between are kept.
        const Vec3 delta = Vec3Of(d.to) * (p - last);
        Transform& tr = object->GetTransform();
        if (d.kind == TweenKind::Move)
            tr.Translate(delta, false); // the object's own axes
        else
            tr.Rotate(delta, !d.local);
        return;
    }
    if (d.kind == TweenKind::MovePath && object) {
        Write(d, *object, ValueOf(CatmullRomPath(d.path).Sample(p)));
        return;
    }
    TweenValue v{};
    const bool end = t >= 1;
    // At the end the value is copied and not blended, so rounding cannot leave it just off the
    // target. A backward pass ends on the start value.
    for (int i = 0; i < 4; ++i)
        v[i] = end ? (d.forward ? d.to[i] : d.from[i]) : d.from[i] + (d.to[i] - d.from[i]) * p;
    if (d.set) {
        d.set(v);
    } else if (object && d.kind != TweenKind::Call) {
        if (dims == 3 && d.axes != Axes::All) {
            // Masked axes are read afresh at each step, so something else may drive them
            // meanwhile. Writing back the start value would undo that.
            const TweenValue now = Read(d, *object);
            for (int i = 0; i < 3; ++i)
                if (!((d.axes >> i) & 1))
                    v[i] = now[i];
        }
        Write(d, *object, v);
    }
    // Kept for the named update call, which passes it on.
    d.current = v;
}

// Finishes a tween at once, running the complete call but no update call.
void TweenRunner::Complete(TweenData& d) {
    const std::uint32_t generation = d.generation;
    if (!d.target.Live()) {
        d.alive = false;
        return;
    }
    if (!d.begun) {
        Begin(d);
        if (!Usable(d, generation))
            return;
    }
    Apply(d, 1);
    if (!Usable(d, generation))
        return;
    Callback(d, d.onComplete, d.completeCall, false);
    // Ends it whatever its loop setting, so a looping tween does not start another pass.
    d.alive = false;
}

void TweenRunner::Callback(TweenData& d, std::function<void()>& call, TweenCall& byName, bool passValue) {
    if (call) {
        // The record stays put until the end of the pass even if the call kills it, so the closure outlives itself.
        Guarded(d.target.Live(), "tween callback", [&] { call(); });
    }
    // Checked after the closure, which may have stopped the tween. Only value tweens hand over
    // their record, and only for updates.
    if (byName.IsSet() && d.alive)
        CallByName(byName, passValue && d.kind == TweenKind::Value ? &d : nullptr);
}

void TweenRunner::CallByName(TweenCall& call, const TweenData* value) {
    auto* receiver = dynamic_cast<SceneObject*>(call.receiver.Live());
    if (!receiver)
        return;
    // Copied out, as a receiver may add or remove components; a receiver may also complete another tween, which
    // calls in turn, so each call uses its own stretch of the list.
    const std::size_t first = receivers_.size();
    // Holds references and not pointers, so a component destroyed by an earlier call in this round
    // is noticed and skipped below.
    for (Component* c : receiver->Components())
        receivers_.emplace_back(c);
    const std::size_t n = receivers_.size();
    // By index, as a nested call may grow the list and move its contents.
    for (std::size_t i = first; i < n; ++i) {
        Object* c = receivers_[i].Live();
        if (!c)
            continue;
        const OperationInfo* op = c->Type().FindOperation(call.operation);
        // Components without the operation are passed over silently.
        if (!op)
            continue;
        Guarded(c, call.operation, [&] {
            // An operation without a parameter is called even if an argument was given, which is
            // then dropped.
            if (!op->argument) {
                op->invoke(op->declaringType->Cast(c), nullptr);
                return;
            }
            bool done = false;
            // An argument set with the call takes precedence over the tween's current value.
            if (value && std::holds_alternative<std::monostate>(call.argument)) {
                const TweenValue& v = value->current;
                // The dimension count picks the type: float for 1, Color for 4, otherwise Vec3.
                done = value->dimensions == 1   ? InvokeWith(*op, c, v[0])
                       : value->dimensions == 4 ? InvokeWith(*op, c, ColorOf(v))
                                                : InvokeWith(*op, c, Vec3Of(v));
            } else {
                std::visit(
                    [&](const auto& a) {
                        if constexpr (!std::is_same_v<std::decay_t<decltype(a)>, std::monostate>)
                            done = InvokeWith(*op, c, a);
                    },
                    call.argument);
            }
            // Also reached when the operation wants an argument and there is neither one set nor a
            // value to pass.
            if (!done)
                LogWarning("{}: the argument does not fit {}", c->Name(), call.operation);
        });
    }
    // Removes only this call's stretch, leaving that of an outer call intact.
    receivers_.resize(first);
}

} // namespace Mirrowen::Engine
