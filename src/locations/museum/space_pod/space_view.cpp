/*
 * Treats the children of its own transform as the skies and moves curr through them, switching the
 * old one off and the new one on.
 */
#include "locations/museum/space_pod/space_view.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Locations {

void MWCMuseumChangeSpaceBackground::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    Engine::Transform& views = GetTransform();
    const int count = views.ChildCount();
    if (count == 0)
        return;
    if (curr >= 0 && curr < count)
        views.Child(curr)->Owner().SetActive(false);
    // With four children, 3 goes to 0, and so does a stray -2 or 9.
    curr = curr + 1 >= count || curr < 0 ? 0 : curr + 1;
    views.Child(curr)->Owner().SetActive(true);
}

MW_COMPONENT(MWCMuseumChangeSpaceBackground, MWInteractive, curr);

} // namespace Mirrowen::Locations
