/*
 * Looks up identifiers, walks and rearranges the transform hierarchy, hashes text and times calls,
 * all through static functions. The component forms of the identifier look-up hand over to the
 * object forms, and the walks follow parent or child links afresh on each call, so no result is
 * kept. The one state held between calls is the random generator behind the unseeded shuffle.
 */
#include "core/utilities/mw_utilities.hpp"

#include <chrono>
#include <cmath>

#include "core/objects/mw_identifier.hpp"
#include "engine/log/log.hpp"
#include "engine/object/transform.hpp"
#include "serialization/bytes/utf16.hpp"

namespace Mirrowen::Core {

Ref<MWIdentifier> MWUtilities::GetIdentifier(const Engine::Component& c) {
    return GetIdentifier(c.Owner());
}

Ref<MWIdentifier> MWUtilities::GetIdentifier(const Engine::SceneObject& o) {
    Ref<MWIdentifier> id = o.Get<MWIdentifier>();
    if (!id)
        Engine::Log(Engine::LogLevel::Info, o.Name() + " is missing a MWIdentifier!", &o);
    return id;
}

bool MWUtilities::GetIdentifier(const Engine::Component& c, Ref<MWIdentifier>& out) {
    return GetIdentifier(c.Owner(), out);
}

// Stays silent when there is none, for callers to whom that is normal; out is overwritten either
// way, so an earlier reference in it is lost.
bool MWUtilities::GetIdentifier(const Engine::SceneObject& o, Ref<MWIdentifier>& out) {
    out = o.Get<MWIdentifier>();
    return static_cast<bool>(out);
}

bool MWUtilities::IsChildOf(const Engine::Component& obj, const Engine::Component& target) {
    const Engine::Transform& t = obj.GetTransform();
    return &t == &target.GetTransform() || t.IsChildOf(&target.GetTransform());
}

void MWUtilities::FreeTransform(Engine::Component& obj) {
    obj.GetTransform().SetParent(nullptr, true);
}

void MWUtilities::SetParent(Engine::Component& obj, Engine::Component* parent) {
    obj.GetTransform().SetParent(parent ? &parent->GetTransform() : nullptr, true);
}

bool MWUtilities::HasParent(const Engine::Component* obj) {
    return obj && obj->GetTransform().Parent() != nullptr;
}

Engine::Transform* MWUtilities::FindParent(Engine::Transform& t, std::string_view name) {
    for (Engine::Transform* at = &t; at; at = at->Parent())
        if (at->Owner().Name() == name)
            return at;
    return nullptr;
}

void MWUtilities::IterateParents(Engine::Transform& t, const std::function<void(Engine::Transform&)>& onParent,
                                 const Engine::Transform* stopWhen) {
    // The parent is read again after the callback, so a callback that moves the current transform
    // changes the rest of the climb. Starting at stopWhen itself calls nothing.
    for (Engine::Transform* at = &t; at && at->Parent() && at != stopWhen; at = at->Parent())
        onParent(*at->Parent());
}

// Counts components of every type; -1 when the list does not hold c.
int MWUtilities::IndexOnGameObject(const Engine::Component& c) {
    const auto components = c.Owner().Components();
    for (std::size_t i = 0; i < components.size(); ++i)
        if (components[i] == &c)
            return static_cast<int>(i);
    return -1;
}

float MWUtilities::GetDepth(const Engine::Transform& t) {
    const float z = t.Position().z;
    float depth = 0;
    auto visit = [&](auto& self, const Engine::Transform& at) -> void {
        if (!at.Owner().ActiveInHierarchy())
            return;
        // A transform more than 10 away is passed over, but its children are still visited,
        // whereas an inactive one ends its branch. With t at z 0 and active children at 4 and 12,
        // the depth is 4.
        const float d = std::fabs(at.Position().z - z);
        if (d <= 10 && d > depth)
            depth = d;
        for (const Engine::Transform* child : at.Children())
            self(self, *child);
    };
    visit(visit, t);
    return depth;
}

// "ab" gives 23 * 31 + 97 = 810, then 810 * 31 + 98 = 25208; empty text gives 23.
std::uint32_t MWUtilities::Hash(std::string_view utf8) {
    std::uint32_t h = 23;
    TaggedSerialization::ForEachUtf16Unit(utf8, [&](char16_t c) { h = h * 31u + static_cast<std::uint32_t>(c); });
    return h;
}

std::int32_t MWUtilities::Hash2(std::string_view utf8) {
    // The same 32 bits read as signed, so hashes from 2^31 up come out negative.
    return static_cast<std::int32_t>(Hash(utf8));
}

std::chrono::duration<double> MWUtilities::MeasureTime(const std::function<void()>& method) {
    const auto start = std::chrono::steady_clock::now();
    method();
    return std::chrono::steady_clock::now() - start;
}

std::chrono::duration<double> MWUtilities::MeasureTime(const std::function<void()>& method, std::string_view text) {
    const auto elapsed = MeasureTime(method);
    Engine::LogInfo("{}  Elapsed miliseconds: {}", text, std::chrono::duration<double, std::milli>(elapsed).count());
    return elapsed;
}

Engine::Random& MWUtilities::Rng() {
    // Seeded from the clock on first use, so unseeded shuffles differ between runs; seeded ones
    // use their own generator and leave this sequence alone.
    static Engine::Random rng(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return rng;
}

} // namespace Mirrowen::Core
