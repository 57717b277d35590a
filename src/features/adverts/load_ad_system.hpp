// The loader of one advert unit: it keeps the unit loaded. It asks for an advert whenever the unit is enabled and
// has none, waits RetryDelay seconds of real time after a failed load and twice that after a load that threw, never
// asks while the device is offline, and sleeps while the unit is loading or loaded. All retrying lives here; the
// units only load when asked.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "features/adverts/ad_units.hpp"
#include "features/behaviour.hpp"

namespace Mirrowen::Ads::Core {

class LoadAdSystem final : public MWBehaviour {
public:
    // What a frame reads while the loader waits lies together, from the delay to its unit's place in the table of
    // load states.
    float RetryDelay = 60;

private:
    float retry_ = 0;
    Engine::Task<void> loadTask_;
    int mirror_ = -1; // the unit's place in the table of load states, or -1 when it keeps its state otherwise
    std::shared_ptr<IAd> ad_;

public:
    // Bounds of the random part of the first wait; nothing sets them.
    float InitMinRandom = 0, InitMaxRandom = 0;

    // A loader for the unit on an object of its own that outlives scene loads.
    static Ref<LoadAdSystem> Initialize(std::shared_ptr<IAd> ad);
    // Every active loader (or those of units that are a T) tries again at its next frame.
    static void ResetAdSystemsRetryTimerValues();
    template <class T>
    static void ResetAdSystemsRetryTimerValues() {
        for (const Ref<LoadAdSystem>& l : Loaders())
            if (l && std::dynamic_pointer_cast<T>(l->ad_))
                l->retry_ = 9999;
    }
    // Every loader made so far, in the order made.
    static const std::vector<Ref<LoadAdSystem>>& Loaders();
    // Forgets the list: for a new world.
    static void ForgetLoaders();

    const std::shared_ptr<IAd>& Ad() const { return ad_; }
    float RetryTimer() const { return retry_; }
    bool Requesting() const { return !loadTask_.IsDone(); }

protected:
    void WhenStarted() override;
    void EachFrame() override;
    void WhenDestroyed() override;

private:
    void UpdateState();
    Engine::Task<void> LoadAdAsync();

    static constexpr float Idle = std::numeric_limits<float>::max();
    // The frame list calls it without a look at the class table (engine/object/plain_calls.hpp): a loader that waits
    // reads only the line of itself that holds its wait, and its unit's load state in the table every loader reads.
    static const std::uint8_t plainFrame_;
    std::optional<Engine::CancellationSource> cancel_;
};

} // namespace Mirrowen::Ads::Core
