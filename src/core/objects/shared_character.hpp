// The mark of a character: a figure that travels between the family's games. The sharing service keeps the
// characters a game holds in that game's shared-characters file, which every game of the family reads, and offers
// the other games' characters in the bottom menu. The character controller on the character's root object
// implements it, and so bears the character mark too.
#pragma once

#include "core/objects/character_marks.hpp"
#include "engine/object/component.hpp"
#include "engine/object/scene_object.hpp"

namespace Mirrowen::Core {

class ISharedCharacter : public ICharacterMark {
public:
    virtual ~ISharedCharacter() = default;

    // Whether the character's controller runs; a character arriving with it off is only placed.
    virtual bool ControllerEnabled() const = 0;
    // A hidden character stays in its room but is not shared.
    virtual bool ForcedHidden() const = 0;
    // Whether a character arriving from another game waits in the bottom menu.
    virtual bool AddToMenu() const = 0;
    // Takes the character out of the bottom menu into the world, before a save or a load.
    virtual void PullOutFromMenu() = 0;
    // Drops the character's entry from the bottom menu, if it has one.
    virtual void RemoveFromMenu() = 0;
    virtual void ForceAddToMenu(bool toClosest, bool snap, bool putInAnyCategory) = 0;
    // Brings the character's parts to where its pose puts them.
    virtual void ForceUpdatePositions() = 0;
    // Forgets where the character was last seen, so the bottom menu decides afresh where it belongs.
    virtual void ResetVisibility() = 0;

    // The character mark on an object, or none.
    static ISharedCharacter* Of(const Engine::SceneObject& object) { return object.FirstComponent<ISharedCharacter>(); }
};

} // namespace Mirrowen::Core
