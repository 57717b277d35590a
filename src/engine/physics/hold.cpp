/*
 * Counts the holders of each held collider or body in one shared list, so that overlapping holds
 * switch it off once and back once. Take adds a holder and Held::Release removes one; the last
 * release puts back the state noted at the first hold. HoldsSuspended lifts the switches for a
 * while but leaves records and counts as they are.
 */
#include "engine/physics/hold.hpp"

#include <algorithm>
#include <vector>

#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"

namespace Mirrowen::Engine {

namespace {

// One record a held thing, however many hold it.
struct HoldRecord {
    RefBase target;
    bool body = false;
    int holders = 0;
    bool normal = true; // the switch before the first hold
};

// Made with the program, and with room for more holds than a scene makes at once: the first thing held, in a frame,
// asks nothing of the heap.
std::vector<HoldRecord> records = [] {
    std::vector<HoldRecord> made;
    made.reserve(64);
    return made;
}();
std::vector<HoldRecord>& Records() {
    return records;
}
int suspended = 0;

bool SwitchOf(Object& target, bool body) {
    return body ? static_cast<Rigidbody2D&>(target).Simulated() : static_cast<Collider2D&>(target).Enabled();
}
void SetSwitch(Object& target, bool body, bool on) {
    if (body)
        static_cast<Rigidbody2D&>(target).SetSimulated(on);
    else
        static_cast<Collider2D&>(target).SetEnabled(on);
}

// The pointer lasts only until the list next grows or shrinks.
HoldRecord* Find(const RefBase& target) {
    auto& records = Records();
    const auto it =
        std::find_if(records.begin(), records.end(), [&](const HoldRecord& r) { return r.target == target; });
    return it == records.end() ? nullptr : &*it;
}

void Forget(const RefBase& target) {
    std::erase_if(Records(), [&](const HoldRecord& r) { return r.target == target || !r.target.Live(); });
}

void Take(Object& target, bool body) {
    const RefBase ref(&target);
    if (HoldRecord* r = Find(ref)) {
        ++r->holders;
    } else {
        // Dropping records of dead targets here keeps the list from growing with things destroyed
        // while held.
        std::erase_if(Records(), [](const HoldRecord& dead) { return !dead.target.Live(); });
        // The switch is read before it is turned off below. Two holds on an enabled collider give
        // holders 2 and normal true: the first release leaves it off, the second enables it.
        Records().push_back({ref, body, 1, SwitchOf(target, body)});
    }
    // During a suspension the thing stays in its normal state; the end of the outermost
    // HoldsSuspended switches it off.
    if (!suspended)
        SetSwitch(target, body, false);
}

} // namespace

Held& Held::operator=(Held&& other) noexcept {
    if (this != &other) {
        Release();
        target_ = other.target_;
        body_ = other.body_;
        other.target_ = RefBase();
    }
    return *this;
}

void Held::Release() {
    if (!target_)
        return;
    const RefBase target = target_;
    // Cleared before any switch is touched, so a second Release finds nothing and cannot count
    // down twice.
    target_ = RefBase();
    HoldRecord* r = Find(target);
    if (!r || --r->holders > 0)
        return;
    // Copied out first, since Forget erases the record r points to.
    const bool normal = r->normal;
    Forget(target);
    if (Object* live = target.Live())
        SetSwitch(*live, body_, normal);
}

Held Hold(Collider2D& collider) {
    Take(collider, false);
    return Held(collider, false);
}
Held Hold(const Ref<Collider2D>& collider) {
    return collider ? Hold(*collider) : Held();
}
Held Hold(Rigidbody2D& body) {
    Take(body, true);
    return Held(body, true);
}
Held Hold(const Ref<Rigidbody2D>& body) {
    return body ? Hold(*body) : Held();
}

HoldsSuspended::HoldsSuspended() {
    // Only the outermost suspension, 0 to 1, restores the switches; nested ones just count.
    if (suspended++)
        return;
    for (HoldRecord& r : Records())
        if (Object* live = r.target.Live())
            SetSwitch(*live, r.body, r.normal);
}

HoldsSuspended::~HoldsSuspended() {
    if (--suspended)
        return;
    for (HoldRecord& r : Records())
        if (Object* live = r.target.Live())
            SetSwitch(*live, r.body, false);
}

std::size_t HeldCount() {
    return static_cast<std::size_t>(
        std::count_if(Records().begin(), Records().end(), [](const HoldRecord& r) { return r.target.Live(); }));
}

} // namespace Mirrowen::Engine
