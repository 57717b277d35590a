/*
 * Builds tweens that read and write one property through a pair of closures, and ends or counts
 * them by target. The typed makers pack their value into a TweenValue and go through Make, which
 * registers the tween with the TweenRunner and then fills in its TweenData. Punches and shakes
 * take the same path through TransformTween, which afterwards changes the kind and the closures.
 * Call registers directly, as it has no value to blend. Kill, KillAll and Count keep no list of
 * their own: they walk the runner's tweens of the Property family.
 */
#include "engine/tween/property_tween.hpp"

#include <stdexcept>

#include "engine/object/scene_object.hpp"
#include "engine/tween/color_target.hpp"
#include "engine/tween/tween_runner.hpp"

namespace Mirrowen::Engine {
namespace {

// IColorTarget is not a base of Component, so the cast looks at the object's real type. A
// component without a colour throws here, with its name in the message.
IColorTarget& ColorTargetOf(Component& c) {
    auto* t = dynamic_cast<IColorTarget*>(&c);
    if (!t)
        throw std::invalid_argument(c.Name() + " has no colour to tween");
    return *t;
}

// Shared by punches and shakes. `given` holds the knock or the strength here, not an end value as
// it does for the plain property tweens.
Tween TransformTween(Transform& t, TweenKind kind, Vec3 given, float seconds, int vibrato, float elasticity) {
    Ref<Transform> r(&t);
    // The getter and the empty setter passed to Make are placeholders; the switch below replaces
    // both once the kind is known.
    Tween tw = PropertyTween::Make(
        t, 3, [] { return TweenValue{}; }, {}, ValueOf(given), seconds);
    TweenData& d = *tw.Data();
    // Make registered the tween as a plain Property, so the kind has to be overwritten here.
    d.kind = kind;
    d.vibrato = vibrato;
    d.elasticity = elasticity;
    switch (kind) {
    case TweenKind::PunchPosition:
    case TweenKind::ShakePosition:
        d.get = [r] { return ValueOf(r->LocalPosition()); };
        d.set = [r](const TweenValue& v) { r->SetLocalPosition(Vec3Of(v)); };
        break;
    case TweenKind::PunchScale:
    case TweenKind::ShakeScale:
        d.get = [r] { return ValueOf(r->LocalScale()); };
        d.set = [r](const TweenValue& v) { r->SetLocalScale(Vec3Of(v)); };
        break;
    // PunchRotation and ShakeRotation land here, and so would any kind added without a case of its
    // own.
    default:
        d.get = [r] { return ValueOf(r->LocalEulerAngles()); };
        d.set = [r](const TweenValue& v) { r->SetLocalEulerAngles(Vec3Of(v)); };
        break;
    }
    return tw;
}

} // namespace

// `dimensions` says how many leading floats of the value count; callers fill the rest with 0. The
// closures must agree with it on the layout, for example r, g, b, a for 4. Both are stored in the
// tween's data and run later, so they must not capture references to locals.
Tween PropertyTween::Make(Object& target, int dimensions, std::function<TweenValue()> get,
                          std::function<void(const TweenValue&)> set, TweenValue to, float seconds) {
    Tween t = TweenRunner::Of().Add(TweenFamily::Property, TweenKind::Property, target, seconds);
    TweenData& d = *t.Data();
    d.dimensions = static_cast<std::uint8_t>(dimensions);
    d.given = to;
    d.get = std::move(get);
    d.set = std::move(set);
    return t;
}

Tween PropertyTween::LocalY(Transform& t, float to, float seconds) {
    Ref<Transform> r(&t);
    return Make(
        t, 1,
        [r] {
            return TweenValue{r->LocalPosition().y, 0, 0, 0};
        },
        [r](const TweenValue& v) {
            // The position is read afresh on each write and only y is replaced, so x and z changes
            // made by other code survive: at (3, 1, 0), a value of 2 writes (3, 2, 0).
            Vec3 p = r->LocalPosition();
            p.y = v[0];
            r->SetLocalPosition(p);
        },
        {to, 0, 0, 0}, seconds);
}

Tween PropertyTween::LocalPosition(Transform& t, Vec3 to, float seconds) {
    Ref<Transform> r(&t);
    return Make(
        t, 3, [r] { return ValueOf(r->LocalPosition()); }, [r](const TweenValue& v) { r->SetLocalPosition(Vec3Of(v)); },
        ValueOf(to), seconds);
}

Tween PropertyTween::Position(Transform& t, Vec3 to, float seconds) {
    Ref<Transform> r(&t);
    return Make(
        t, 3, [r] { return ValueOf(r->Position()); }, [r](const TweenValue& v) { r->SetPosition(Vec3Of(v)); },
        ValueOf(to), seconds);
}

Tween PropertyTween::LocalScale(Transform& t, Vec3 to, float seconds) {
    Ref<Transform> r(&t);
    return Make(
        t, 3, [r] { return ValueOf(r->LocalScale()); }, [r](const TweenValue& v) { r->SetLocalScale(Vec3Of(v)); },
        ValueOf(to), seconds);
}

Tween PropertyTween::Alpha(Component& renderer, float to, float seconds) {
    // Called only for its check: a component without a colour throws here, before a tween is
    // registered, rather than later when the getter first runs.
    ColorTargetOf(renderer);
    Ref<Component> r(&renderer);
    return Make(
        renderer, 1,
        [r] {
            return TweenValue{ColorTargetOf(*r).GetColor().a, 0, 0, 0};
        },
        [r](const TweenValue& v) {
            // Only alpha is replaced in the current colour, so a change to red, green or blue made
            // during the fade is kept.
            IColorTarget& c = ColorTargetOf(*r);
            c.SetColor(c.GetColor().WithAlpha(v[0]));
        },
        {to, 0, 0, 0}, seconds);
}

Tween PropertyTween::Colour(Component& renderer, Color to, float seconds) {
    // Same early check as in Alpha.
    ColorTargetOf(renderer);
    Ref<Component> r(&renderer);
    return Make(
        renderer, 4,
        [r] {
            const Color c = ColorTargetOf(*r).GetColor();
            return TweenValue{c.r, c.g, c.b, c.a};
        },
        [r](const TweenValue& v) {
            // Writes all four channels, alpha included, so an Alpha tween running on the same
            // component competes with this one.
            ColorTargetOf(*r).SetColor({v[0], v[1], v[2], v[3]});
        },
        {to.r, to.g, to.b, to.a}, seconds);
}

// The overloads of To differ only in how they pack their type into a TweenValue. `target` is the
// object that Kill and Count match; the closures may touch something else, and whatever they
// capture must stay valid for as long as the tween can run.
Tween PropertyTween::To(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                        float seconds) {
    return Make(
        target, 1,
        [get = std::move(get)] {
            return TweenValue{get(), 0, 0, 0};
        },
        [set = std::move(set)](const TweenValue& v) { set(v[0]); }, {to, 0, 0, 0}, seconds);
}

Tween PropertyTween::To(Object& target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                        float seconds) {
    return Make(
        target, 2,
        [get = std::move(get)] {
            const Vec2 v = get();
            return TweenValue{v.x, v.y, 0, 0};
        },
        [set = std::move(set)](const TweenValue& v) {
            set({v[0], v[1]});
        },
        {to.x, to.y, 0, 0}, seconds);
}

Tween PropertyTween::To(Object& target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to,
                        float seconds) {
    return Make(
        target, 3, [get = std::move(get)] { return ValueOf(get()); },
        [set = std::move(set)](const TweenValue& v) { set(Vec3Of(v)); }, ValueOf(to), seconds);
}

Tween PropertyTween::To(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                        float seconds) {
    return Make(
        target, 4,
        [get = std::move(get)] {
            const Color c = get();
            return TweenValue{c.r, c.g, c.b, c.a};
        },
        [set = std::move(set)](const TweenValue& v) {
            set({v[0], v[1], v[2], v[3]});
        },
        {to.r, to.g, to.b, to.a}, seconds);
}

// `punch` is an offset, not a destination.
Tween PropertyTween::PunchPosition(Transform& t, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TransformTween(t, TweenKind::PunchPosition, punch, seconds, vibrato, elasticity);
}
Tween PropertyTween::PunchScale(Transform& t, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return TransformTween(t, TweenKind::PunchScale, punch, seconds, vibrato, elasticity);
}
Tween PropertyTween::PunchRotation(Transform& t, Vec3 degrees, float seconds, int vibrato, float elasticity) {
    return TransformTween(t, TweenKind::PunchRotation, degrees, seconds, vibrato, elasticity);
}
// Strength and seconds change places on the way to TransformTween. Shakes take no elasticity from
// the caller, so a fixed 1 is passed.
Tween PropertyTween::ShakePosition(Transform& t, float seconds, Vec3 strength, int vibrato) {
    return TransformTween(t, TweenKind::ShakePosition, strength, seconds, vibrato, 1);
}
Tween PropertyTween::ShakeScale(Transform& t, float seconds, Vec3 strength, int vibrato) {
    return TransformTween(t, TweenKind::ShakeScale, strength, seconds, vibrato, 1);
}
Tween PropertyTween::ShakeRotation(Transform& t, float seconds, Vec3 degrees, int vibrato) {
    return TransformTween(t, TweenKind::ShakeRotation, degrees, seconds, vibrato, 1);
}

// A tween of zero length with no getter or setter: the delay does the waiting and the closure runs
// as its completion. Being in the Property family, it is also found by Kill, KillAll and Count.
// Setting onComplete on the returned tween's data would replace the closure.
Tween PropertyTween::Call(Object& target, float delay, std::function<void()> call) {
    Tween t = TweenRunner::Of().Add(TweenFamily::Property, TweenKind::Call, target, 0);
    TweenData& d = *t.Data();
    d.delay = delay;
    d.onComplete = std::move(call);
    return t;
}

// Returns how many tweens matched, 0 if there were none. With `complete`, completion closures run
// inside this walk, so they may execute before Kill returns.
int PropertyTween::Kill(Object& target, bool complete) {
    int n = 0;
    TweenRunner& runner = TweenRunner::Of();
    runner.ForEach(TweenFamily::Property, [&](TweenData& d) {
        // Live gives null for an object that is gone, which never equals the address of `target`,
        // so such tweens are passed over and not counted.
        if (d.target.Live() != &target)
            return;
        ++n;
        complete ? runner.Complete(d) : runner.Kill(d);
    });
    return n;
}

int PropertyTween::KillAll(bool complete) {
    int n = 0;
    TweenRunner& runner = TweenRunner::Of();
    // Unlike Kill, this does not look at the target, so tweens whose target is already gone are
    // counted too if the runner still visits them.
    runner.ForEach(TweenFamily::Property, [&](TweenData& d) {
        ++n;
        complete ? runner.Complete(d) : runner.Kill(d);
    });
    return n;
}

int PropertyTween::Count(Object& target) {
    int n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    TweenRunner::Of().ForEach(TweenFamily::Property, [&](TweenData& d) { n += d.target.Live() == &target; });
    return n;
}

} // namespace Mirrowen::Engine
