/*
 * Subscribes to the socket once the ruler reference resolves, then answers each child put in or
 * taken out with a one-second slide of the ruler. Both handlers stop whatever slide is running
 * before they start their own, so two slides never pull the ruler at once. The resting height read
 * in SetUp is the floor of the travel, the height to return to, and what is restored on
 * destruction.
 */
#include "locations/preschool/washroom/measurer.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/clock.hpp"

namespace Mirrowen::Locations {

namespace {

// The top of a child's outline: its polygon when it has one, else the tallest of its own colliders (a doll's
// outline is the box around its whole figure).
float OutlineTop(const MWDraggableObject& child) {
    if (const Ref<Engine::PolygonCollider2D> outline = child.Get<Engine::PolygonCollider2D>())
        return outline->GetBounds().Max().y;
    // Starting from the child's own position gives a usable height even when she has no colliders.
    float top = child.GetTransform().Position().y;
    for (const Ref<Engine::Collider2D>& c : child.Owner().GetAll<Engine::Collider2D>())
        top = std::max(top, c->GetBounds().Max().y);
    return top;
}

} // namespace

Routine MWCPreschoolMeasurer::SetUp() {
    while (!rRuler.IsAssigned())
        co_await NextFrame();
    ruler = rRuler.GetTarget<Engine::Transform>();
    if (!ruler)
        co_return;
    // Nothing waits from here on, so the StopAllRoutines in the handlers cannot cut the setup
    // short.
    socket->OnReceivedObject.Add<&MWCPreschoolMeasurer::HandleOnRecieved>(this);
    socket->OnRemovedObject.Add<&MWCPreschoolMeasurer::HandleOnRemoved>(this);
    rulerOriginalHeight = ruler->Position().y;
    maxHeight = rulerOriginalHeight + Reach;
    ready = true;
}

void MWCPreschoolMeasurer::HandleOnRecieved(Ref<MWDraggableObject> draggable) {
    const float top = OutlineTop(*draggable);
    StopAllRoutines();
    // With the rest at 1 the scale ends at 2.88: a top of 3.5 stops the ruler at 2.88, and one of
    // 0.4 leaves it at 1.
    StartRoutine(*this, SlideRuler(std::clamp(top, rulerOriginalHeight, maxHeight), true));
}

void MWCPreschoolMeasurer::HandleOnRemoved() {
    StopAllRoutines();
    StartRoutine(*this, SlideRuler(rulerOriginalHeight, false));
}

Routine MWCPreschoolMeasurer::SlideRuler(float targetHeight, bool isIn) {
    PlayOnce(*this, isIn ? inSocketSound : outSocketSound);
    const double end = Engine::Now().time + 1;
    while (Engine::Now().time < end) {
        const float t = std::clamp(static_cast<float>(Engine::Now().time - end + 1), 0.f, 1.f);
        const Vec3 at = ruler->Position();
        // t is applied to the distance still left, not to the whole way: at t = 0.5 the ruler
        // covers half of what remains in that one frame. Reading the position afresh lets a new
        // slide take over wherever the last one stopped.
        ruler->SetPosition({at.x, at.y + (targetHeight - at.y) * t, at.z});
        co_await NextFrame();
    }
}

void MWCPreschoolMeasurer::WhenDestroyed() {
    StopAllRoutines();
    // Until setup is done the resting height is still 0, and restoring it would misplace the
    // ruler.
    if (ready && ruler) {
        const Vec3 at = ruler->Position();
        ruler->SetPosition({at.x, rulerOriginalHeight, at.z});
    }
}

MW_COMPONENT(MWCPreschoolMeasurer, MWBehaviour, inSocketSound, outSocketSound, rRuler);

} // namespace Mirrowen::Locations
