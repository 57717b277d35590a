/*
 * Drives one advert unit's loading from a component on an object of its own. WhenStarted hooks
 * UpdateState to the unit's two events, and UpdateState switches the component on or off, so
 * frames are spent only while an advert is wanted. EachFrame counts retry_ up to RetryDelay and
 * then starts LoadAdAsync, whose outcome sets where the next count begins.
 */
#include "features/adverts/load_ad_system.hpp"

#include <exception>

#include "engine/device/device.hpp"
#include "engine/log/log.hpp"
#include "engine/math/random.hpp"
#include "engine/object/plain_calls.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Ads::Core {
namespace {
// The loaders' own draws, which leave the game's sequence as it is.
Engine::Random& Spread() {
    static Engine::Random random(0x6c6f61646572ull);
    return random;
}

std::vector<Ref<LoadAdSystem>>& All() {
    static std::vector<Ref<LoadAdSystem>> all;
    return all;
}
} // namespace

const std::uint8_t LoadAdSystem::plainFrame_ = Engine::Detail::AddPlainFrameCall(
    typeid(LoadAdSystem), [](Engine::Behaviour& b) { static_cast<LoadAdSystem&>(b).LoadAdSystem::EachFrame(); });

Ref<LoadAdSystem> LoadAdSystem::Initialize(std::shared_ptr<IAd> ad) {
    Engine::SceneObject& object = *Engine::SceneObject::Create("LoadAdSystem");
    Engine::World::Current().KeepAcrossLoads(object);
    LoadAdSystem& loader = object.Add<LoadAdSystem>();
    // The unit is set after Add, so this relies on WhenStarted running later: a loader that starts
    // without a unit disables itself.
    loader.ad_ = std::move(ad);
    All().emplace_back(&loader);
    return Ref<LoadAdSystem>(&loader);
}

void LoadAdSystem::ResetAdSystemsRetryTimerValues() {
    // Nothing takes a destroyed loader off the list, so each Ref is tested before use.
    for (const Ref<LoadAdSystem>& l : All())
        if (l)
            l->retry_ = 9999;
}

const std::vector<Ref<LoadAdSystem>>& LoadAdSystem::Loaders() {
    return All();
}

void LoadAdSystem::ForgetLoaders() {
    All().clear();
}

void LoadAdSystem::WhenStarted() {
    if (!ad_) {
        SetEnabled(false);
        return;
    }
    ad_->EnabledStateChanged.Add<&LoadAdSystem::UpdateState>(this);
    ad_->LoadStateChanged.Add<&LoadAdSystem::UpdateState>(this);
    mirror_ = ad_->MirrorLoadState();
    UpdateState();
    // An attempt is due when retry_ reaches RetryDelay, so a draw of 10 with a delay of 60 starts
    // the count at 50 and leaves ten seconds.
    retry_ = RetryDelay - Spread().Range(InitMinRandom, InitMaxRandom);
}

void LoadAdSystem::UpdateState() {
    const AdLoadState state = ad_->LoadState();
    if (ad_->Enabled() && state != AdLoadState::Loading && state != AdLoadState::Loaded) {
        SetEnabled(true);
        return;
    }
    // The greatest float already passes the RetryDelay test, so a unit that loses its advert later
    // is asked again on the first frame after waking.
    retry_ = Idle;
    SetEnabled(false);
}

void LoadAdSystem::EachFrame() {
    if (!loadTask_.IsDone())
        return;
    // A finished load is let go of, so that the frames after it tell it is done without a look at its state.
    loadTask_ = {};
    const AdLoadState state =
        mirror_ >= 0 ? IAd::MirroredStates()[static_cast<std::size_t>(mirror_)] : ad_->LoadState();
    if (state == AdLoadState::Loaded) {
        retry_ = Idle;
        SetEnabled(false);
        return;
    }
    if (retry_ < RetryDelay) {
        retry_ += Engine::World::Current().GetClock().unscaledDeltaTime;
        return;
    }
    // Offline the count restarts at 0, so with the default delay the network is looked at once a
    // minute, not every frame.
    if (Engine::Device::Network() != Engine::NetworkKind::None)
        loadTask_ = LoadAdAsync();
    else
        retry_ = 0;
}

Engine::Task<void> LoadAdSystem::LoadAdAsync() {
    cancel_.emplace();
    const Engine::CancellationToken token = cancel_->Token();
    std::shared_ptr<IAd> ad = ad_;
    AdLoadState result = AdLoadState::None;
    try {
        result = co_await ad->RequestAsync(token);
    } catch (const Engine::TaskCancelled&) {
        co_return;
    } catch (const std::exception& e) {
        Engine::LogError("Exception during RequestAsync for ad {}", ad->Describe());
        Engine::LogError("{}", e.what());
        retry_ = -RetryDelay;
        co_return;
    }
    if (result != AdLoadState::Loaded)
        retry_ = 0;
}

void LoadAdSystem::WhenDestroyed() {
    if (cancel_) {
        cancel_->Cancel();
        cancel_.reset();
    }
}

MW_COMPONENT(LoadAdSystem, MWBehaviour, RetryDelay, InitMinRandom, InitMaxRandom);

} // namespace Mirrowen::Ads::Core
