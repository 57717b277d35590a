/*
 * Switches the box colliders of shelf places on and off with a door. MWCBakeryShelves keeps the
 * state itself in isOpen and flips it at a press, while MWCBakeryDisableSocketObjectAnim keeps
 * none and passes on what the door's animation reports.
 */
#include "locations/bakery/owners_room/shelves.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/animation/frame_animation.hpp"

namespace Mirrowen::Locations {

void MWCBakeryShelves::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    isOpen = !isOpen;
    // Empty entries and sockets without a box collider are skipped; the others still follow
    // isOpen.
    for (const Ref<MWSocket>& socket : socketList)
        if (Ref<Engine::BoxCollider2D> box = socket ? socket->Get<Engine::BoxCollider2D>() : nullptr)
            box->SetEnabled(isOpen);
}

void MWCBakeryDisableSocketObjectAnim::WhenStarted() {
    Engine::SceneObject* o = door;
    // Without a door, or with one that has no click animation, nothing is subscribed and the
    // colliders stay as they were.
    if (Ref<Extensions::MWEClickObjectAnimation> anim = o ? o->Get<Extensions::MWEClickObjectAnimation>() : nullptr) {
        anim->onStartAnimReached.Add<&MWCBakeryDisableSocketObjectAnim::Shut>(this);
        anim->onEndAnimReached.Add<&MWCBakeryDisableSocketObjectAnim::Opened>(this);
    }
}

void MWCBakeryDisableSocketObjectAnim::Places(bool on) {
    for (const Ref<Engine::BoxCollider2D>& box : socketsBxcl)
        if (box)
            box->SetEnabled(on);
}

MW_COMPONENT(MWCBakeryShelves, MWInteractive, socketList, isOpen);
MW_COMPONENT(MWCBakeryDisableSocketObjectAnim, MWBehaviour, door, socketsBxcl);

} // namespace Mirrowen::Locations
