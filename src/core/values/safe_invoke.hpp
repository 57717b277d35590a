// The standard ways to call a list of callbacks: every subscriber even when some fail (SafeInvoke), or predicates in
// turn (AllTrue, AllFalse), or each subscriber's result (InvokeEach).
//
// Each works on a copy of the list taken before the first call, so a subscriber may subscribe or unsubscribe others.
#pragma once

#include <exception>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace Mirrowen::Core {

// Several subscribers failed: their failures, in the order they occurred.
class AggregateError : public std::runtime_error {
public:
    explicit AggregateError(std::vector<std::exception_ptr> inner);
    const std::vector<std::exception_ptr>& Inner() const { return inner_; }

private:
    std::vector<std::exception_ptr> inner_;
};

// An ordered list of callbacks of one signature; empty is "none".
template <class Signature>
using Multicast = std::vector<std::function<Signature>>;

namespace ActionExtensions {
// Calls every subscriber, each in its own guard. Afterwards one failure is raised again as it was; several are
// raised as one AggregateError.
template <class... A>
void SafeInvoke(const Multicast<void(A...)>& callback, A... args) {
    if (callback.empty())
        return;
    const Multicast<void(A...)> snapshot = callback;
    std::vector<std::exception_ptr> failures;
    for (const auto& subscriber : snapshot) {
        try {
            subscriber(args...);
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    if (failures.size() == 1)
        std::rethrow_exception(failures.front());
    if (failures.size() > 1)
        throw AggregateError(std::move(failures));
}
} // namespace ActionExtensions

namespace FuncExtensions {
// True when there is no subscriber or every one answers true; stops at the first false. Failures pass out.
template <class... A>
bool AllTrue(const Multicast<bool(A...)>& predicate, A... args) {
    const Multicast<bool(A...)> snapshot = predicate;
    for (const auto& p : snapshot)
        if (!p(args...))
            return false;
    return true;
}

// True when there is no subscriber or every one answers false; stops at the first true.
template <class... A>
bool AllFalse(const Multicast<bool(A...)>& predicate, A... args) {
    const Multicast<bool(A...)> snapshot = predicate;
    for (const auto& p : snapshot)
        if (p(args...))
            return false;
    return true;
}

// Each subscriber's result, asked only as the sequence is walked. Every walk takes its own snapshot at its first
// step; a failure ends that walk.
template <class R, class... A>
class InvokeEachSequence {
public:
    InvokeEachSequence(const Multicast<R(A...)>& callback, A... args)
        : callback_(&callback), args_(std::move(args)...) {}

    class Iterator {
    public:
        using value_type = R;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        explicit Iterator(const InvokeEachSequence* owner) : owner_(owner), snapshot_(*owner->callback_) { Step(); }
        const R& operator*() const { return current_; }
        Iterator& operator++() {
            Step();
            return *this;
        }
        void operator++(int) { Step(); }
        bool operator==(std::default_sentinel_t) const { return done_; }

    private:
        void Step() {
            if (index_ >= snapshot_.size()) {
                done_ = true;
                snapshot_.clear();
                return;
            }
            try {
                current_ = std::apply(snapshot_[index_++], owner_->args_);
            } catch (...) {
                done_ = true;
                snapshot_.clear();
                throw;
            }
        }
        const InvokeEachSequence* owner_ = nullptr;
        Multicast<R(A...)> snapshot_;
        std::size_t index_ = 0;
        R current_{};
        bool done_ = false;
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return {}; }

private:
    const Multicast<R(A...)>* callback_;
    std::tuple<A...> args_;
};

template <class R, class... A>
InvokeEachSequence<R, A...> InvokeEach(const Multicast<R(A...)>& callback, A... args) {
    return {callback, std::move(args)...};
}
} // namespace FuncExtensions

} // namespace Mirrowen::Core
