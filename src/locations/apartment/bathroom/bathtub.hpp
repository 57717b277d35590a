// The bathroom's tub with its shower and its tap. A touch on either turns its water on or off, with its falling
// water and its sound; while either runs the raised water fades in over a second, and out again once both are off.
// Whoever sits in the tub while the shower runs is rinsed every four seconds: a doll loses her shampoo, a pet its
// shampoo and its dirt, with a clean sparkle. Getting in splashes when the water is up and sounds hollow when not.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEInstantiateParticleSystem;
class MWEPetController;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCUniversalShowerTap : public MWBehaviour {
public:
    static constexpr float fadeTime = 1, firstCheck = 3, checkInterval = 4;

    Ref<MWSocket> socket;
    Ref<MWClickableObject> showerClickable, tapClickable;
    Ref<Engine::AudioClip> showerSound, tapSound, enterWaterSound, enterEmptySound;
    Ref<Extensions::MWEInstantiateParticleSystem> showerParticle, tapParticle;
    std::vector<Ref<Engine::SpriteRenderer>> waterRaisings;
    bool showerIsRunning = false;
    bool tapIsRunning = false;

    void UpdateState();
    void CheckShampoo();
    std::size_t Occupants() const { return _characters.size() + _pets.size(); }

protected:
    void WhenStarted() override;

private:
    void OnShowerClicked();
    void OnTapClicked();
    void SocketReceive(Ref<MWDraggableObject> draggable);
    void SocketRemoved(Ref<MWDraggableObject> draggable);
    void PlayEnterBathtubSound();
    Routine Fade(float alpha);
    Routine Checking();

    Ref<MWAudioController> audShower, audTap, audEnterWater, audEnterEmpty;
    std::vector<Ref<Extensions::MWECharacterController>> _characters;
    std::vector<Ref<Extensions::MWEPetController>> _pets;
    RoutineSlot fading, checking;
};

} // namespace Mirrowen::Locations
