/*
 * Runs an umbrella that opens and closes, the string that switches its lamp, and a socket that
 * readies a wig taken from it. Umbrella and string each keep an isOn of their own and find each
 * other through scene objects: closing the umbrella clears the string's flag, and the string reads
 * the umbrella's flag at the bottom of a pull. A pull is a chain of tween callbacks, from the tap
 * through MoveStringBack to EnableBoxColl, and the string's collider is held throughout.
 */
#include "locations/fashionshow/photo_room/photo_umbrella.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "locations/fashionshow/shared/custom_sound.hpp"
#include "locations/fashionshow/shared/light_patterns.hpp"

namespace Mirrowen::Locations {

using FashionShow::Show;

namespace {

constexpr float Pull = 0.3f, PullTime = 0.25f;
constexpr float StringRest = -0.7f;

} // namespace

void MWCFashionShowPhotoUmbrella::WhenStarted() {
    clickable = Get<MWClickableObject>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowPhotoUmbrella::Clickable_OnPointerDown>(this);
    openAudContr = FashionShow::CustomSound(*this, open);
    closeAudContr = FashionShow::CustomSound(*this, close);
}

// isOn still holds the state before the tap here, so the open branch is the one that closes; the
// flag flips last.
void MWCFashionShowPhotoUmbrella::Clickable_OnPointerDown() {
    // The light is out after every tap; closing also tells the string its lamp is off.
    Show(lightt, false);
    if (isOn) {
        // Without this reset, the first pull after reopening would take the lamp for lit and
        // switch it off.
        if (stringSwitch)
            if (const Ref<MWCFashionShowUmbrellaString> pull = stringSwitch->Get<MWCFashionShowUmbrellaString>())
                pull->isOn = false;
        Show(umbrellaOn, false);
        Show(umbrellaOff, true);
        FashionShow::Play(openAudContr);
    } else {
        Show(umbrellaOn, true);
        Show(umbrellaOff, false);
        FashionShow::Play(closeAudContr);
    }
    isOn = !isOn;
}

void MWCFashionShowUmbrellaString::WhenStarted() {
    clickable = Get<MWClickableObject>();
    bxcl = Get<Engine::BoxCollider2D>();
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFashionShowUmbrellaString::Clickable_OnPointerDown>(this);
    contrOn = FashionShow::CustomSound(*this, goingOn);
    contrOff = FashionShow::CustomSound(*this, goingOff);
}

void MWCFashionShowUmbrellaString::Clickable_OnPointerDown() {
    if (bxcl)
        deaf = Hold(Ref<Engine::Collider2D>(bxcl));
    // The moves are relative, so down and up must both run in full to cancel out: from rest at
    // -0.7 the string goes to -1.0 and back. The held collider stops a second tap from stacking
    // another pull on top.
    Engine::Tween::MoveBy(*this, {0, -Pull, 0}, PullTime).Ease(Engine::Ease::Linear).OnComplete([this] {
        MoveStringBack();
    });
}

void MWCFashionShowUmbrellaString::MoveStringBack() {
    const Ref<MWCFashionShowPhotoUmbrella> umbrella =
        umbrellaStatus ? umbrellaStatus->Get<MWCFashionShowPhotoUmbrella>() : nullptr;
    // The umbrella is asked now, not at the tap: if it was closed during the quarter second of the
    // pull down, the lamp stays as it is and just the off sound plays.
    if (umbrella && umbrella->isOn) {
        if (isOn) {
            Show(lightOn, false);
            FashionShow::Play(contrOff);
        } else {
            Show(lightOn, true);
            FashionShow::Play(contrOn);
        }
        isOn = !isOn;
    } else {
        FashionShow::Play(contrOff);
    }
    Engine::Tween::MoveBy(*this, {0, Pull, 0}, PullTime).Ease(Engine::Ease::Linear).OnComplete([this] {
        EnableBoxColl();
    });
}

void MWCFashionShowUmbrellaString::EnableBoxColl() {
    deaf = {};
}

// Gone in the middle of a pull: the string is put back at rest, its own tweens stopped.
void MWCFashionShowUmbrellaString::WhenDestroyed() {
    // The tweens stop first, since their callbacks use this object and would otherwise move the
    // string again after it is put back.
    Engine::Tween::Stop(*this);
    deaf = {};
    SetLocalPosition({LocalPositionX(), StringRest});
}

void MWCFashionActivateWigSupportcoll::WhenStarted() {
    socket = Get<MWSocket>();
    if (socket)
        socket->OnRemovedObject.Add<&MWCFashionActivateWigSupportcoll::Socket_OnRemovedObject>(this);
}

void MWCFashionActivateWigSupportcoll::Socket_OnRemovedObject(Ref<MWDraggableObject> wig) {
    if (const Ref<Core::MWPhysics> physics = wig->Physics())
        if (const Ref<Engine::Collider2D> support = physics->SupportCollider())
            support->SetEnabled(true);
}

MW_COMPONENT(MWCFashionShowPhotoUmbrella, MWBehaviour, stringSwitch, lightt, umbrellaOn, umbrellaOff, isOn, open,
             close);

MW_REGISTER(MWCFashionShowUmbrellaString, MWBehaviour) {
    MW_FIELDS(MWCFashionShowUmbrellaString, umbrellaStatus, lightOn, isOn, goingOn, goingOff);
    type.Operation<&MWCFashionShowUmbrellaString::MoveStringBack>("MoveStringBack");
    type.Operation<&MWCFashionShowUmbrellaString::EnableBoxColl>("EnableBoxColl");
}

MW_COMPONENT(MWCFashionActivateWigSupportcoll, MWBehaviour);

} // namespace Mirrowen::Locations
