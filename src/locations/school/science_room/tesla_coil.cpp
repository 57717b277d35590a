/*
 * Turns a press on the coil into a single switch-on that lasts until Reset. OnPointerHold starts
 * sound, animation and effects, then walks the characters under roomParent and hands out pictures
 * from hairs, counting them in i. Reset reads i to know how many to take back, whether a release,
 * a room change or a save brought it on.
 */
#include "locations/school/science_room/tesla_coil.hpp"

#include <algorithm>

#include "core/camera/mw_camera_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/wearables/mask.hpp"
#include "locations/school/school_sound.hpp"

namespace Mirrowen::Locations {

using Extensions::MWECharacterController;

void MWCSchoolTesla::WhenStarted() {
    animator = Get<Engine::Animator>();
    ac = SchoolSound(*this, loop, true);
    if (Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get())
        cameras->onRoomChanged.Add<&MWCSchoolTesla::MWCameraManager_Instance_onRoomChanged>(this);
}

// A mask socket with no MWEMask among its children leaves the hair showing; a mask hides it unless
// keepHairAndWig is set.
bool MWCSchoolTesla::HairShows(const MWECharacterController& character) {
    const MWECharacterController::CharacterSocketData& sockets = character.socketData;
    if (sockets.hat && sockets.hat->Count() > 0)
        return false;
    const Ref<Extensions::MWEMask> mask =
        sockets.mask ? sockets.mask->GetInChildren<Extensions::MWEMask>() : Ref<Extensions::MWEMask>();
    return !mask || mask->keepHairAndWig;
}

void MWCSchoolTesla::OnPointerHold(Ref<MWBehaviour>, Vec2) {
    // However often the hold is reported during one press, the pictures are handed out once.
    if (isOn)
        return;
    if (ac)
        ac->Play();
    i = 0;
    isOn = true;
    if (animator)
        animator->Play("teslaHighVoltage");
    ShowEffects(true);
    if (!roomParent)
        return;
    // i moves on only when a picture is given: with three dolls, the second in a hat, the first
    // and third get hairs[0] and hairs[1], and i ends at 2.
    for (const Ref<MWECharacterController>& character : roomParent->GetAllInChildren<MWECharacterController>()) {
        // More dolls than pictures: those beyond the last picture keep their hair down.
        if (i >= static_cast<int>(hairs.size()))
            break;
        if (!character->Enabled() || !HairShows(*character))
            continue;
        const Ref<Engine::SpriteRenderer>& hair = character->visualData.hairRenderer;
        const Ref<Engine::SpriteRenderer>& head = character->visualData.headRenderer;
        const Ref<Engine::SceneObject>& picture = hairs[i];
        if (!hair || !head || !picture)
            continue;
        const Vec3 at = hair->GetTransform().Position();
        picture->GetTransform().SetPosition({at.x, at.y, picture->GetTransform().Position().z});
        if (const Ref<Engine::SpriteRenderer> look = picture->Get<Engine::SpriteRenderer>()) {
            look->SetColor(hair->GetColor());
            look->SetSortingLayerId(hair->SortingLayerId());
            // One step above the doll's own hair: hair at order 5 puts the picture at 6.
            look->SetSortingOrder(hair->SortingOrder() + 1);
        }
        picture->SetActive(true);
        picture->GetTransform().SetParent(&head->GetTransform());
        ++i;
    }
}

// The sparks and the glow, its first two children, show while it is on.
void MWCSchoolTesla::ShowEffects(bool shown) {
    Engine::Transform& coil = GetTransform();
    for (int c = 0; c < std::min(2, coil.ChildCount()); ++c)
        coil.Child(c)->Owner().SetActive(shown);
}

void MWCSchoolTesla::Reset() {
    if (ac)
        ac->Stop();
    if (animator)
        animator->Play("Default");
    ShowEffects(false);
    isOn = false;
    // Pictures are given from the front of hairs, so the first i are those in use. Without a
    // hairsParent they are hidden but stay under the head.
    for (int h = 0; h < std::min(i, static_cast<int>(hairs.size())); ++h)
        if (const Ref<Engine::SceneObject>& picture = hairs[h]) {
            picture->SetActive(false);
            if (hairsParent)
                picture->GetTransform().SetParent(hairsParent.Get());
        }
    i = 0;
}

MW_COMPONENT(MWCSchoolTesla, MWInteractive, roomParent, hairs, loop, hairsParent, isOn);

} // namespace Mirrowen::Locations
