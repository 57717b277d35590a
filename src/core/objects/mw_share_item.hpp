// The mark of a shareable object (characters, pets and what they can carry): who made it, which game of the family
// holds it now, and its numbers in the shared lists. The room save stores it, and it may travel to the family's
// other games. Once the first load is over, picking it up, or moving it into or out of a socket, renews its
// "current app" stamp (and that of the share item holding the socket) with this game. ProperDestroy takes it out of
// the scene cleanly.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/pools/returns_to_place.hpp"
#include "core/sharing/share_information.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Engine {
class Scene;
}

namespace Mirrowen::Core {

class MWShareItem : public MWBehaviour, public IShareOrigin {
public:
    using ShareInformation = Core::ShareInformation;

    ShareInformation shareInformations;
    bool enabledSharing = true; // whether the object may travel with a character
    bool imDone = false;        // set once the item has been destroyed or taken apart; never shared again

    bool ImDone() const { return imDone; }
    bool IsFromThisGame() const override;
    // The pool manager destroys an object of another game: what it holds of third origins is sent through the pool
    // manager first, then it goes to its own game's restore folder and leaves this scene for real. False when it
    // cannot be written there: it stays, so that it is never in no game at all.
    bool LeaveToRestore() override;

    // Every share item under the scene's roots, inactive ones included: roots in scene order, each depth first.
    static std::vector<Ref<MWShareItem>> FindAllShareItems(const Engine::Scene& scene);
    // Those of them whose object bears a character mark as the walk passes it, in the same order: told while the
    // object's components are at hand, so that the characters of a large scene are found in one walk.
    static std::vector<Ref<MWShareItem>> FindAllCharacters(const Engine::Scene& scene);

    // Stamps this item and every share item below it, inactive ones included, as held by this game.
    void UpdateCurrentGame();
    // Takes the object out of the scene with what it carries: the first carried objects below it leave their
    // sockets and go back to their start places, its identifiers go at once, the object at the end of the frame.
    // A second call does nothing.
    void ProperDestroy();

protected:
    void WhenStarted() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWShareItem);
    Engine::Routine ListenOnceLoaded();
    void Pressed(Ref<MWBehaviour> sender, Vec2 position);
    void SocketChanged(Ref<MWBehaviour> sender, Ref<MWSocket> socket);
};

} // namespace Mirrowen::Core
