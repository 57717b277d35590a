/*
 * Finds a displayable rewarded unit of one kind by its TypeName, without needing the unit's class.
 */
#include "features/adverts/placement/advert_watch.hpp"

namespace Mirrowen::Features {

std::shared_ptr<IRewardedAd> LoadedRewardedInterstitial() {
    for (auto& ad : AdSystem::Instance().Get<IRewardedAd>())
        if (ad->TypeName() == "Ads.Core.AdMobRewardedInterstitialAd" && ad->CanBeDisplayed())
            return ad;
    return nullptr;
}

} // namespace Mirrowen::Features
