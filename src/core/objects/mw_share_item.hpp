// The mark of a shareable object: who made it, which game holds it now, and its numbers in the shared lists. The
// sharing service reads and stamps these records; saved references find share items again by their numbers.
#pragma once

#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"

namespace Mirrowen::Engine {
class Scene;
}

namespace Mirrowen::Core {

class MWShareItem : public MWBehaviour {
public:
    struct ShareInformation {
        std::string originGame;
        std::string currentGame;
        int objectID = -1;      // -1 while the object is new to the shared lists
        int staticObjectID = 0; // 0 when the object is not a fixed one of a scene
        float memorySize = 0;

        // By staticObjectID when either has one, else by objectID and originGame.
        bool operator==(const ShareInformation& other) const;
        // "originGame_objectID".
        std::string ToString() const;
        // Whether this game's save folder holds the object now.
        bool BelongToThisGame() const;
        // The number references know it by: staticObjectID, or objectID when that is 0.
        int Key() const { return staticObjectID != 0 ? staticObjectID : objectID; }
    };

    ShareInformation shareInformations;
    bool enabledSharing = true; // whether the object may travel with a character
    bool imDone = false;        // set once the item has been destroyed or taken apart; never shared again

    bool ImDone() const { return imDone; }
    bool IsFromThisGame() const;

    // Every share item under the scene's roots, inactive ones included: roots in scene order, each depth first.
    static std::vector<Ref<MWShareItem>> FindAllShareItems(const Engine::Scene& scene);
};

} // namespace Mirrowen::Core
