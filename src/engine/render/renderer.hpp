// The base of everything that draws: sprites, masks, lines, trails, meshes and world text.
//
// All renderers sort together: by sorting layer, then order, then the smaller world z in front; an enabled sorting
// group above a renderer makes its renderers sort as one at the group's place. Orders are clamped to -32768..32767.
// Bounds are worked out when read, so they are always current.
//
// Settings are written through the renderer (and through the registry, whose bindings say so): each write counts in
// SettingsVersion, as a transform counts its moves, so that the drawing tells whether a renderer is drawn as it was
// from one number, without reading its settings; and each written renderer goes on a log (SettingsLog), so that a walk
// over many renderers looks at those written alone.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/vec.hpp"
#include "engine/object/component.hpp"
#include "engine/object/live_list.hpp"
#include "engine/render/geometry.hpp"
#include "engine/render/material.hpp"

namespace Mirrowen::Engine {

class Camera;
class Renderer;
template <class T>
class TypeBuilder;

enum class SpriteMaskInteraction : std::uint8_t { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };
class SortingGroup;
struct DrawKey;
DrawKey DrawKeyOf(const Renderer& r);

class Renderer : public Behaviour, public LiveListed<Renderer> {
public:
    std::int32_t SortingLayerId() const { return sortingLayerID_; }
    void SetSortingLayerId(std::int32_t id) {
        sortingLayerID_ = id;
        SettingsChanged();
    }
    std::string_view SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // The shared material; setting one swaps it for this renderer only.
    const Ref<Material>& SharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(Ref<Material> m) {
        sharedMaterial_ = std::move(m);
        SettingsChanged();
    }
    // A copy of the shared material made for this renderer alone, on first use.
    Material& OwnMaterial();
    // Values that win over the material's for this renderer only. Taking them to write counts as a change of the
    // renderer's settings.
    MaterialValues& Overrides();
    const MaterialValues& Overrides() const;
    // Its overrides as the drawing takes them: null when it overrides nothing.
    const MaterialValues* DrawnOverrides() const {
        return overrides_ && !overrides_->IsEmpty() ? overrides_.get() : nullptr;
    }

    // World-space box around what it draws; empty (zero size at the position) when it draws nothing.
    virtual Bounds WorldBounds() const = 0;
    // Enabled, active, on a layer the camera draws, and inside its view.
    bool IsVisibleTo(const Camera& camera) const;
    // The same with the camera's view (its WorldRect) worked out once for many renderers.
    bool IsVisibleTo(const Camera& camera, const Rect& view) const;
    bool IsVisible() const; // to any enabled camera

    // Triangles in world space for this frame; empty when there is nothing to draw.
    virtual void BuildGeometry(Geometry& out) const = 0;
    // A renderer that draws in several materials (a mesh's submeshes) hands its triangles in parts, one per
    // material; a null material is the shared one.
    virtual int PartCount() const { return 1; }
    virtual void BuildPart(int /*part*/, Geometry& out) const { BuildGeometry(out); }
    virtual const Material* PartMaterial(int /*part*/) const { return nullptr; }
    // Masks write the stencil instead of colour.
    virtual bool IsMask() const { return false; }
    // Whether masks act on what it draws, and how; only sprites obey them.
    virtual SpriteMaskInteraction MaskInteraction() const { return SpriteMaskInteraction::None; }

    // Renderers drawn as one block in an order of their own (the widgets of a canvas, in hierarchy order) sort
    // at the block's layer, order and z, and then by their place in it.
    struct SortBlock {
        std::int32_t layerId = 0;
        int order = 0;
        float z = 0;
        std::uint64_t id = 0; // tells blocks of equal keys apart
        int place = 0;
    };
    virtual bool InSortBlock(SortBlock& /*block*/) const { return false; }
    // False for what is drawn in screen pixels over every camera's picture (an overlay canvas).
    virtual bool DrawnByCameras() const { return true; }

    // Every enabled renderer in an active hierarchy, in the order they were enabled.
    static const std::vector<Renderer*>& Live();
    // Grows whenever a renderer joins or leaves that list.
    static std::uint64_t LiveChanges();
    std::uint64_t EnableSequence() const { return sequence_; }

    // Grows whenever any of its settings is written (a sprite renderer's own as well as these): what was worked out
    // from them stands while it does not.
    std::uint32_t SettingsVersion() const { return settings_; }
    // Counts a write of its settings made elsewhere (a registry binding's hook calls it).
    void SettingsChanged() {
        ++settings_;
        ++settingsChanges_;
        LogSettings();
    }
    // Grows whenever any renderer's SettingsVersion does: while it stands, every renderer's version is what it was.
    static std::uint64_t SettingsChangeCount() { return settingsChanges_; }
    // The log of the renderers whose settings were written. Its entries are counted from the first ever made; a
    // renderer written is put at its end unless it is on the log since the log was last read (ReadSettingsLog), and
    // leaves its earlier place then, so that it is on the log once; one freed leaves a null entry. Whoever read the log
    // up to a count finds every renderer written since among the entries from that count on, while they are kept.
    // The count of entries so far, the log being read up to it.
    static std::uint64_t ReadSettingsLog();
    // The entries counted from `from` up to `to` (a count ReadSettingsLog gave); false when some are no longer kept:
    // the log keeps a few thousand at most, and those let go.
    static bool SettingsLog(std::uint64_t from, std::uint64_t to, std::span<Renderer* const>& entries);
    // Lets the entries counted before `n` go: nobody reads them any longer.
    static void ForgetSettingsLogBefore(std::uint64_t n);
    // Where the version lies, for a walk of many renderers to ask the memory for it ahead.
    const void* SettingsAddress() const { return &settings_; }

    // A renderer freed without being disabled first (made while its world was ending) leaves the list too.
    ~Renderer() override;

    // The enabled sorting groups on and above it, innermost first, as found at a version of the draw structure
    // (draw_order.hpp); the draw order keeps it.
    struct GroupChain {
        static constexpr int Size = 7;
        std::uint64_t version = 0; // none yet
        std::array<const SortingGroup*, Size> groups{};
        int count = 0;
    };

protected:
    Renderer() = default;
    void WhenEnabled() final;
    void WhenDisabled() final;

private:
    friend void MwDescribe(TypeBuilder<Renderer>& type); // the registration binds the settings
    // What the drawing reads of every renderer each frame lies together: its settings' version and its settings, its
    // overrides of its material's values (few renderers have any: they are made on first use), then what its key is
    // made from.
    friend DrawKey DrawKeyOf(const Renderer& r);
    friend std::span<const SortingGroup* const> SortingGroupsOf(const Renderer& r);
    void LogSettings();
    static inline std::uint64_t settingsChanges_ = 0;
    std::uint32_t settings_ = 0;
    std::int32_t sortingLayerID_ = 0;
    int sortingOrder_ = 0;
    Ref<Material> sharedMaterial_;
    // Its last entry on the settings' log, counted as the log counts them, modulo 2^32 (the log is far shorter).
    std::uint32_t settingsLogged_ = 0;
    std::unique_ptr<MaterialValues> overrides_;
    mutable GroupChain groupChain_;
    std::uint64_t sequence_ = 0;
    Ref<Material> own_;
};

} // namespace Mirrowen::Engine
