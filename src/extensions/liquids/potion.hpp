// A magic potion: a drink with a hidden thing inside (a frog, a toy). A doll that drinks it to the last sip
// vanishes in a burst and the hidden thing drops out in its place; after 120 s, or at once when the room is saved or
// a counter-spell asks (FixReEnableCharacter), the doll comes back where that thing is, the thing goes back into
// the potion and the potion is taken away. A doll with a parachute on is not transformed.
#pragma once

#include "core/objects/mw_behaviour.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWDraggableObject;
class MWHovering;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEPotion : public Core::MWBehaviour {
public:
    static constexpr float SpellTime = 120; // seconds a doll stays transformed
    static constexpr float FallTime = 5;    // seconds the emptied potion falls before it stays put

    Ref<MWEFoodItem> potion;                     // the drink on the same object
    Ref<Core::MWDraggableObject> objectToSpawn;  // the hidden thing: by default the potion's second child
    Ref<MWECharacterController> characterToHide; // the doll whose mouth the potion was last held at
    Ref<MWEInstantiateParticleSystem> particle;  // makes the burst
    Ref<Engine::ParticleSystem> boomParticle;    // the burst
    Ref<MWECharacterController> hiddenCharacter; // the doll transformed now

    // Brings the transformed doll back; nothing when none is.
    void ReEnableCharacter();
    // The counter-spell of a location: restores at once unless the doll lies inside a socket.
    void FixReEnableCharacter();

protected:
    void WhenStarted() override;
    // No transformed doll is ever saved.
    void WhenSaving() override;

private:
    MW_REFLECTED(MWEPotion);
    void HandleConsumed();
    void HandleHoverDrag(Ref<Core::MWHovering> hover);
    void Transform(MWECharacterController& character);
    void ShowPotion(bool show);
    void StopFall();
    Engine::Routine YStopFall();
    Engine::Routine YSpell();

    Ref<Core::MWDraggableObject> draggable;
    Engine::RoutineSlot stopFall, spell;
};

} // namespace Mirrowen::Extensions
