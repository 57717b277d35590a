/*
 * Photographs whatever is put before the camera and slides the picture out. The socket's event
 * freezes a doll, sets the camera's height and asks the spawner for a picture; the spawner's event
 * starts Move, which fills the picture in through Capture, waits, slides it and finally lets the
 * doll go. Freezing and sliding both work through lists of held colliders, so dropping an entry
 * ends its hold. WhenSaving drops them early, so that a save does not catch them held.
 */
#include "locations/police/first_floor/photo_camera.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCPolicePhotograph::WhenStarted() {
    MWCMallPhoto::WhenStarted();
    if (socket)
        socket->OnReceivedObject.Add<&MWCPolicePhotograph::Socket_OnReceivedObject>(this);
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCPolicePhotograph::Spawner_OnDraggableSpawned>(this);
}

// With true the doll passed in is ignored and every hold is dropped, so a null doll is fine there;
// with false each call adds one more entry.
void MWCPolicePhotograph::ToggleCharacter(Ref<Extensions::MWECharacterController> doll, bool state) {
    if (state) {
        LetGo();
        return;
    }
    if (!doll)
        return;
    Frozen still{.doll = doll};
    for (const Ref<Engine::Collider2D>& c : doll->Owner().GetAll<Engine::Collider2D>())
        still.colliders.push_back(Hold(c));
    frozen.push_back(std::move(still));
}

void MWCPolicePhotograph::Socket_OnReceivedObject(Ref<MWDraggableObject> draggable) {
    // This is null when the thing is no doll: then nothing is frozen and the camera keeps its
    // height, but a picture can still be taken.
    character = draggable->Get<Extensions::MWECharacterController>();
    if (character) {
        ToggleCharacter(character, false);
        if (Engine::SceneObject* camera = cameraPic.Target().Get()) {
            // With the default heights a child puts the camera at y -1.5, a teenager at -1 and
            // every other body at -0.5.
            float y = _cameraPositionOthers;
            if (character->bodyType == Extensions::CharacterBodyType::Teenager)
                y = _cameraPositionTeenager;
            else if (character->bodyType == Extensions::CharacterBodyType::Child)
                y = _cameraPositionChild;
            Engine::Transform& t = camera->GetTransform();
            t.SetLocalPosition({t.LocalPosition().x, y, _cameraDepth});
        }
    }
    // onCd is set before the picture is asked for and cleared 2 s later by PutOnCd, whether or not
    // a picture came.
    if (!onCd) {
        onCd = true;
        cooldown = After(*this, Cooldown, &MWCPolicePhotograph::PutOnCd);
        GenerateNewItem();
    }
    // No picture on its way, so no slide will end to let the doll go.
    if (!inProgressPhoto)
        LetGo();
}

void MWCPolicePhotograph::GenerateNewItem() {
    if (!spawner || !spawner->GenerateNewItem())
        return;
    if (ps && ps->ParticleSystem()) {
        ps->Play();
        PlayOnce(*this, sound);
    }
}

void MWCPolicePhotograph::Spawner_OnDraggableSpawned(Ref<MWDraggableObject> picture) {
    // The order rises with each picture so that a newer one lies on top: counter 0 gives 1,
    // counter 99 gives 100, and then counter wraps to 0 and the next picture gets 1 again.
    picture->SetSortingOrder(counter + 1);
    counter = (counter + 1) % 100;
    Engine::StartRoutine(*this, Move(picture));
}

void MWCPolicePhotograph::Capture(MWDraggableObject* draggable, float quality) {
    Ref<MWSprites> sprites = draggable ? draggable->Sprites() : Ref<MWSprites>();
    Ref<Engine::SpriteRenderer> main = sprites ? sprites->MainSprite() : Ref<Engine::SpriteRenderer>();
    if (!main || !main->GetSprite())
        return;
    // The blank picture is switched off while the shot is taken, so that it cannot appear in its
    // own photograph.
    draggable->SetActive(false);
    main->SetSprite(MWCMallPhoto::Capture(PictureSize, PictureSize, quality));
    main->GetTransform().SetLocalScale({PictureScale, PictureScale, 1});
    draggable->SetActive(true);
}

Routine MWCPolicePhotograph::Move(Ref<MWDraggableObject> picture) {
    if (!picture)
        co_return;
    // Set before the first wait, because Socket_OnReceivedObject reads it right after asking for
    // the picture to decide whether the doll may go at once.
    inProgressPhoto = picture;
    Sliding out{.picture = picture};
    for (const Ref<Engine::Collider2D>& c : picture->Owner().GetAll<Engine::Collider2D>())
        out.colliders.push_back(Hold(c));
    // The holds go into a member list rather than a local, so that WhenSaving can release them
    // while this routine is still waiting.
    sliding.push_back(std::move(out));
    const Vec2 from = picture->WorldPosition();
    Capture(picture.Get(), 1);
    co_await Seconds(photoDelay);
    co_await Over(duration, [&](float t) {
        // The picture may vanish during the slide; returning false ends it early.
        if (!picture)
            return false;
        picture->SetWorldPosition(from + (moveTo - from) * std::clamp(t, 0.f, 1.f));
        return true;
    });
    // Puts the picture exactly on its target, whatever the last step of the slide left.
    if (picture)
        picture->SetWorldPosition(moveTo);
    std::erase_if(sliding, [&](const Sliding& s) { return s.picture == picture; });
    // A later picture may have become the current one meanwhile, and must not be cleared by an
    // earlier one.
    if (inProgressPhoto == picture)
        inProgressPhoto = {};
    ToggleCharacter(character, true);
}

// Releases the dolls and puts the current picture where its slide would end, so that the save
// holds a finished state.
void MWCPolicePhotograph::WhenSaving() {
    ToggleCharacter(character, true);
    if (inProgressPhoto) {
        inProgressPhoto->SetWorldPosition(moveTo);
        std::erase_if(sliding, [&](const Sliding& s) { return s.picture == inProgressPhoto; });
    }
}

MW_REGISTER(MWCPolicePhotograph, Extensions::MWCMallPhoto) {
    MW_FIELDS(MWCPolicePhotograph, spawner, socket, ps, moveTo, sound, duration, photoDelay, cameraPic);
    type.Field<&MWCPolicePhotograph::_cameraPositionChild>("_cameraPositionChild").Private();
    type.Field<&MWCPolicePhotograph::_cameraPositionTeenager>("_cameraPositionTeenager").Private();
    type.Field<&MWCPolicePhotograph::_cameraPositionOthers>("_cameraPositionOthers").Private();
    type.Operation<&MWCPolicePhotograph::PutOnCd>("PutOnCd");
}

} // namespace Mirrowen::Locations
