// The rewards of one album page, or of a whole album (page 0): each reward unlocks a tag and names what its
// try-now button does.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "features/behaviour.hpp"
#include "features/rewards/minigame_link.hpp"
#include "features/rewards/unlock_tag.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Features {

// A picture as an image shows it.
inline Ref<Engine::Object> Picture(const Ref<Engine::Sprite>& sprite) {
    return Ref<Engine::Object>(sprite ? static_cast<Engine::Object*>(sprite.Get()) : nullptr);
}

class RewardsData : public Engine::DataAsset {
public:
    enum class TryNowFunctionality : int { CloseScene = 0, OpenMinigame = 1, GoToRoom = 2 };
    struct Rewards {
        TryNowFunctionality tryNowFunctionality = TryNowFunctionality::CloseScene;
        std::string roomName;
        Ref<MinigameData> minigameData;
        Ref<Engine::Sprite> rewardSprite;
        Ref<ObjectUniqueTag> tag;
    };

    int albumNumber = 0; // the album's place in the album table
    int pageNumber = 0;  // 0: the reward of the whole album
    std::vector<Rewards> rewrds;

    // Whether the first reward's tag is unlocked.
    bool FirstIsUnlocked() const;
    // Unlocks for good every tag not unlocked yet.
    void UnlockAll();

private:
    MW_REFLECTED(RewardsData);
};

} // namespace Mirrowen::Features
