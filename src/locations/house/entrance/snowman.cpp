/*
 * Keeps one face of the list active and moves to the next when a tap is released. The start
 * applies the configured index first, so the scene need not have the right face switched on.
 */
#include "locations/house/entrance/snowman.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/characters/doll.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCHomeSnowMan::WhenStarted() {
    ActivateAt(index);
    if (auto clickable = Get<Core::MWClickableObject>())
        clickable->OnPointerUp.Add<&MWCHomeSnowMan::HandleOnPointerUp>(this);
}

void MWCHomeSnowMan::HandleOnPointerUp(Ref<MWBehaviour>, Vec2) {
    GoNext();
}

void MWCHomeSnowMan::GoNext() {
    // Wraps at the end: with three faces, 2 is followed by 0. An empty list gives 0, and
    // ActivateAt then shows nothing.
    index = index + 1 >= static_cast<int>(faces.size()) ? 0 : index + 1;
    ActivateAt(index);
}

void MWCHomeSnowMan::ActivateAt(int i) {
    for (auto& f : faces)
        if (f)
            f->SetActive(false);
    if (i >= 0 && i < static_cast<int>(faces.size()) && faces[static_cast<std::size_t>(i)])
        faces[static_cast<std::size_t>(i)]->SetActive(true);
}

MW_COMPONENT(MWCHomeSnowMan, MWBehaviour, faces, index);

} // namespace Mirrowen::Locations
