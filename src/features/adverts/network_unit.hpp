// What the units of the networks whose SDK notifies from threads of its own have in common: the enabled flag with
// its event, the load state whose change is told on the main thread, and the hand-over that brings each SDK
// notification to the main thread in the order the SDK raised it. Every field of a unit is then read and written on
// the main thread alone, so none needs a lock.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "features/adverts/ad_units.hpp"
#include "features/adverts/dispatcher.hpp"

namespace Mirrowen::Ads::Core {

template <class Interface>
class NetworkUnit : public Interface, public std::enable_shared_from_this<NetworkUnit<Interface>> {
public:
    NetworkUnit() { this->stateKeptHere_ = true; }
    bool Enabled() const override { return this->enabled_; }
    void SetEnabled(bool enabled) override {
        if (enabled == this->enabled_)
            return;
        this->enabled_ = enabled;
        this->EnabledStateChanged.Raise(enabled);
        AfterEnabledChanged(enabled);
    }
    AdLoadState LoadState() const final { return this->loadState_; }
    bool CanBeDisplayed() const override { return this->loadState_ == AdLoadState::Loaded && this->enabled_; }

protected:
    virtual void AfterEnabledChanged(bool /*enabled*/) {}

    // Stores the state at once; its event follows on the main thread with the state current then. Every
    // assignment tells, also one that changes nothing.
    void SetLoadState(AdLoadState state) {
        this->StoreLoadState(state);
        Dispatcher::RunOnMainThread([weak = this->weak_from_this()] {
            if (auto self = weak.lock())
                self->LoadStateChanged.Raise(self->loadState_);
        });
    }

    // A handler for an SDK notification, raised on any thread, that runs `Method` of the unit on the main thread
    // with the notification's arguments, after every notification raised before it. A unit already gone hears
    // nothing.
    template <auto Method, class Unit, class... Args>
    auto OnMainThread() {
        return [weak = this->weak_from_this()](const Args&... args) {
            Dispatcher::RunOnMainThread([weak, copied = std::make_tuple(args...)] {
                if (auto self = weak.lock())
                    std::apply([&](const Args&... a) { (static_cast<Unit*>(self.get())->*Method)(a...); }, copied);
            });
        };
    }

    // The load wait: while the state is Loading, one look a frame. A cancel leaves LoadCanceled and passes the
    // cancellation on.
    static Engine::Task<AdLoadState> WhileLoading(std::shared_ptr<NetworkUnit> self, Engine::CancellationToken cancel) {
        try {
            while (self->loadState_ == AdLoadState::Loading) {
                if (cancel.IsCancelled())
                    throw Engine::TaskCancelled();
                co_await Engine::NextFrame();
            }
        } catch (const Engine::TaskCancelled&) {
            self->SetLoadState(AdLoadState::LoadCanceled);
            throw;
        }
        co_return self->loadState_;
    }

    template <class Unit>
    std::shared_ptr<Unit> Self() {
        return std::static_pointer_cast<Unit>(this->shared_from_this());
    }
};

} // namespace Mirrowen::Ads::Core
