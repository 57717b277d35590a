#include "engine/render/renderer.hpp"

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
