// What most units share: the enabled flag (a change raises EnabledStateChanged) and the load state, displayable when
// loaded and enabled. How a new load state is announced is the network's: at once, or through the dispatcher.
#pragma once

#include "features/adverts/ad_units.hpp"

namespace Mirrowen::Ads::Core {

template <class Interface>
class BasicAd : public Interface {
public:
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override {
        if (enabled_ == enabled)
            return;
        enabled_ = enabled;
        this->EnabledStateChanged.Raise(enabled);
        WhenEnabledChanged(enabled);
    }
    AdLoadState LoadState() const override { return loadState_; }
    bool CanBeDisplayed() const override { return loadState_ == AdLoadState::Loaded && enabled_; }

protected:
    virtual void WhenEnabledChanged(bool /*enabled*/) {}
    // Stores the state and raises LoadStateChanged at once.
    void SetLoadStateNow(AdLoadState state) {
        loadState_ = state;
        this->LoadStateChanged.Raise(state);
    }
    void StoreLoadState(AdLoadState state) { loadState_ = state; }

private:
    bool enabled_ = true;
    AdLoadState loadState_ = AdLoadState::None;
};

} // namespace Mirrowen::Ads::Core
