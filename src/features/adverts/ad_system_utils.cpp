/*
 * Converts density-independent sizes to pixels, and holds back game activity around an advert by
 * changing a flag and restoring the value found before. Because each guard restores what it found,
 * nested ones must end in reverse order. Cancellation sources made during play share one tracker
 * object, whose destruction cancels those that still exist.
 */
#include "features/adverts/ad_system_utils.hpp"

#include <cmath>
#include <stdexcept>

#include "core/runtime/mw_game_manager.hpp"
#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Ads::Core {
namespace {
std::optional<float>& SetDpi() {
    static std::optional<float> dpi;
    return dpi;
}
} // namespace

float AdSystemUtils::GetDPI() {
    return SetDpi().value_or(160.f);
}

void AdSystemUtils::SetDPI(std::optional<float> dpi) {
    SetDpi() = dpi;
}

std::int32_t AdSystemUtils::GetPixelsHeight(std::int32_t size) {
    return GetPixelsHeight(size, GetDPI());
}

std::int32_t AdSystemUtils::GetPixelsHeight(std::int32_t size, float dpi) {
    // Size 50 gives 75 pixels at 240 dpi; at 200 dpi it gives 62.5, which becomes 62.
    const float value = dpi * static_cast<float>(size) / 160.f;
    return static_cast<std::int32_t>(std::nearbyint(value)); // the default rounding mode: halves to even
}

std::int32_t Helper::Android::Version::SDK_INT() {
    return Engine::Device::SystemLevel();
}

GamePauser GamePauser::Pause() {
    Engine::World& world = Engine::World::Current();
    // The old flag is read before it is set, so a pause inside another remembers true, and ending
    // the inner one leaves the game still.
    GamePauser pauser(world.StandingStill());
    world.SetStandingStill(true);
    return pauser;
}

GamePauser& GamePauser::operator=(GamePauser&& other) noexcept {
    if (this != &other) {
        Dispose();
        before_ = std::exchange(other.before_, std::nullopt);
    }
    return *this;
}

// May be called repeatedly: the first call empties `before_`, and later ones, the destructor's
// included, do nothing. When the world is already gone there is no flag to restore and the hold is
// simply dropped.
void GamePauser::Dispose() {
    if (!before_)
        return;
    if (Engine::World::Exists())
        Engine::World::Current().SetStandingStill(*before_);
    before_.reset();
}

void DestroyNotifyComponent::WhenDestroyed() {
    Destroyed.Raise();
}

MW_COMPONENT(DestroyNotifyComponent, MWBehaviour);

// Kept behind a shared pointer so that the tracker's handler can find it after the source object
// itself has been moved.
struct AppPlayingTokenSource::State {
    Engine::CancellationSource source;
    Ref<DestroyNotifyComponent> tracker;
    bool disposed = false;
    void Cancel() {
        tracker = nullptr;
        source.Cancel();
    }
};

namespace {
Ref<DestroyNotifyComponent>& Tracker() {
    static Ref<DestroyNotifyComponent> tracker;
    return tracker;
}
} // namespace

AppPlayingTokenSource AppPlayingTokenSource::Create() {
    if (!Engine::World::Exists())
        return AppPlayingTokenSource();
    if (!Tracker()) {
        Engine::SceneObject& object = *Engine::SceneObject::Create("TrackAppRunning");
        // The tracker must outlive scene changes; otherwise unloading the scene that made it would
        // look like the end of the run.
        Engine::World::Current().KeepAcrossLoads(object);
        Tracker() = Ref<DestroyNotifyComponent>(&object.Add<DestroyNotifyComponent>());
    }
    return AppPlayingTokenSource(Tracker());
}

AppPlayingTokenSource::AppPlayingTokenSource() : state_(std::make_shared<State>()) {}

AppPlayingTokenSource::AppPlayingTokenSource(Ref<DestroyNotifyComponent> tracker) : AppPlayingTokenSource() {
    state_->tracker = tracker;
    if (tracker) {
        // The handler holds the state weakly because the tracker can outlive many sources, and a
        // strong reference would keep each state alive with it. For a source that has gone, the
        // lock gives null and nothing happens.
        std::weak_ptr<State> weak = state_;
        tracker->Destroyed.Add(nullptr, [weak] {
            if (auto s = weak.lock())
                s->Cancel();
        });
    }
}

AppPlayingTokenSource::~AppPlayingTokenSource() = default;

Engine::CancellationToken AppPlayingTokenSource::Token() {
    if (!state_ || state_->disposed)
        throw std::logic_error("Cannot get token because object was already disposed!");
    if (!state_->tracker)
        state_->source.Cancel();
    return state_->source.Token();
}

void AppPlayingTokenSource::Cancel() {
    if (!state_ || state_->disposed)
        throw std::logic_error("Cannot cancel because object was already disposed!");
    state_->Cancel();
}

void AppPlayingTokenSource::Dispose() {
    // A source that was moved from has a null state and counts as disposed, so it throws here too.
    // Disposing does not cancel tokens already given out, and a second call throws.
    if (!state_ || state_->disposed)
        throw std::logic_error("Cannot dispose because object was already disposed!");
    state_->tracker = nullptr;
    state_->disposed = true;
}

FullScreenAdvertGuard::FullScreenAdvertGuard() {
    if (Ref<Mirrowen::Core::MWGameManager> game = Mirrowen::Core::MWGameManager::Instance()) {
        had_ = game->listenToFocusUnfocus;
        // Set only when a manager was there to change; without it the destructor would write
        // `had_` to a manager that appeared later and was never touched.
        held_ = true;
        game->listenToFocusUnfocus = false;
    }
}

FullScreenAdvertGuard::~FullScreenAdvertGuard() {
    if (!held_)
        return;
    // The manager is looked up again because it may have gone while the advert ran.
    if (Ref<Mirrowen::Core::MWGameManager> game = Mirrowen::Core::MWGameManager::Instance())
        game->listenToFocusUnfocus = had_;
}

} // namespace Mirrowen::Ads::Core
