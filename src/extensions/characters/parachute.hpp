// A parachute pack worn in a doll's accessory socket. It has four looks, children of the pack: lying loose, packed
// on the doll's back, open in the air and open on the ground. Putting it on and taking it off switch between the
// first two; a jump opens it (OpenParachute) and a landing lays the canopy down (LetDownParachute).
#pragma once

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEParachuteFixer : public MWBehaviour {
public:
    Core::RComponent dragCollider; // the pack's touch collider, a box
    // The loose look must be the first child of the pack's first child: a pack built otherwise removes itself.
    Core::RGameObject offCharState, onCharState, openState, groundOpenState;

    // The canopy opens over the worn pack and is sorted on its own.
    void OpenParachute();
    // The canopy lies on the ground by the doll.
    void LetDownParachute();
    Ref<Core::MWSocket> AccessorySocket() const { return accessorySocket; }

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    MW_REFLECTED(MWEParachuteFixer);
    void Received(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket);
    void Removed(Ref<MWBehaviour> sender, Ref<Core::MWSocket> socket);
    void EnableDragCollider();
    void SetSortingGroups(bool on);
    Engine::Routine SetUp();

    Ref<Core::MWDraggableObject> draggable;
    Ref<Core::MWSocket> accessorySocket;
};

} // namespace Mirrowen::Extensions
