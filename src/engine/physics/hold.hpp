// Switching a collider (or a body's simulation) off for a while, and never forgetting to switch it back:
//
//   Routine Wobble() {
//       auto off = Hold(collider); // untouchable while it wobbles
//       co_await Over(0.4f, [&](float t) { ... });
//   }                              // touchable again here, or when the routine is stopped or its host dies
//
// The thing goes back to the state it had before the first hold when the last holder ends. Saves write that normal
// state: a save taken mid-animation never records a thing untouchable. While held, the holder owns the switch.
#pragma once

#include <cstdint>

#include "engine/object/object.hpp"

namespace Mirrowen::Engine {

class Collider2D;
class Rigidbody2D;

class Held {
public:
    Held() = default;
    Held(Held&& other) noexcept : target_(other.target_), body_(other.body_) { other.target_ = RefBase(); }
    Held& operator=(Held&& other) noexcept;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { Release(); }

    // Ends this hold now; nothing when it has ended already.
    void Release();
    bool Holding() const { return static_cast<bool>(target_); }

private:
    friend Held Hold(Collider2D& collider);
    friend Held Hold(Rigidbody2D& body);
    Held(Object& target, bool body) : target_(&target), body_(body) {}
    RefBase target_;
    bool body_ = false;
};

// Switches the collider off until the holder ends. An empty reference holds nothing.
Held Hold(Collider2D& collider);
Held Hold(const Ref<Collider2D>& collider);
// Stops simulating the body until the holder ends.
Held Hold(Rigidbody2D& body);
Held Hold(const Ref<Rigidbody2D>& body);

// For the saver: while one lives, every held thing stands in its normal state, and is held off again after.
class HoldsSuspended {
public:
    HoldsSuspended();
    ~HoldsSuspended();
    HoldsSuspended(const HoldsSuspended&) = delete;
    HoldsSuspended& operator=(const HoldsSuspended&) = delete;
};

// How many things are held off now (for tests).
std::size_t HeldCount();

} // namespace Mirrowen::Engine
