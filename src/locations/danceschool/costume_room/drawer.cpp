/*
 * Slides the drawer between two local positions, with isOpen naming the last position reached. A
 * tap holds the collider and starts the slide; SetThings, called by name on its completion, flips
 * isOpen and lets the collider go.
 */
#include "locations/danceschool/costume_room/drawer.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "locations/danceschool/dance_kit.hpp"
#include "locations/danceschool/wheel_turn.hpp"

namespace Mirrowen::Locations {

using namespace DanceSchool;

MW_REGISTER(MWCDanceSchoolDrawer, MWBehaviour) {
    using M = MWCDanceSchoolDrawer;
    type.Operation<&M::SetThings>("SetThings");
    MW_FIELDS(M, socket, open, close, openLimits, closedLimits, socketPosOpen, isOpen);
}

void MWCDanceSchoolDrawer::WhenStarted() {
    clickable->OnPointerDown.Add<&MWCDanceSchoolDrawer::Clickable_OnPointerDown>(this);
}

void MWCDanceSchoolDrawer::PlaceSocket(float y) {
    if (socket) {
        Engine::Transform& t = socket->GetTransform();
        const Vec3 p = t.LocalPosition();
        t.SetLocalPosition({p.x, y, p.z});
    }
}

void MWCDanceSchoolDrawer::Clickable_OnPointerDown() {
    deaf = Hold(Ref<Engine::Collider2D>(clickable->Get<Engine::BoxCollider2D>()));
    Vec2 target = closedLimits;
    if (isOpen) {
        PlayOnce(*this, close);
    } else {
        PlayOnce(*this, open);
        // The socket comes within reach as the opening starts, but on shutting it stays until
        // SetThings, when the drawer is closed.
        PlaceSocket(socketPosOpen);
        target = openLimits;
    }
    slide = SlideLocal(Owner(), Engine::Axes::XY, {target.x, target.y, 0}, SlideTime).OnComplete(Owner(), "SetThings");
}

void MWCDanceSchoolDrawer::SetThings() {
    // During a slide isOpen still holds the old state, so after the flip a false value means the
    // drawer has just shut.
    isOpen = !isOpen;
    if (!isOpen)
        PlaceSocket(OutOfReach);
    deaf.Release();
}

// A slide that a save comes upon ends at once where it was going.
void MWCDanceSchoolDrawer::WhenSaving() {
    // The slide is completed rather than stopped, because the change of isOpen, the socket's place
    // and the release of the tap all hang on its completion.
    if (slide.IsActive())
        slide.Complete();
}

} // namespace Mirrowen::Locations
