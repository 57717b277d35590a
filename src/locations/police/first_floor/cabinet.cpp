/*
 * Works the cabinet's doors from their animations. Start subscribes to both end points of every
 * door found under the cabinet; each handler plays its sound and hands the door that sent the
 * event to Door. Door then brings the shelf, the door's tap area and the things on the shelf into
 * line with it. Nothing here changes while a door is still moving, only once an end is reached.
 */
#include "locations/police/first_floor/cabinet.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCPoliceCabinet::WhenStarted() {
    Engine::StartRoutine(*this, Start());
}

Routine MWCPoliceCabinet::Start() {
    const Core::BorrowOptions own{.keep = true, .at = this};
    ac = BorrowSound(*this, openSound, own);
    ac2 = BorrowSound(*this, closeSound, own);
    for (const Ref<Extensions::MWEClickObjectAnimation>& door :
         Owner().GetAllInChildren<Extensions::MWEClickObjectAnimation>()) {
        door->onStartAnimReached.Add<&MWCPoliceCabinet::Anim_onStartAnimReached>(this);
        door->onEndAnimReached.Add<&MWCPoliceCabinet::Anim_onEndAnimReached>(this);
    }
    co_await NextFrame();
}

void MWCPoliceCabinet::Anim_onEndAnimReached(Ref<MWBehaviour> sender) {
    if (ac)
        ac->Play();
    Door(*sender, true);
}

// The start of the animation is the shut door, so the closing sound is heard when the door has
// shut, not when it begins to move.
void MWCPoliceCabinet::Anim_onStartAnimReached(Ref<MWBehaviour> sender) {
    if (ac2)
        ac2->Play();
    Door(*sender, false);
}

void MWCPoliceCabinet::Door(MWBehaviour& door, bool open) {
    Ref<MWSocket> shelf = door.GetInChildren<MWSocket>();
    if (shelf)
        if (Ref<Engine::BoxCollider2D> box = shelf->Get<Engine::BoxCollider2D>())
            box->SetEnabled(open);
    // The tap box is moved, not switched off, so the door can be tapped again in either state.
    if (Ref<Engine::BoxCollider2D> area = door.Get<Engine::BoxCollider2D>())
        area->SetOffset(open ? OpenTapArea : ShutTapArea);
    if (!shelf || !shelf->Owner().GetInChildren<MWDraggableObject>(true))
        return;
    for (const Ref<MWDraggableObject>& thing : shelf->Owner().GetAllInChildren<MWDraggableObject>(true)) {
        for (const Ref<Engine::Collider2D>& c : thing->Owner().GetAllInChildren<Engine::Collider2D>(true))
            c->SetEnabled(open);
        if (Ref<MWSprites> sprites = thing->Sprites())
            sprites->SetActive(open);
    }
}

MW_COMPONENT(MWCPoliceCabinet, MWBehaviour, openSound, closeSound);

} // namespace Mirrowen::Locations
