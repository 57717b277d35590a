/*
 * Turns a toy camera's visit into a printed poster. The hover handler checks that a shot is
 * allowed and asks the spawner for a poster; the spawner's event starts Move, which takes the
 * picture, sets the border, waits and slides the poster out. canShoot and inProgressPhoto keep
 * visits from overlapping, and Move gives both back at its end. WhenSaving does the same for a
 * print that is cut short.
 */
#include "locations/beautycontest/studio/studio_camera.hpp"

#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/toolkit/over_the_head.hpp"
#include "locations/beautycontest/studio/computer.hpp"

namespace Mirrowen::Locations {
namespace {

constexpr float PosterQuality = 3;

// Only the object's name is lowered, so part must be given in lower case.
bool NameHas(const Engine::SceneObject& o, std::string_view part) {
    std::string name = o.Name();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name.find(part) != std::string::npos;
}

Ref<Engine::SpriteRenderer> HolderChild(const MWSprites& sprites, int index) {
    const Engine::Transform& t = sprites.GetTransform();
    if (index >= t.ChildCount())
        return {};
    return t.Child(index)->Owner().Get<Engine::SpriteRenderer>();
}

// The empty sprite for an index outside the list lets a backdrop go without a border or fold.
template <class T>
Ref<Engine::Sprite> At(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : T();
}

} // namespace

// Replaces the base's start: the posters take the picture's own name.
void MWCBeautyContestPhotoCapture::WhenStarted() {
    if (rCamera.Target())
        cam = rCamera.Target()->Get<Engine::Camera>();
    // The studio's camera component stays disabled from the start; the picture is asked for by the
    // Capture call in Move.
    if (cam)
        cam->SetEnabled(false);
    if (rHoverArea)
        rHoverArea->OnDraggableEnterRegion.Add<&MWCBeautyContestPhotoCapture::HandleDraggableHover>(this);
    if (charStandArea) {
        charStandArea->OnReceivedObject.Add<&MWCBeautyContestPhotoCapture::CharStandArea_OnReceivedObject>(this);
        charStandArea->OnRemovedObject.Add<&MWCBeautyContestPhotoCapture::CharStandArea_OnRemovedObject>(this);
        // A doll may already be standing here before the events are subscribed, so the first state
        // is read directly.
        canShoot = SomeoneStands();
    }
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCBeautyContestPhotoCapture::Spawner_OnDraggableSpawned>(this);
}

bool MWCBeautyContestPhotoCapture::SomeoneStands() const {
    return charStandArea && charStandArea->GetInChildren<Extensions::MWECharacterController>();
}

void MWCBeautyContestPhotoCapture::HandleDraggableHover(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!NameHas(draggable->Owner(), "photo_camera_bc") || !canShoot)
        return;
    // Must be set before TakePhoto, because Move gives up when it has no photoCamera.
    photoCamera = draggable;
    if (!SomeoneStands())
        return;
    if (const Ref<Extensions::MWEInstantiateParticleSystem> flash =
            draggable->GetInChildren<Extensions::MWEInstantiateParticleSystem>()) {
        // Stopped first so that a flash still running from an earlier visit starts again.
        flash->Stop();
        flash->Play();
    }
    if (const Ref<Extensions::MWEOnOverHeadFlippingObjects> toy =
            draggable->Get<Extensions::MWEOnOverHeadFlippingObjects>())
        PlayOnce(*this, toy->sound);
    TakePhoto();
    // Blocks further visits until Move finishes, a doll is received on the spot, or a save or load
    // resets it.
    canShoot = false;
}

void MWCBeautyContestPhotoCapture::TakePhoto() {
    // A doll set down during a print turns canShoot on again, so this test is what still prevents
    // a second poster.
    if (inProgressPhoto || !spawner)
        return;
    Ref<MWDraggableObject> poster;
    if (spawner->GenerateNewItem(poster))
        generatedPoster = poster;
}

void MWCBeautyContestPhotoCapture::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> poster) {
    // The order is given before the wrap: a counter of 99 gives the poster order 100 and is stored
    // as 0, and the next poster gets 1.
    counter += 1;
    poster->SetSortingOrder(counter);
    counter %= 100;
    Engine::StartRoutine(*this, Move(poster));
}

// The poster, the toy camera and the doll can each change during the waits, so they are tested
// again after them. The holds live in a local list and so last no longer than this routine.
Routine MWCBeautyContestPhotoCapture::Move(Ref<MWDraggableObject> poster) {
    co_await NextFrame();
    if (!photoCamera || !poster)
        co_return;
    inProgressPhoto = poster;
    const Ref<MWSprites> sprites = poster->Sprites();
    if (sprites) {
        const Engine::Transform& t = sprites->GetTransform();
        // Only the first two children show while it prints; the fold, at index 2, gets its sprite
        // below but stays inactive here.
        for (int i = 0; i < t.ChildCount(); ++i)
            t.Child(i)->Owner().SetActive(i < 2);
    }
    if (const Ref<Core::MWPhysics> physics = poster->Physics()) {
        physics->UpdateDragCollider(true, true);
        physics->UpdateSupportCollider();
    }
    // Untouchable while it prints; the holds end with the print, or when a save stops it.
    std::vector<Held> untouchable;
    for (const Ref<Engine::Collider2D>& c : poster->Owner().GetAll<Engine::Collider2D>())
        untouchable.push_back(Hold(c));

    const Ref<MWSprites> cameraSprites = photoCamera->Sprites();
    const Ref<Engine::SpriteRenderer> cameraPicture = cameraSprites ? cameraSprites->MainSprite() : nullptr;
    // The toy hovers over the stand at this moment, so its main picture is switched off around the
    // capture to stay out of the photo.
    if (cameraPicture)
        cameraPicture->SetEnabled(false);
    Capture(poster.Get(), PosterQuality);
    if (cameraPicture)
        cameraPicture->SetEnabled(true);

    // One index picks both border and fold, read now, so a later tap on the computer does not
    // change this poster. Without a computer it is 0.
    const int choice = computerScreen ? computerScreen->currentBackgroundIndex : 0;
    if (sprites) {
        if (const Ref<Engine::SpriteRenderer> overlay = HolderChild(*sprites, 1))
            overlay->SetSprite(At(posterOverlays, choice));
        if (const Ref<Engine::SpriteRenderer> fold = HolderChild(*sprites, 2))
            fold->SetSprite(At(posterFolds, choice));
    }
    co_await Seconds(photoDelay);
    if (!poster)
        co_return;
    Engine::Tween::MoveBy(*poster, movePosterBy, duration).Ease(Engine::Ease::Linear);
    PlayOnce(*this, printerSound, {.at = this});
    // Waits as long as the tween runs, so the poster becomes touchable only once the slide is
    // over.
    co_await Seconds(duration);
    untouchable.clear();
    inProgressPhoto = {};
    if (const Ref<MWDraggableObject> standing = charStandArea ? charStandArea->FirstChild() : nullptr)
        if (const Ref<Core::MWPhysics> physics = standing->Physics())
            if (const Ref<Engine::Collider2D> collider = physics->DraggableCollider())
                collider->SetEnabled(true);
    photoCamera = {};
    // Set even if the doll has left meanwhile; the hover handler asks SomeoneStands again before
    // it shoots.
    canShoot = true;
}

// A poster still printing goes back to the printer; the next camera visit prints it again.
void MWCBeautyContestPhotoCapture::WhenSaving() {
    // The routines stop first so that Move cannot resume on the poster destroyed below, and the
    // tween stops before its target goes.
    Engine::StopAllRoutines(*this);
    if (inProgressPhoto) {
        Engine::Tween::Stop(*inProgressPhoto);
        inProgressPhoto->DestroyMe();
        inProgressPhoto = {};
    }
    // The stopped Move can no longer do this, and the stand would stay blocked.
    canShoot = true;
}

MW_REGISTER(MWCBeautyContestPhotoCapture, Extensions::MWCMallPhoto) {
    MW_FIELDS(MWCBeautyContestPhotoCapture, charStandArea, spawner, movePosterBy, posterOverlays, posterFolds,
              computerScreen, duration, photoDelay, rHoverArea, printerSound, counter);
}

} // namespace Mirrowen::Locations
