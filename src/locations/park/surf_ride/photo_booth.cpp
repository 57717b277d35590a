/*
 * Carries a picture from the capture to the booth's screen and from there onto a spawned item.
 * Capture puts the sprite on the screen, a press on the trigger asks the spawner for an item, and
 * the spawner's event gives that item the sprite and clears the screen. The booth keeps the
 * picture nowhere but in the screen's renderer, so each capture has to be printed before the next
 * one replaces it.
 */
#include "locations/park/surf_ride/photo_booth.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

Ref<Core::MWClickSpawner> MWCBrisko1SurfUpPhotoBooth::spawner() const {
    return rSpawner.GetTarget<Core::MWClickSpawner>();
}

void MWCBrisko1SurfUpPhotoBooth::SetScreen(Ref<Engine::Sprite> sprite) {
    if (screen)
        screen->SetSprite(sprite);
}

Ref<Engine::Sprite> MWCBrisko1SurfUpPhotoBooth::ScreenSprite() const {
    return screen ? screen->GetSprite() : Ref<Engine::Sprite>();
}

void MWCBrisko1SurfUpPhotoBooth::SetListeners(bool value) {
    if (trigger)
        trigger->OnPointerDown.Remove<&MWCBrisko1SurfUpPhotoBooth::Print>(this);
    // `listened` is the spawner subscribed to last time. The reference may lead to another one by
    // now, so the old subscription is removed through this and not through spawner().
    if (listened)
        listened->OnDraggableSpawned.Remove<&MWCBrisko1SurfUpPhotoBooth::Spawner_OnDraggableSpawned>(this);
    listened = {};
    if (!value)
        return;
    if (trigger)
        trigger->OnPointerDown.Add<&MWCBrisko1SurfUpPhotoBooth::Print>(this);
    // Assigns and tests at once: with no spawner `listened` stays empty, and the next call has
    // nothing to unhook.
    if ((listened = spawner()))
        listened->OnDraggableSpawned.Add<&MWCBrisko1SurfUpPhotoBooth::Spawner_OnDraggableSpawned>(this);
}

void MWCBrisko1SurfUpPhotoBooth::WhenStarted() {
    SetListeners(true);
}

// A load may have made the spawner anew.
void MWCBrisko1SurfUpPhotoBooth::WhenLoaded() {
    // A load before start does nothing here, as WhenStarted will subscribe anyway.
    if (HasStarted())
        SetListeners(true);
}

void MWCBrisko1SurfUpPhotoBooth::Print() {
    const Ref<Engine::Sprite> picture = ScreenSprite();
    // A sprite with "transparent" in its name counts as an empty screen, so a press then prints
    // nothing. The match is case-sensitive.
    if (!picture || picture->Name().find("transparent") != std::string::npos)
        return;
    if (Ref<Core::MWClickSpawner> s = spawner())
        s->GenerateNewItem();
}

void MWCBrisko1SurfUpPhotoBooth::Spawner_OnDraggableSpawned(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (draggable && screen)
        if (Ref<MWSprites> sprites = draggable->Sprites())
            if (Ref<Engine::SpriteRenderer> main = sprites->MainSprite())
                main->SetSprite(screen->GetSprite());
    // Cleared only after the sprite was handed over. Further presses find no picture and print
    // nothing until the next capture.
    SetScreen({});
}

void MWCBrisko1SurfUpCapture::Capture() {
    const Ref<Engine::Sprite> picture =
        CaptureInSizeOf(prefab.Get(), widthMultiplier, heightMultiplier, static_cast<float>(quality));
    // A failed capture leaves the picture already on the screen in place.
    if (!picture)
        return;
    if (Ref<MWCBrisko1SurfUpPhotoBooth> booth = photoBooth.GetTarget<MWCBrisko1SurfUpPhotoBooth>())
        booth->SetScreen(picture);
}

MW_COMPONENT(MWCBrisko1SurfUpPhotoBooth, MWBehaviour, screen, trigger, rSpawner);

MW_REGISTER(MWCBrisko1SurfUpCapture, Extensions::MWCMallPhoto) {
    MW_FIELDS(MWCBrisko1SurfUpCapture, photoBooth, prefab, widthMultiplier, heightMultiplier, quality);
    // The cast picks the overload of Capture that takes no arguments.
    type.Operation<static_cast<void (MWCBrisko1SurfUpCapture::*)()>(&MWCBrisko1SurfUpCapture::Capture)>("Capture");
}

} // namespace Mirrowen::Locations
