/*
 * Waits for a tag to be unlocked, then sets its object above the floor of the current room and
 * lets it fall. WhenStarted fills in missing references and subscribes TagChanged, which does the
 * rest in one pass. The order there matters, because the puff copies the parent and position that
 * earlier steps have set.
 */
#include "features/album/pass/pass_item_arrival.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "core/objects/bottom_menu_hooks.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"

namespace Mirrowen::Features {

MW_COMPONENT(QuillpassUnlockedItemBehaviour, MWBehaviour, objectTag, mainCamera, particleTemplate, draggable,
             unlockSound);

void QuillpassUnlockedItemBehaviour::WhenStarted() {
    if (!draggable)
        draggable = Get<MWDraggableObject>();
    if (!mainCamera)
        mainCamera = Engine::Camera::Main();
    if (Ref<ObjectUniqueTag> tag = ObjectUniqueTag::Live(objectTag))
        tag->OnUnlockedStatusChanged.Add<&QuillpassUnlockedItemBehaviour::TagChanged>(this);
}

// The first floor of the room in view: an edge thick enough to stand on.
Ref<Engine::EdgeCollider2D> QuillpassUnlockedItemBehaviour::Floor() const {
    // Without a camera manager, a current room or an edge of radius above 1, the result is empty,
    // which TagChanged takes as no place to land.
    Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    Core::RoomInformations* room = cameras ? cameras->CurrentRoom() : nullptr;
    if (!room || !room->room)
        return {};
    for (const Ref<Engine::EdgeCollider2D>& edge : room->room->Owner().GetAllInChildren<Engine::EdgeCollider2D>(true))
        if (edge->EdgeRadius() > 1)
            return edge;
    return {};
}

void QuillpassUnlockedItemBehaviour::TagChanged(bool unlocked) {
    if (!unlocked)
        return;
    PlayOnce(*this, unlockSound, {.at = this});
    Ref<Engine::EdgeCollider2D> floor = Floor();
    // A missing camera ends the arrival here too, with the sound already started.
    if (!floor || !mainCamera)
        return;
    const Vec3 middle =
        mainCamera->ScreenToWorldPoint({static_cast<float>(mainCamera->PixelWidth() / 2),
                                        static_cast<float>(mainCamera->PixelHeight() / 2), mainCamera->farClipPlane});
    Engine::Transform& t = GetTransform();
    // The radius lifts the item from the edge's line to its surface: a floor at y -4 with radius
    // 1.5 gives -4 + 1.5 + 0.3 = -2.2. Only x comes from the screen's middle.
    t.SetPosition({middle.x, floor->GetTransform().Position().y + floor->EdgeRadius() + aboveTheFloor, 0});
    if (Core::IBottomMenu* shelf = Core::IBottomMenu::Instance())
        shelf->RemoveIfInMenu("HIDDEN", Owner());
    if (Ref<Engine::Rigidbody2D> body = Get<Engine::Rigidbody2D>())
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    t.SetParent(&floor->GetTransform(), true);
    if (particleTemplate) {
        Engine::SceneObject* puff = Engine::SceneObject::Instantiate(*particleTemplate, t.Parent());
        puff->GetTransform().SetPosition(t.Position());
        puff->SetActive(true);
    }
    if (draggable)
        draggable->BeginDrop();
}

} // namespace Mirrowen::Features
