// Rollerblades: a pair of shoes with wheels. Worn in a doll's shoes socket they lift the doll onto its wheels, and
// each time the doll is let go onto a floor it rolls on, at a steady speed and with a looping sound, the way it was
// last dragged, until the floor ends, the room ends or the camera's view ends. Picking the doll or the blades up
// stops it. Everything else is the shoes' own. Distances are world units, speed a rate per second.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/wearables/shoes.hpp"

namespace Mirrowen::Extensions {

class MWERollerblades : public MWEShoes {
public:
    float rollDistance = 3;              // how far ahead the roll aims
    float speed = 2;                     // rate towards that aim, per second
    float supportColliderOffset = 0.15f; // how far the doll is lifted onto its wheels
    Ref<Engine::AudioClip> rollSound;
    float stoppingOffset = 0.2f;    // margin before the end of an edge floor
    float cameraLimitOffset = 0.1f; // margin at the camera's edges

    Ref<MWECharacterController> Wearer() const { return _character; }
    bool IsRolling() const;

protected:
    void WhenCreated() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWERollerblades);
    void CharacterDown();
    void CharacterDragged();
    void CharacterDropped(const Engine::Collision2D& collision);
    void CharacterPlaced(Ref<Engine::Collider2D> floor);
    void Land(Ref<Engine::Collider2D> floor);
    void StopRolling();
    void Unsubscribe();
    bool IsOnCollider();
    Engine::Routine Roll();

    Ref<MWECharacterController> _character;
    Ref<Core::MWDraggableObject> _charDraggable, _draggable;
    Ref<Engine::Collider2D> _collider;
    bool _goingLeft = false;
    Vec2 _previousPosition;
    float _originalCharYOffset = 0;
    Ref<Core::MWAudioController> _audio;
    Engine::RoutineHandle rolling; // the roll of the latest landing
};

} // namespace Mirrowen::Extensions
