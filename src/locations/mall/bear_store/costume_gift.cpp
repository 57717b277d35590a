/*
 * When the gift on the same object is unlocked, the costume it shows is unlocked in the machine,
 * and the object then plays a short show and destroys itself. GiftUnlocked runs the whole
 * sequence: match the picture, move to `parent`, show the room and the burst, blink, then schedule
 * the end. The flag isDestroyed marks an object whose show has begun, and both WhenCreated and
 * BeforeSave use it to remove such an object at once.
 */
#include "locations/mall/bear_store/costume_gift.hpp"

#include "core/camera/mw_camera_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "features/rewards/hidden_gift.hpp"
#include "locations/mall/bear_store/costume_machine.hpp"

namespace Mirrowen::Locations {

void MWCMallGiftCostume::WhenCreated() {
    if (Ref<Features::MWGiftItem> gift = Get<Features::MWGiftItem>())
        gift->GiftUnlocked.Add<&MWCMallGiftCostume::GiftUnlocked>(this);
    // Does nothing for a fresh gift. isDestroyed is a registered field, so an object that comes
    // back with it set is removed here.
    DestroyThis();
}

void MWCMallGiftCostume::GiftUnlocked(Ref<Features::MWGiftItem> gift, bool userInitiated) {
    // The picture is read before the vibrate image is copied in below, so that copy cannot be
    // mistaken for the costume.
    Ref<Engine::Sprite> picture;
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
        if (r->Owner().ActiveInHierarchy()) {
            picture = r->GetSprite();
            break;
        }
    if (machine && picture)
        for (Costume& costume : machine->costumes)
            if (costume.costumeSprite && costume.costumeSprite == picture)
                costume.Unlock();
    if (parent) {
        // Takes x and y from the parent but keeps its own z. This comes before the burst, which
        // starts from the position set here.
        const Vec3 to = parent->Position();
        const Vec3 at = GetTransform().Position();
        GetTransform().SetPosition({to.x, to.y, at.z});
    }
    if (gift) {
        // The camera moves and the burst plays just for an unlock made by the user; the costume is
        // unlocked either way.
        if (userInitiated) {
            Core::MWGeneralGameManager* general = Core::MWGeneralGameManager::Instance.Get();
            Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
            if (general && cameras)
                if (const Core::RoomInformations* shown = general->ReturnReferencedRoom(&room))
                    cameras->GoToRoom(shown, location, 0);
            PlayParticleSystem(*gift);
        }
        // The show runs once per object, so the listener is taken off after the first unlock.
        gift->GiftUnlocked.Remove<&MWCMallGiftCostume::GiftUnlocked>(this);
    }
    // Without the blinking the object is destroyed with no delay.
    float delay = 0;
    if (vibrate) {
        if (Engine::SceneObject* picked = image; picked && vibrateImage) {
            Engine::SceneObject* copy = Engine::SceneObject::Instantiate(*picked, &GetTransform());
            copy->GetTransform().SetLocalPosition({vibrateImageLocalPosition.x, vibrateImageLocalPosition.y, 0});
            // A sparkle of the moment: never written into a save beside the picture it copies.
            copy->SetHideFlags(Engine::HideFlags::DontSave);
            copy->SetActive(true);
        }
        // Collected after the copy has been added as an active child, so the copy's sprites blink
        // along with the costume's own.
        std::vector<Ref<Engine::Renderer>> renderers;
        for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(false))
            if (r->Owner().ActiveInHierarchy())
                renderers.emplace_back(r);
        // The renderers are showing now, so the first switch is to off.
        StartVibrate(std::move(renderers), false);
        delay = BlinkFor;
    }
    StartDestroyThis(delay);
}

void MWCMallGiftCostume::PlayParticleSystem(Features::MWGiftItem& gift) {
    if (!gift.particleSystemPrefab)
        return;
    const Vec3 at = GetTransform().Position();
    // Created without this object as its parent, so the burst can outlast the costume, which may
    // be destroyed right after.
    Engine::SceneObject* burst = Engine::SceneObject::Instantiate(*gift.particleSystemPrefab);
    burst->GetTransform().SetPosition({at.x, at.y, 0});
    burst->GetTransform().SetEulerAngles({0, 0, 0});
    burst->SetHideFlags(Engine::HideFlags::DontSave);
    burst->SetActive(true);
    for (const Ref<Engine::Renderer>& r : burst->GetAllInChildren<Engine::Renderer>(true)) {
        r->SetSortingLayerName("S_DRAGGABLE");
        // 32767 is the largest signed 16-bit value and puts the burst at the front of its layer.
        r->SetSortingOrder(32767);
    }
    if (Ref<Engine::ParticleSystem> system = burst->GetInChildren<Engine::ParticleSystem>(true)) {
        system->Play();
        // A particle may be born at the very end of the emission, so the longest lifetime is
        // added: a duration of 1 s and a lifetime of up to 0.5 s give 1.5 s.
        Engine::Destroy(*burst, system->duration + system->startLifetime.max);
    } else {
        Engine::Destroy(*burst);
    }
}

void MWCMallGiftCostume::StartVibrate(std::vector<Ref<Engine::Renderer>> renderers, bool value) {
    blinking.Restart(this, Vibrate(std::move(renderers), value));
}

// Off and on every half second for as long as the costume is here.
Routine MWCMallGiftCostume::Vibrate(std::vector<Ref<Engine::Renderer>> renderers, bool value) {
    // The list is taken by value and so lives in the coroutine across its waits. Each reference is
    // tested on every turn, as a renderer may go in the meantime.
    for (;;) {
        co_await Seconds(BlinkTime);
        for (const Ref<Engine::Renderer>& r : renderers)
            if (r)
                r->SetEnabled(value);
        value = !value;
    }
}

void MWCMallGiftCostume::StartDestroyThis(float delay) {
    // Set before the delay begins, so that a save made during the blinking finds the flag and
    // removes the object right away.
    isDestroyed = true;
    Engine::Destroy(Owner(), delay);
}

void MWCMallGiftCostume::DestroyThis() {
    if (isDestroyed)
        Engine::Destroy(Owner());
}

// A costume that has done its show is not kept in a save.
void MWCMallGiftCostume::BeforeSave() {
    DestroyThis();
}

void MWCMallGiftCostume::WhenDestroyed() {
    blinking.Stop();
    if (Ref<Engine::SpriteRenderer> first = GetInChildren<Engine::SpriteRenderer>(true))
        first->SetSortingOrder(0);
}

MW_COMPONENT(MWCMallGiftCostume, MWBehaviour, parent, machine, image, room, location, vibrate, vibrateImage,
             vibrateImageLocalPosition, isDestroyed);

} // namespace Mirrowen::Locations
