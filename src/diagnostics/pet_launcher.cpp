/*
 * Builds a photographed button for each pet found at creation, then drops the pet whose button is
 * pressed. The pets are sorted first, and buttons are added in the same order, so the two lists
 * match index by index. Pets that appear later get no button, because the list is gathered only in
 * WhenCreated.
 */
#include "diagnostics/pet_launcher.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "extensions/music_and_media/photographer.hpp"
#include "extensions/pets/pet.hpp"

namespace Mirrowen::Diagnostics {

// The field is registered by hand because its outside name, "template", is a reserved word in C++
// and cannot name the member.
MW_REGISTER(AutoTest_Pets, Engine::Behaviour) {
    type.Field<&AutoTest_Pets::template_>("template");
    MW_FIELDS(AutoTest_Pets, parent);
}

float PictureScaleOf(Extensions::PetBodyType type) {
    switch (type) {
    case Extensions::PetBodyType::Dog:
        return 1.1f;
    case Extensions::PetBodyType::Cat:
        return 1.2f;
    case Extensions::PetBodyType::Bird:
        return 1.7f;
    default:
        return 1;
    }
}

void AutoTest_Pets::WhenCreated() {
    buttons.clear();
    pets = Core::MWUtilities::FindAllComponentsOfType<Extensions::MWEPetController>();
    // A stable sort keeps pets of the same body type in the order they were found.
    std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) { return a->bodyType < b->bodyType; });
    if (!template_)
        return;
    for (const Ref<Extensions::MWEPetController>& pet : pets) {
        Engine::SceneObject* made = Engine::SceneObject::Instantiate(template_->Owner(), parent.Get());
        // The copy is switched on explicitly, so the template itself may stay hidden in the scene.
        made->SetActive(true);
        made->SetName(pet->Owner().Name());
        made->GetTransform().SetLocalScale({1, 1, 1});
        Ref<Engine::Button> button = made->Get<Engine::Button>();
        if (button)
            button->OnClick.Add(this, [pet] {
                // The pet may be gone by the time of the press, so the reference is tested then
                // and not only when the button is made.
                if (pet)
                    Launch(*pet.Get());
            });
        if (Ref<Engine::Text> name = made->GetInChildren<Engine::Text>(true))
            name->text = pet->Owner().Name();
        Photograph(*pet, *made);
        // Added even when the copy has no button component, to keep the indexes in step with the
        // pets.
        buttons.push_back(button);
    }
}

// The pet is photographed where it stands, switched on and out of its parent for the moment, and put back after.
void AutoTest_Pets::Photograph(Extensions::MWEPetController& pet, Engine::SceneObject& button) {
    const auto& children = button.GetTransform().Children();
    if (children.empty())
        return;
    Ref<Engine::Image> image = children.front()->Owner().Get<Engine::Image>();
    if (!image)
        return;
    Engine::SceneObject& object = pet.Owner();
    // The pet's own flag and parent are noted before either is changed, since both are restored
    // after the shot.
    const bool wasActive = object.ActiveSelf();
    Engine::Transform* wasParent = object.GetTransform().Parent();
    object.SetActive(true);
    object.GetTransform().SetParent(nullptr);
    Engine::Texture* picture = Extensions::MWEPhotograf::TakePhotograf(200, 200, object, true, 4, 0, 0);
    object.GetTransform().SetParent(wasParent);
    object.SetActive(wasActive);
    // Without a picture the image keeps the template's sprite, but is still scaled below.
    if (picture)
        image->sprite = Ref<Engine::Object>(Engine::Sprite::Create(
            Ref<Engine::Texture>(picture),
            {0, 0, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())}, {0.5f, 1}));
    const float scale = PictureScaleOf(pet.bodyType);
    image->GetTransform().SetLocalScale({scale, scale, scale});
}

void AutoTest_Pets::WhenEnabled() {
    waiting.Restart(this, OneFrame());
}

Routine AutoTest_Pets::OneFrame() {
    co_await NextFrame();
}

void AutoTest_Pets::Launch(Extensions::MWEPetController& pet) {
    Ref<Core::MWDraggableObject> draggable = pet.DraggableObject();
    if (!draggable)
        return;
    Engine::SceneObject& object = draggable->Owner();
    object.SetActive(true);
    object.GetTransform().SetParent(nullptr);
    if (Ref<Core::MWSocket> socket = draggable->CurrentSocketParent())
        socket->Discard(*draggable);
    // Read after the pet has left its parent and socket, because its depth is kept. With the
    // camera at (3, 1, -10) and the pet at z 2, the drop starts at (3, 1, 2); without a main
    // camera it starts where the pet is.
    Vec3 at = object.GetTransform().Position();
    if (Ref<Engine::Camera> camera = Engine::Camera::Main()) {
        const Vec3 middle = camera->GetTransform().Position();
        at = {middle.x, middle.y, at.z};
    }
    object.GetTransform().SetPosition(at);
    // Comes last, so that the fall begins from the new position.
    draggable->BeginDrop();
}

} // namespace Mirrowen::Diagnostics
