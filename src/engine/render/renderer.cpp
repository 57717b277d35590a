#include "engine/render/renderer.hpp"

#include <algorithm>

#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/sorting_layer.hpp"

namespace Mirrowen::Engine {

namespace {
LiveList<Renderer>& Lives() {
    static LiveList<Renderer> list;
    return list;
}
std::uint64_t nextSequence = 1;
std::uint64_t liveChanges = 0;
std::array<LiveChange, LiveChangesKept> liveLog;

void Note(Renderer* r, bool joined) {
    liveLog[liveChanges % LiveChangesKept] = {r, joined};
    ++liveChanges;
}

// The renderers whose settings were written (Renderer::SettingsLog): `entries` holds those counted from `first` on, of
// which those from `unread` on came after the last read. Never freed, so that a renderer freed as the process ends
// still finds it.
struct SettingsLogged {
    static constexpr std::size_t Most = 4096;
    std::vector<Renderer*> entries;
    std::uint64_t first = 0, unread = 0;
    std::uint64_t End() const { return first + entries.size(); }
    // The place of a renderer's last entry, when the log still holds it there.
    std::size_t PlaceOf(const Renderer* r, std::uint32_t logged) const {
        const std::size_t at = static_cast<std::uint32_t>(logged - static_cast<std::uint32_t>(first));
        return at < entries.size() && entries[at] == r ? at : entries.size();
    }
};
SettingsLogged& Logged() {
    static auto* log = new SettingsLogged;
    return *log;
}
} // namespace

const LiveChange& LiveChangeAt(std::uint64_t n) {
    return liveLog[n % LiveChangesKept];
}

const std::vector<Renderer*>& Renderer::Live() {
    return Lives().Items();
}

std::uint64_t Renderer::LiveChanges() {
    return liveChanges;
}

// Drawing sorts by layer, order, depth and then the enable sequence, so the list's own order does not matter, and a
// renderer leaves it at once, which keeps unloading a large room linear.
void Renderer::WhenEnabled() {
    sequence_ = nextSequence++;
    Lives().Join(*this);
    Note(this, true);
}

void Renderer::WhenDisabled() {
    Lives().Leave(*this);
    Note(this, false);
}

Renderer::~Renderer() {
    Lives().Leave(*this);
    Note(this, false);
    SettingsLogged& log = Logged();
    if (const std::size_t at = log.PlaceOf(this, settingsLogged_); at < log.entries.size())
        log.entries[at] = nullptr;
}

void Renderer::LogSettings() {
    SettingsLogged& log = Logged();
    const std::size_t at = log.PlaceOf(this, settingsLogged_);
    if (at < log.entries.size()) {
        if (log.first + at >= log.unread)
            return; // on the log since it was last read
        log.entries[at] = nullptr;
    }
    if (log.entries.size() == SettingsLogged::Most) {
        // Too many written since the log was last read through: what it held is let go, and a reader from before
        // finds its entries gone.
        log.first = log.End();
        log.unread = std::max(log.unread, log.first);
        log.entries.clear();
    }
    if (log.entries.capacity() == 0)
        log.entries.reserve(SettingsLogged::Most);
    settingsLogged_ = static_cast<std::uint32_t>(log.End());
    log.entries.push_back(this);
}

std::uint64_t Renderer::ReadSettingsLog() {
    SettingsLogged& log = Logged();
    log.unread = log.End();
    return log.unread;
}

bool Renderer::SettingsLog(std::uint64_t from, std::uint64_t to, std::span<Renderer* const>& entries) {
    const SettingsLogged& log = Logged();
    if (from < log.first || from > to || to > log.End())
        return false;
    entries = std::span<Renderer* const>(log.entries).subspan(from - log.first, to - from);
    return true;
}

void Renderer::ForgetSettingsLogBefore(std::uint64_t n) {
    SettingsLogged& log = Logged();
    if (n <= log.first)
        return;
    n = std::min(n, log.End());
    log.entries.erase(log.entries.begin(), log.entries.begin() + static_cast<std::ptrdiff_t>(n - log.first));
    log.first = n;
}

std::string_view Renderer::SortingLayerName() const {
    return SortingLayer::IdToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    SetSortingLayerId(SortingLayer::NameToId(name));
}

void Renderer::SetSortingOrder(int order) {
    sortingOrder_ = ClampOrder(order);
    SettingsChanged();
}

MaterialValues& Renderer::Overrides() {
    if (!overrides_)
        overrides_ = std::make_unique<MaterialValues>();
    SettingsChanged();
    return *overrides_;
}

const MaterialValues& Renderer::Overrides() const {
    static const MaterialValues none;
    return overrides_ ? *overrides_ : none;
}

Material& Renderer::OwnMaterial() {
    if (!own_) {
        Material* base = sharedMaterial_ ? sharedMaterial_.Get() : Material::DefaultSprite();
        own_ = Material::Create(*base);
        own_->SetName(base->Name() + " (Instance)");
        SetSharedMaterial(own_);
    }
    return *own_;
}

bool Renderer::IsVisibleTo(const Camera& camera) const {
    return IsVisibleTo(camera, camera.WorldRect());
}

bool Renderer::IsVisibleTo(const Camera& camera, const Rect& view) const {
    if (!IsActiveAndEnabled() || !camera.cullingMask.Has(Owner().Layer()))
        return false;
    if (!camera.orthographic)
        return camera.MaySee(WorldBounds());
    // An orthographic camera's view is a rectangle, worked out once per draw by the caller.
    const Bounds b = WorldBounds();
    const Vec3 min = b.Min(), max = b.Max();
    return max.x >= view.x && min.x <= view.x + view.width && max.y >= view.y && min.y <= view.y + view.height;
}

bool Renderer::IsVisible() const {
    return Camera::AnyEnabled(
        [](const Camera& c, const void* self) { return static_cast<const Renderer*>(self)->IsVisibleTo(c); }, this);
}

MW_REGISTER(Renderer, Behaviour) {
    type.Field<&Renderer::sortingLayerID_, &Renderer::SettingsChanged>("sortingLayerID");
    type.Field<&Renderer::sortingOrder_, &Renderer::SettingsChanged>("sortingOrder");
    type.Field<&Renderer::sharedMaterial_, &Renderer::SettingsChanged>("sharedMaterial");
}

} // namespace Mirrowen::Engine
