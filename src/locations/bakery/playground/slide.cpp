/*
 * Moves a doll received by the socket down to Foot with a local tween and finishes the ride in
 * SwoopComplete. _character ties the steps together: it is set on arrival, read when the tween
 * ends and cleared on removal, and it stays null for things that are not dolls. The slide's sound
 * is borrowed once at the start and reused for each ride.
 */
#include "locations/bakery/playground/slide.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCBakerySlide::WhenStarted() {
    _socket->OnReceivedObject.Add<&MWCBakerySlide::Received>(this);
    _socket->OnRemovedObject.Add<&MWCBakerySlide::Removed>(this);
    if (slideSound) {
        _audioController = BorrowSound(*this, slideSound, {.keep = true, .at = this});
        if (_audioController) {
            _audioController->SetIs3D(true);
            _audioController->SetLockZToCamera(true);
            _audioController->SetLoop(false);
        }
    }
}

void MWCBakerySlide::Received(Ref<MWDraggableObject> object) {
    if (_audioController)
        _audioController->Play();
    // The sound has been started by now, so a thing without a character controller is heard but
    // not moved.
    _character = object->Get<Extensions::MWECharacterController>();
    if (!_character)
        return;
    // Only x and y change; keeping the local z leaves the rider's depth as it was.
    const float z = object->GetTransform().LocalPosition().z;
    Engine::Tween::Move(*object, {Foot.x, Foot.y, z}, RideTime)
        .Local()
        .Ease(Engine::Ease::InSine)
        .OnComplete([self = Ref<MWCBakerySlide>(this)] {
            if (self)
                self->SwoopComplete();
        });
}

void MWCBakerySlide::SwoopComplete() {
    if (_character)
        _character->ChangeToStanding();
    _splashPSInstance = GetInChildren<Extensions::MWEInstantiateParticleSystem>(true);
    if (_splashPSInstance)
        _splashPSInstance->Play();
    PlayOnce(*this, endSlideSound, {.at = this});
}

void MWCBakerySlide::Removed(Ref<MWDraggableObject> object) {
    if (_audioController)
        _audioController->Stop();
    // Only the ride this slide started stops: the other things of the scene go on moving.
    if (_character && &_character->Owner() == &object->Owner())
        Engine::Tween::Stop(object->Owner());
    // Cleared so that a SwoopComplete called after the removal finds no doll to stand up.
    _character = nullptr;
}

MW_REGISTER(MWCBakerySlide, MWBehaviour) {
    MW_FIELDS(MWCBakerySlide, slideSound, endSlideSound);
    type.Operation<&MWCBakerySlide::SwoopComplete>("SwoopComplete");
}

} // namespace Mirrowen::Locations
