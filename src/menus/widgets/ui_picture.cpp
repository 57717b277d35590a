/*
 * Copies the component's sprite into the image on its own object at creation, and does nothing if
 * either is missing.
 */
#include "menus/widgets/ui_picture.hpp"

#include "engine/object/scene_object.hpp"
#include "engine/ui/image.hpp"

namespace Mirrowen::Menus {

MW_COMPONENT(UIPicture, Engine::Behaviour, picture);

void UIPicture::WhenCreated() {
    if (Engine::Ref<Engine::Image> image = Owner().Get<Engine::Image>(); image && picture)
        image->sprite = Engine::Ref<Engine::Object>(picture.Get());
}

} // namespace Mirrowen::Menus
