// What every advert the game shows does around it: while a full-screen advert is up the game ignores losing and
// regaining focus (the advert takes it), and the buttons that start one ask the registry for a unit of a kind.
#pragma once

#include <memory>

#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/device.hpp"
#include "features/adverts/ad_system.hpp"

namespace Mirrowen::Features {

using Ads::Core::AdSystem;
using Ads::Core::IBannerAd;
using Ads::Core::IInterstitialAd;
using Ads::Core::IRewardedAd;

// Holds the game's focus handling off from its making to its end, whichever way the advert ends.
class FocusPause {
public:
    FocusPause() { Set(false); }
    ~FocusPause() { Set(true); }
    FocusPause(const FocusPause&) = delete;
    FocusPause& operator=(const FocusPause&) = delete;

private:
    static void Set(bool listen) {
        if (Engine::Ref<Core::MWGameManager> game = Core::MWGameManager::Instance())
            game->listenToFocusUnfocus = listen;
    }
};

inline bool HasInternet() {
    return Engine::Device::Network() != Engine::NetworkKind::None;
}

// A loaded unit of the kind, or null.
template <class T>
std::shared_ptr<T> LoadedAd() {
    std::shared_ptr<T> ad;
    AdSystem::Instance().TryGetLoaded(ad);
    return ad;
}

// The rewarded unit that is also shown between screens (the first network's mixed kind), when one is loaded.
std::shared_ptr<IRewardedAd> LoadedRewardedInterstitial();

} // namespace Mirrowen::Features
