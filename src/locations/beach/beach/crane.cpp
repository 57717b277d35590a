/*
 * Carries a cage between two parents, beach and underwater, in two chained tweens each way. A
 * press on the lever plays its animation; reaching that animation's end starts the way down, and
 * reaching its start the way up. Each half of the ride is a Leg, which drags a cable along and
 * then either calls the next step or frees the lever. isSubmerged names the goal and is set as a
 * ride begins, so ResetCrane can finish a ride from any point.
 */
#include "locations/beach/beach/crane.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

using Engine::Tween;

void MWCBeachCrane::WhenStarted() {
    startUp.Restart(this, StartUp());
}

// Waits a frame at a time for each of its references that a load has not bound yet.
Routine MWCBeachCrane::StartUp() {
    while (!(beachLine = rBeachLine.GetTarget<Engine::LineRenderer>()))
        co_await NextFrame();
    while (!(underwaterLine = rUnderwaterLine.GetTarget<Engine::LineRenderer>()))
        co_await NextFrame();
    while (!(leverClickable = rLeverClickable.GetTarget<MWClickableObject>()))
        co_await NextFrame();
    leverClickable->OnPointerDown.Add<&MWCBeachCrane::HandleLeverOnPointerDown>(this);
    leverAnimation = Owner().GetInChildren<Extensions::MWEObjectAnimation>(true);
    if (leverAnimation) {
        leverAnimation->onEndAnimReached.Add<&MWCBeachCrane::HandleOnEndAnimationReached>(this);
        leverAnimation->onStartAnimReached.Add<&MWCBeachCrane::HandleOnStartAnimReached>(this);
    }
    // Set last, so that a save during the waiting leaves the crane as it stands.
    ready = true;
}

// Only a crane that stands is called before a save: one destroyed with its room hears neither the lever nor the save.
void MWCBeachCrane::WhenSaving() {
    if (ready)
        ResetCrane();
}

void MWCBeachCrane::HandleLeverOnPointerDown() {
    if (leverAnimation)
        leverAnimation->PlayTheAnimation();
}

void MWCBeachCrane::MoveCraneTo(Engine::Transform& parent, float yOffset) {
    // The world position is not kept across the change of parent; the local position set next
    // places the cage.
    GetTransform().SetParent(&parent, false);
    GetTransform().SetLocalPosition({0, yOffset, 1});
}

void MWCBeachCrane::EnableLever(bool state) {
    if (leverClickable)
        if (Ref<Engine::Collider2D> collider = leverClickable->Get<Engine::Collider2D>())
            collider->SetEnabled(state);
}

// Point 1 is the cable's lower end, so a line with fewer than two points is left alone. A cage at
// local y -1.7 puts that end at -2.
void MWCBeachCrane::UpdateLine(const Ref<Engine::LineRenderer>& line) {
    if (!line || line->PositionCount() < 2)
        return;
    const Vec3 at = GetTransform().LocalPosition();
    line->SetPosition(1, {at.x, at.y - CABLE_BELOW, at.z});
}

void MWCBeachCrane::Leg(float by, float seconds, Ref<Engine::LineRenderer> line, bool freezeLever,
                        void (MWCBeachCrane::*then)()) {
    // Measured from where the cage is now, so a change of parent has to come first. With the
    // default depths, y goes down from 0 to -1.7, restarts at 0 under the new parent and ends at
    // -7.3; coming up it goes from -7.3 to 0, restarts at -1.7 and ends at 0.
    const float to = GetTransform().LocalPosition().y + by;
    Tween move = Tween::Move(Owner(), {0, to, 0}, seconds).Local().Axes(Engine::Axes::Y).Ease(Engine::Ease::Linear);
    if (freezeLever)
        move.OnStart([this] { EnableLever(false); });
    move.OnUpdate([this, line] { UpdateLine(line); });
    move.OnComplete([this, then] {
        // A leg with a next step keeps the lever frozen; the last one frees it.
        if (then)
            (this->*then)();
        else
            EnableLever(true);
    });
}

void MWCBeachCrane::SubmergeBeach() {
    isSubmerged = true;
    Leg(-surfaceDepth, BEACH_LEG_TIME, beachLine, true, &MWCBeachCrane::SubmergeUnderwater);
}

void MWCBeachCrane::SubmergeUnderwater() {
    if (Engine::SceneObject* under = underwaterParent)
        MoveCraneTo(under->GetTransform(), 0);
    Leg(-underwaterDepth, UNDERWATER_LEG_TIME, underwaterLine, false, nullptr);
}

void MWCBeachCrane::SurfaceUnderwater() {
    isSubmerged = false;
    Leg(underwaterDepth, UNDERWATER_LEG_TIME, underwaterLine, true, &MWCBeachCrane::SurfaceBeach);
}

void MWCBeachCrane::SurfaceBeach() {
    if (Engine::SceneObject* beach = beachParent)
        MoveCraneTo(beach->GetTransform(), -surfaceDepth);
    Leg(surfaceDepth, BEACH_LEG_TIME, beachLine, false, nullptr);
}

void MWCBeachCrane::ResetCrane() {
    // Stopped before the cage is placed, or the running leg would go on moving it.
    Tween::Stop(Owner());
    Engine::SceneObject* parent = isSubmerged ? static_cast<Engine::SceneObject*>(underwaterParent)
                                              : static_cast<Engine::SceneObject*>(beachParent);
    if (parent)
        MoveCraneTo(parent->GetTransform(), isSubmerged ? -underwaterDepth : 0);
    UpdateLine(beachLine);
    UpdateLine(underwaterLine);
    EnableLever(true);
}

MW_COMPONENT(MWCBeachCrane, MWBehaviour, beachParent, underwaterParent, rBeachLine, rUnderwaterLine, rLeverClickable,
             surfaceDepth, underwaterDepth, isSubmerged);

} // namespace Mirrowen::Locations
