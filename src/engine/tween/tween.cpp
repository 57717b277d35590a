/*
 * Starts object tweens and changes them through handles. The factories go through Make, which
 * takes a record from the runner and fills in mode, value and dimension count; the object itself
 * is not touched until the runner begins the tween. Setters and controls look the record up again
 * by slot and generation on each call instead of keeping a pointer to it. Stopping only clears the
 * record's alive flag, so it can be done from inside a callback; the runner takes the slot back at
 * the end of its pass.
 */
#include "engine/tween/tween.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/tween/tween_runner.hpp"

namespace Mirrowen::Engine {
namespace {

// The target must be live, since Data() finds no record for a dead one and the result is
// dereferenced here. For punches and shakes `given` is the strength, for relative tweens the
// amount or factor, otherwise an end of the blend.
Tween Make(TweenKind kind, TweenMode mode, SceneObject& o, TweenValue given, float seconds, int dimensions = 3) {
    Tween t = TweenRunner::Of().Add(TweenFamily::Object, kind, o, seconds);
    TweenData& d = *t.Data();
    d.mode = mode;
    d.given = given;
    d.dimensions = static_cast<std::uint8_t>(dimensions);
    return t;
}

template <class F>
void EachOnObject(SceneObject& o, bool children, F&& f) {
    // Property tweens on the same object are left out. A dead target casts to null and so matches
    // nothing.
    TweenRunner::Of().ForEach(TweenFamily::Object, [&](TweenData& d) {
        auto* target = dynamic_cast<SceneObject*>(d.target.Live());
        if (target == &o || (children && target && target->GetTransform().IsChildOf(&o.GetTransform())))
            f(d);
    });
}

} // namespace

TweenTarget::TweenTarget(const Component& c) : object(&c.Owner()) {}

Tween Tween::Move(TweenTarget o, Vec3 to, float seconds) {
    return Make(TweenKind::Move, TweenMode::To, *o.object, ValueOf(to), seconds);
}
Tween Tween::MoveFrom(TweenTarget o, Vec3 from, float seconds) {
    return Make(TweenKind::Move, TweenMode::From, *o.object, ValueOf(from), seconds);
}
Tween Tween::MoveBy(TweenTarget o, Vec3 by, float seconds) {
    return Make(TweenKind::Move, TweenMode::By, *o.object, ValueOf(by), seconds);
}
Tween Tween::MovePath(TweenTarget o, std::span<const Vec3> points, float seconds) {
    Tween t = Make(TweenKind::MovePath, TweenMode::To, *o.object, {}, seconds);
    // The points are copied, so the span need only last for this call. The object's own position
    // is put in front when the tween begins, not here.
    t.Data()->path.assign(points.begin(), points.end());
    return t;
}
Tween Tween::Scale(TweenTarget o, Vec3 to, float seconds) {
    return Make(TweenKind::Scale, TweenMode::To, *o.object, ValueOf(to), seconds);
}
Tween Tween::ScaleFrom(TweenTarget o, Vec3 from, float seconds) {
    return Make(TweenKind::Scale, TweenMode::From, *o.object, ValueOf(from), seconds);
}
// The runner turns the factor into an end scale when the tween begins: a scale of 2 with a factor
// of 1.5 runs to 3.
Tween Tween::ScaleBy(TweenTarget o, Vec3 factor, float seconds) {
    return Make(TweenKind::Scale, TweenMode::By, *o.object, ValueOf(factor), seconds);
}
Tween Tween::Turn(TweenTarget o, Vec3 degrees, float seconds) {
    return Make(TweenKind::Turn, TweenMode::To, *o.object, ValueOf(degrees), seconds);
}
Tween Tween::TurnFrom(TweenTarget o, Vec3 degrees, float seconds) {
    return Make(TweenKind::Turn, TweenMode::From, *o.object, ValueOf(degrees), seconds);
}
// Turns become degrees when the tween begins, so 0.5 on z adds 180 degrees.
Tween Tween::TurnBy(TweenTarget o, Vec3 turns, float seconds) {
    return Make(TweenKind::Turn, TweenMode::By, *o.object, ValueOf(turns), seconds);
}
// One dimension: the alpha travels in the first of the four floats, and each target keeps its
// other channels.
Tween Tween::Fade(TweenTarget o, float alpha, float seconds) {
    return Make(TweenKind::Fade, TweenMode::To, *o.object, {alpha, 0, 0, 0}, seconds, 1);
}
Tween Tween::FadeFrom(TweenTarget o, float alpha, float seconds) {
    return Make(TweenKind::Fade, TweenMode::From, *o.object, {alpha, 0, 0, 0}, seconds, 1);
}
// With four dimensions the axis mask is not applied, so all channels are driven.
Tween Tween::Colour(TweenTarget o, Color to, float seconds) {
    return Make(TweenKind::Colour, TweenMode::To, *o.object, ValueOf(to), seconds, 4);
}
Tween Tween::ColourFrom(TweenTarget o, Color from, float seconds) {
    return Make(TweenKind::Colour, TweenMode::From, *o.object, ValueOf(from), seconds, 4);
}
// The mode is only a placeholder for punches and shakes: the runner adds the scaled amount to the
// start value and never blends towards it.
Tween Tween::PunchPosition(TweenTarget o, Vec3 amount, float seconds) {
    return Make(TweenKind::PunchPosition, TweenMode::To, *o.object, ValueOf(amount), seconds);
}
Tween Tween::PunchScale(TweenTarget o, Vec3 amount, float seconds) {
    return Make(TweenKind::PunchScale, TweenMode::To, *o.object, ValueOf(amount), seconds);
}
Tween Tween::PunchRotation(TweenTarget o, Vec3 degrees, float seconds) {
    return Make(TweenKind::PunchRotation, TweenMode::To, *o.object, ValueOf(degrees), seconds);
}
Tween Tween::ShakePosition(TweenTarget o, Vec3 amount, float seconds) {
    return Make(TweenKind::ShakePosition, TweenMode::To, *o.object, ValueOf(amount), seconds);
}
Tween Tween::ShakeScale(TweenTarget o, Vec3 amount, float seconds) {
    return Make(TweenKind::ShakeScale, TweenMode::To, *o.object, ValueOf(amount), seconds);
}
Tween Tween::ShakeRotation(TweenTarget o, Vec3 degrees, float seconds) {
    return Make(TweenKind::ShakeRotation, TweenMode::To, *o.object, ValueOf(degrees), seconds);
}
Tween Tween::Driven(TweenTarget o, Blend from, Blend to, float seconds, int dimensions,
                    std::function<void(const Blend&)> set) {
    Tween t = Make(TweenKind::Value, TweenMode::To, *o.object, to, seconds, dimensions);
    TweenData& d = *t.Data();
    // The getter stands in for reading the object, so the blend starts from the given value. The
    // setter likewise keeps the runner from writing to the object.
    d.get = [from] { return from; };
    d.set = std::move(set);
    return t;
}

void Tween::Stop(TweenTarget o, bool includeChildren) {
    // The record stays in the runner's list until it is recycled, so clearing the flag does not
    // disturb a walk over that list.
    EachOnObject(*o.object, includeChildren, [](TweenData& d) { d.alive = false; });
}
void Tween::Stop(TweenTarget o, std::string_view name) {
    EachOnObject(*o.object, false, [&](TweenData& d) {
        if (d.name == name)
            d.alive = false;
    });
}
void Tween::StopByName(std::string_view name) {
    TweenRunner::Of().ForEach(TweenFamily::Object, [&](TweenData& d) {
        if (d.name == name)
            d.alive = false;
    });
}
void Tween::StopAll() {
    TweenRunner::Of().ForEach(TweenFamily::Object, [](TweenData& d) { d.alive = false; });
}
void Tween::Pause(TweenTarget o) {
    // A paused tween is not stepped at all, so a delay it is waiting out stands still too.
    EachOnObject(*o.object, false, [](TweenData& d) { d.paused = true; });
}
void Tween::Resume(TweenTarget o) {
    EachOnObject(*o.object, false, [](TweenData& d) { d.paused = false; });
}
int Tween::Count(TweenTarget o) {
    int n = 0;
    EachOnObject(*o.object, false, [&](TweenData&) { ++n; });
    return n;
}

TweenData* Tween::Data() const {
    // The world is checked first, so a handle kept longer than the world gives null instead of
    // asking for a runner. A default handle has generation 0, which Find rejects.
    return World::Exists() ? TweenRunner::Of().Find(slot_, generation_) : nullptr;
}

// Settings do nothing on an ended tween, so that a chain on one is harmless.
#define MW_TWEEN_SET(statement)                                                                                        \
    if (TweenData* d = Data())                                                                                         \
        statement;                                                                                                     \
    return *this

// Read at each step, so a change in mid-run takes effect at once and may make the value jump.
Tween& Tween::Ease(Engine::Ease ease) {
    MW_TWEEN_SET(d->ease = ease);
}
Tween& Tween::Delay(float seconds) {
    MW_TWEEN_SET(d->delay = seconds);
}
// Read only when the tween begins, where a speed above zero replaces the duration: 10 units at 5 a
// second take 2 s. Setting it later changes nothing.
Tween& Tween::Speed(float unitsPerSecond) {
    MW_TWEEN_SET(d->speed = unitsPerSecond);
}
Tween& Tween::Axes(std::uint8_t axes) {
    MW_TWEEN_SET(d->axes = axes);
}
Tween& Tween::Local(bool local) {
    MW_TWEEN_SET(d->local = local);
}
Tween& Tween::Children(bool include) {
    MW_TWEEN_SET(d->children = include);
}
Tween& Tween::Loop() {
    MW_TWEEN_SET(d->loop = TweenLoop::Loop);
}
Tween& Tween::PingPong() {
    MW_TWEEN_SET(d->loop = TweenLoop::PingPong);
}
Tween& Tween::Unscaled(bool unscaled) {
    MW_TWEEN_SET(d->unscaled = unscaled);
}
Tween& Tween::Name(std::string name) {
    MW_TWEEN_SET(d->name = std::move(name));
}
// Runs once, when the delay is over; later passes of a looping tween do not run it again.
Tween& Tween::OnStart(std::function<void()> call) {
    MW_TWEEN_SET(d->onStart = std::move(call));
}
Tween& Tween::OnUpdate(std::function<void()> call) {
    MW_TWEEN_SET(d->onUpdate = std::move(call));
}
Tween& Tween::OnComplete(std::function<void()> call) {
    MW_TWEEN_SET(d->onComplete = std::move(call));
}
// Kept beside the closure, not instead of it: with both set, the closure runs first, and the named
// call follows only if the tween is still alive.
Tween& Tween::OnStart(TweenTarget receiver, std::string operation, CallArgument argument) {
    // The extra parentheses are needed because braces do not protect commas from the preprocessor,
    // which would otherwise see several macro arguments.
    MW_TWEEN_SET((d->startCall = {RefBase(receiver.object), std::move(operation), std::move(argument)}));
}
Tween& Tween::OnUpdate(TweenTarget receiver, std::string operation, CallArgument argument) {
    MW_TWEEN_SET((d->updateCall = {RefBase(receiver.object), std::move(operation), std::move(argument)}));
}
Tween& Tween::OnComplete(TweenTarget receiver, std::string operation, CallArgument argument) {
    MW_TWEEN_SET((d->completeCall = {RefBase(receiver.object), std::move(operation), std::move(argument)}));
}
#undef MW_TWEEN_SET

void Tween::Pause() {
    if (TweenData* d = Data())
        d->paused = true;
}
void Tween::Resume() {
    if (TweenData* d = Data())
        d->paused = false;
}
void Tween::Stop() {
    if (TweenData* d = Data())
        d->alive = false;
}
// Works on a waiting or paused tween too: one still in its delay begins first, so its start call
// runs before its complete call.
void Tween::Complete() {
    if (TweenData* d = Data())
        TweenRunner::Of().Complete(*d);
}
bool Tween::IsActive() const {
    // Also false as soon as the target has died, even before the runner has noticed and ended the
    // tween.
    return Data() != nullptr;
}
bool Tween::IsPaused() const {
    const TweenData* d = Data();
    return d && d->paused;
}
// False for an ended tween as well, so ask IsActive to tell an ended tween from a waiting one.
bool Tween::HasBegun() const {
    const TweenData* d = Data();
    return d && d->begun;
}

} // namespace Mirrowen::Engine
