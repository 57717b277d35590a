/*
 * Plays a bounce on a tap: the tap takes a hold on the collider and starts DoScale, whose last
 * step releases the hold.
 */
#include "locations/school/yard/logo.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {

void ScaleTo(Engine::Transform& logo, float s, float seconds) {
    Engine::Tween::Scale(logo, {s, s, 1}, seconds).Local().Axes(Engine::Axes::XY).Ease(Engine::Ease::Linear);
}

} // namespace

void MWCSchoolLogoAnim::WhenStarted() {
    boxCollider = Get<Engine::BoxCollider2D>();
}

void MWCSchoolLogoAnim::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (deaf.Holding())
        return;
    if (boxCollider)
        deaf = Hold(Ref<Engine::Collider2D>(boxCollider));
    bounce.Restart(this, DoScale());
}

Routine MWCSchoolLogoAnim::DoScale() {
    Engine::Transform& logo = GetTransform();
    ScaleTo(logo, 1.2f, kolvanTime);
    co_await Seconds(kolvanTime);
    // Going from 1.2 to 0.8 is twice the distance of the outer steps, so it gets twice the time.
    // At 0.15 the whole bounce lasts 0.15 + 0.3 + 0.15 = 0.6 seconds.
    ScaleTo(logo, 0.8f, 2 * kolvanTime);
    co_await Seconds(2 * kolvanTime);
    ScaleTo(logo, 1, kolvanTime);
    co_await Seconds(kolvanTime);
    deaf.Release();
}

void MWCSchoolLogoAnim::WhenDestroyed() {
    // The routine stops first, so that it can't start another tween, and the scale is reset after
    // both have ended.
    bounce.Stop();
    Engine::Tween::Stop(Owner());
    GetTransform().SetLocalScale({1, 1, 1});
    deaf.Release();
}

MW_COMPONENT(MWCSchoolLogoAnim, MWInteractive, kolvanTime);

} // namespace Mirrowen::Locations
