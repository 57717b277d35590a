// What most units share: the enabled flag (a change raises EnabledStateChanged) and the load state, displayable when
// loaded and enabled. How a new load state is announced is the network's: at once, or through the dispatcher.
#pragma once

#include "features/adverts/ad_units.hpp"

namespace Mirrowen::Ads::Core {

template <class Interface>
class BasicAd : public Interface {
public:
    BasicAd() { this->stateKeptHere_ = true; }
    bool Enabled() const override { return this->enabled_; }
    void SetEnabled(bool enabled) override {
        if (this->enabled_ == enabled)
            return;
        this->enabled_ = enabled;
        this->EnabledStateChanged.Raise(enabled);
        WhenEnabledChanged(enabled);
    }
    AdLoadState LoadState() const final { return this->loadState_; }
    bool CanBeDisplayed() const override { return this->loadState_ == AdLoadState::Loaded && this->enabled_; }

protected:
    virtual void WhenEnabledChanged(bool /*enabled*/) {}
    // Stores the state and raises LoadStateChanged at once.
    void SetLoadStateNow(AdLoadState state) {
        this->StoreLoadState(state);
        this->LoadStateChanged.Raise(state);
    }
};

} // namespace Mirrowen::Ads::Core
