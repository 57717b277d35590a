/*
 * Shows an outline while listed bears are held. Each bear's press and release events feed
 * pointerDownCount; the first press picks the sprite through GetDummySprite and shows the outline,
 * and the last release hides it. Start and load both run Initialise.
 */
#include "locations/mall/shared/bear_outline.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

void MWCMallDummy::Initialise() {
    SetActiveDummy(false, nullptr);
    AddListeners();
}

void MWCMallDummy::AddListeners() {
    // Initialise can run more than once; without this a bear would be hooked twice and each press
    // counted twice.
    RemoveListeners();
    for (const BearsAndPreviews& entry : bearsAndPreviews)
        if (Ref<MWDraggableObject> bear = entry.bear.GetTarget<MWDraggableObject>()) {
            bear->OnPointerDown.Add<&MWCMallDummy::Draggable_OnPointerDown>(this);
            bear->OnPointerUp.Add<&MWCMallDummy::Draggable_OnPointerUp>(this);
        }
}

void MWCMallDummy::RemoveListeners() {
    for (const BearsAndPreviews& entry : bearsAndPreviews)
        if (Ref<MWDraggableObject> bear = entry.bear.GetTarget<MWDraggableObject>()) {
            bear->OnPointerDown.Remove<&MWCMallDummy::Draggable_OnPointerDown>(this);
            bear->OnPointerUp.Remove<&MWCMallDummy::Draggable_OnPointerUp>(this);
        }
}

Ref<Engine::Sprite> MWCMallDummy::GetDummySprite(const Ref<MWBehaviour>& bear) const {
    Ref<Engine::Sprite> found;
    // Entries whose bear cannot be found are skipped. If a bear is listed twice, the later entry's
    // sprite is used.
    for (const BearsAndPreviews& entry : bearsAndPreviews)
        if (Ref<MWDraggableObject> listed = entry.bear.GetTarget<MWDraggableObject>(); listed && listed == bear)
            found = entry.previewSprite;
    return found;
}

void MWCMallDummy::Draggable_OnPointerDown(Ref<MWBehaviour> sender) {
    // Only the step from 0 to 1 shows the outline, so a second bear pressed meanwhile does not
    // change the picture.
    if (++pointerDownCount == 1)
        SetActiveDummy(true, GetDummySprite(sender));
}

void MWCMallDummy::Draggable_OnPointerUp() {
    // Compares the count before it drops: with two bears held, the first release goes from 2 to 1
    // and keeps the outline, the second from 1 to 0 and hides it.
    if (pointerDownCount-- == 1)
        SetActiveDummy(false, nullptr);
}

void MWCMallDummy::SetActiveDummy(bool value, Ref<Engine::Sprite> sprite) {
    if (!dummy)
        return;
    // Without a sprite the outline keeps its last picture. The search takes in hidden objects, as
    // the outline is usually still hidden here.
    if (sprite)
        if (Ref<Engine::SpriteRenderer> picture = dummy->GetInChildren<Engine::SpriteRenderer>(true))
            picture->SetSprite(sprite);
    dummy->SetActive(value);
}

Ref<Engine::Sprite> MWCMallDummy::GetObjectMainSprite(const Ref<Engine::SceneObject>& item) {
    // Any link of this chain may be missing; the result is then null.
    Ref<MWDraggableObject> draggable = item ? item->Get<MWDraggableObject>() : nullptr;
    Ref<Core::MWSprites> sprites = draggable ? draggable->Sprites() : nullptr;
    Ref<Engine::SpriteRenderer> main = sprites ? sprites->MainSprite() : nullptr;
    return main ? main->GetSprite() : nullptr;
}

MW_STRUCT(MWCMallDummy::BearsAndPreviews, bear, previewSprite);
MW_COMPONENT(MWCMallDummy, MWBehaviour, dummy, bearsAndPreviews);

} // namespace Mirrowen::Locations
