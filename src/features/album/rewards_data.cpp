/*
 * Reads and sets the locks behind a list of rewards, asking ObjectUniqueTag::Live for the tag to
 * work on rather than using the stored reference directly.
 */
#include "features/album/rewards_data.hpp"

#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "features/rewards/wheel_prizes.hpp"

namespace Mirrowen::Features {

MW_ENUM(RewardsData::TryNowFunctionality, CloseScene, OpenMinigame, GoToRoom);
MW_STRUCT(RewardsData::Rewards, tryNowFunctionality, roomName, minigameData, rewardSprite, tag);
MW_COMPONENT(RewardsData, Engine::DataAsset, albumNumber, pageNumber, rewrds);

// An empty list or a first reward without a tag counts as locked.
bool RewardsData::FirstIsUnlocked() const {
    if (rewrds.empty() || !rewrds.front().tag)
        return false;
    return ObjectUniqueTag::Live(rewrds.front().tag)->IsUnlocked();
}

void RewardsData::UnlockAll() {
    for (Rewards& r : rewrds)
        if (r.tag)
            if (Ref<ObjectUniqueTag> tag = ObjectUniqueTag::Live(r.tag); !tag->IsUnlocked())
                UnlockForGood(*tag);
}

} // namespace Mirrowen::Features
