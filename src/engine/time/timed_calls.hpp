// Timed calls: a member or a closure called on a component after a delay, once or repeating.
//
//   After(*this, 2.f, &Lid::Close);              // in 2 s of game time
//   blink = Every(*this, 0.5f, [this] { eyes->Blink(); });
//   blink.Cancel();
//
// Calls that a scene, an animation or a message names go by the operation's registered name:
//
//   Invoke(*this, "Close", 2.f);                 // a registered operation, in 2 s of game time
//   InvokeRepeating(*this, "Blink", 0.f, 0.5f);  // now-ish, then every 0.5 s
//   CancelInvoke(*this, "Blink");
//
// Calls stack: asking twice calls twice. They are not routines: stopping a component's routines leaves them, and
// they fire on inactive objects too. They end with their component. Delays are in scaled game time, so a time scale
// of 0 holds them; a delay of 0 fires in this frame's timed-call phase, or the next frame's once that has passed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class Component;
class World;
struct OperationInfo;

// A member of the host, kept in the call itself: scheduling one allocates nothing.
struct MemberCall {
    void (*invoke)(Component& host, const unsigned char* method) = nullptr;
    alignas(void*) unsigned char method[2 * sizeof(void*)] = {};
};

// A pending timed call made by After or Every. It goes with its host; Cancel ends it sooner.
class TimedCall {
public:
    TimedCall() = default;
    void Cancel() const;
    bool Pending() const;

private:
    friend TimedCall After(Component&, float, std::function<void()>);
    friend TimedCall Every(Component&, float, std::function<void()>);
    friend TimedCall After(Component&, float, const MemberCall&);
    friend TimedCall Every(Component&, float, const MemberCall&);
    explicit TimedCall(std::uint64_t order) : order_(order) {}
    std::uint64_t order_ = 0; // 0: none
};

// Calls f once, seconds from now.
TimedCall After(Component& host, float seconds, std::function<void()> f);
// Calls f every seconds, the first time seconds from now (0 s: in this frame's timed-call phase or the next's).
TimedCall Every(Component& host, float seconds, std::function<void()> f);
TimedCall After(Component& host, float seconds, const MemberCall& call);
TimedCall Every(Component& host, float seconds, const MemberCall& call);
template <class C, class H>
MemberCall MemberCallOf(void (C::*method)()) {
    static_assert(sizeof(method) <= sizeof(MemberCall::method));
    MemberCall call;
    call.invoke = [](Component& host, const unsigned char* bytes) {
        void (C::*m)() = nullptr;
        std::memcpy(&m, bytes, sizeof(m));
        (static_cast<H&>(host).*m)();
    };
    std::memcpy(call.method, &method, sizeof(method));
    return call;
}
template <class C, class H>
requires std::is_base_of_v<C, H> TimedCall After(H& host, float seconds, void (C::*method)()) {
    return After(host, seconds, MemberCallOf<C, H>(method));
}
template <class C, class H>
requires std::is_base_of_v<C, H> TimedCall Every(H& host, float seconds, void (C::*method)()) {
    return Every(host, seconds, MemberCallOf<C, H>(method));
}

// The registered operation must take no argument; an unknown one logs a warning and schedules nothing.
void Invoke(Component& host, std::string_view operation, float delay);
void InvokeRepeating(Component& host, std::string_view operation, float delay, float rate);
// A closure under a name, so that it can be cancelled by that name like the rest.
void Invoke(Component& host, std::string_view name, float delay, std::function<void()> call);
void InvokeRepeating(Component& host, std::string_view name, float delay, float rate, std::function<void()> call);
void CancelInvoke(Component& host, std::string_view name);
void CancelInvoke(Component& host);
bool IsInvoking(const Component& host, std::string_view name);
bool IsInvoking(const Component& host);

// The world's list of pending timed calls; fired in the frame's timed-call phase, earliest first.
class TimedCalls {
public:
    explicit TimedCalls(World& world);

    // Returns the call's number, by which a TimedCall finds it (0 when nothing was scheduled).
    std::uint64_t Add(Component& host, std::string_view name, const OperationInfo* operation,
                      std::function<void()> call, float delay, float rate);
    std::uint64_t AddMember(Component& host, const MemberCall& call, float delay, float rate);
    void Cancel(std::uint64_t order);
    bool Has(std::uint64_t order) const;
    void Cancel(const Component& host, std::string_view name, bool all);
    bool Has(const Component& host, std::string_view name, bool any) const;
    std::size_t Count() const { return calls_.size(); }

private:
    struct Call {
        RefBase host;
        std::string name;
        const OperationInfo* operation = nullptr;
        std::shared_ptr<std::function<void()>> call;
        MemberCall member;
        double at = 0;
        float rate = 0; // above 0: repeating
        std::uint64_t order = 0;
        bool cancelled = false;
    };
    void Fire();

    std::vector<Call> calls_;
    std::uint64_t nextOrder_ = 1;
    bool firing_ = false;
    // The earliest time a call is due (never later), and the count of components coming and going when the calls of
    // hosts gone were last dropped: a pass before that time with no component gone since has nothing to do.
    double nextDue_ = 1e300;
    std::uint64_t sweptAt_ = 0;
};

} // namespace Mirrowen::Engine
