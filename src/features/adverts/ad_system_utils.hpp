// Small facilities the networks share: the grace time for a late reward, the platform's system level, the screen's
// density, a pauser that holds the game still behind a full-screen advert, and a cancellation source that ends with
// the app's run.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "engine/object/event.hpp"
#include "engine/time/task.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Ads::Core {

struct AdSystemUtils {
    // How long a rewarded unit waits, after its advert closed, for a reward that comes late.
    static constexpr int WaitRewardMilliseconds = 3000;
    // Dots per inch of the screen: 160 on the desktop (a density-independent unit is a pixel) unless set.
    static float GetDPI();
    static void SetDPI(std::optional<float> dpi);
    // Density-independent units to pixels, halves to the even neighbour.
    static std::int32_t GetPixelsHeight(std::int32_t size);
    static std::int32_t GetPixelsHeight(std::int32_t size, float dpi);
};

namespace Helper::Android {
struct VersionCodes {
    static constexpr std::int32_t Kitkat = 19, Lollipop = 21, Marshmallow = 23, Nougat = 24, Oreo = 26, Pie = 28,
                                  Q = 29, R = 30;
};
struct Version {
    // The platform's system level, read each time.
    static std::int32_t SDK_INT();
};
} // namespace Helper::Android

// While a pauser lasts the game stands still: no behaviour's frame, no physics, no animation, no routine; tasks and
// what other threads post still run, and the interface still hears touches. Dispose (or the end of the pauser) gives
// back what ran before.
class GamePauser {
public:
    static GamePauser Pause();
    GamePauser() = default;
    GamePauser(GamePauser&& other) noexcept : before_(std::exchange(other.before_, std::nullopt)) {}
    GamePauser& operator=(GamePauser&& other) noexcept;
    ~GamePauser() { Dispose(); }
    void Dispose();
    bool Holding() const { return before_.has_value(); }

private:
    explicit GamePauser(bool before) : before_(before) {}
    std::optional<bool> before_;
};

// Raises Destroyed when its object goes.
class DestroyNotifyComponent : public MWBehaviour {
public:
    Engine::Event<> Destroyed;

protected:
    void WhenDestroyed() override;
};

// A cancellation source that is cancelled when the app stops playing.
class AppPlayingTokenSource {
public:
    // A source tied to the app's run (a plain one outside play).
    static AppPlayingTokenSource Create();
    AppPlayingTokenSource();
    explicit AppPlayingTokenSource(Ref<DestroyNotifyComponent> tracker);
    AppPlayingTokenSource(AppPlayingTokenSource&&) noexcept = default;
    AppPlayingTokenSource& operator=(AppPlayingTokenSource&&) noexcept = default;
    ~AppPlayingTokenSource();

    // Cancelled already when the source no longer follows a live run.
    Engine::CancellationToken Token();
    void Cancel();
    void Dispose();

private:
    void Forget();
    struct State;
    std::shared_ptr<State> state_;
};

// Every full-screen advert the game shows keeps the game manager from its pause save and resume load while it
// runs: the guard clears `listenToFocusUnfocus` and gives it back when it goes, by whatever path.
class FullScreenAdvertGuard {
public:
    FullScreenAdvertGuard();
    FullScreenAdvertGuard(const FullScreenAdvertGuard&) = delete;
    ~FullScreenAdvertGuard();

private:
    bool had_ = false, held_ = false;
};

} // namespace Mirrowen::Ads::Core
