// The member blocks of the drawing components. Sprite, line and mesh renderers keep their enabled switch as a
// member; sprite masks, world text and sorting groups keep it in the body's disabled bit. Sorting orders of sprite
// renderers and sorting groups are stored in 16 bits, which holds every order a renderer can have. Settings the
// engine does not have (shadows, light and reflection probes, motion vectors, line alignment and texture mode) are
// written as fixed values and ignored on reading; a line's end colour is not part of the layout.
#include <string>
#include <vector>

#include "engine/object/transform.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_mask.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "serialization/components/member_helpers.hpp"
#include "serialization/trees/scene_object_serializers.hpp"

namespace Mirrowen::TaggedSerialization {
namespace {

using namespace Engine;
using namespace ComponentMembers;

constexpr std::int32_t ShadowsOff = 0, NoProbes = 0, NoMotionVectors = 0;

template <class T>
void Enabled(MemberAdder<T>& adder, std::int32_t key) {
    Property(adder, key, &Behaviour::Enabled, &Behaviour::SetEnabled);
}
// A renderer's one material as a list: empty without one; a list read gives its first element.
template <class T>
void SharedMaterials(MemberAdder<T>& adder, std::int32_t key) {
    adder.template AddField<std::vector<Ref<Material>>>(
        key, [](T& r, std::vector<Ref<Material>> m) { r.SetSharedMaterial(m.empty() ? Ref<Material>{} : m.front()); },
        [](const T& r) {
            return r.SharedMaterial() ? std::vector<Ref<Material>>{r.SharedMaterial()} : std::vector<Ref<Material>>{};
        });
}
// The low 16 bits of the order; reading sign-extends them.
template <class T>
void ShortOrder(MemberAdder<T>& adder, std::int32_t key) {
    adder.template AddField<std::int16_t>(
        key, [](T& r, std::int16_t v) { r.SetSortingOrder(v); },
        [](const T& r) { return static_cast<std::int16_t>(r.SortingOrder() & 0xFFFF); });
}

class SpriteRendererSerializer final : public KestrumObjectSerializer<SpriteRenderer> {
protected:
    bool KeepsEnabledInFlags() const override { return false; }
    void LocalInit(MemberAdder<SpriteRenderer>& a) override {
        using S = SpriteRenderer;
        Property(a, 1, &S::GetColor, &S::SetColor);
        Property(a, 2, &S::FlipX, &S::SetFlipX);
        Property(a, 3, &S::FlipY, &S::SetFlipY);
        a.AddField<Ref<Material>>(
            4, [](S& r, Ref<Material> m) { r.SetSharedMaterial(m); }, [](const S& r) { return r.SharedMaterial(); });
        ByteEnum(a, 5, &S::DrawMode, &S::SetDrawMode, SpriteDrawMode::Tiled);
        Property(a, 6, &Renderer::SortingLayerId, &Renderer::SetSortingLayerId);
        ShortOrder(a, 7);
        ByteEnum(a, 8, &S::MaskInteraction, &S::SetMaskInteraction, SpriteMaskInteraction::VisibleOutsideMask);
        // Setting the sprite also takes its size; the stored size under key 11 follows.
        Property(a, 9, &S::GetSprite, &S::SetSprite);
        Enabled(a, 10);
        Property(a, 11, &S::Size, &S::SetSize);
        ByteEnum(a, 12, &S::TileMode, &S::SetTileMode, SpriteTileMode::Adaptive);
        Property(a, 13, &S::AdaptiveModeThreshold, &S::SetAdaptiveModeThreshold);
    }
};
MW_OBJECT_SERIALIZER(SpriteRendererSerializer);

class LineRendererSerializer final : public KestrumObjectSerializer<LineRenderer> {
protected:
    bool KeepsEnabledInFlags() const override { return false; }
    void LocalInit(MemberAdder<LineRenderer>& a) override {
        using L = LineRenderer;
        Absent(a, 1, ShadowsOff);
        Absent(a, 2, false); // receives shadows
        Absent(a, 3, true);  // may be occluded when moving
        Absent(a, 4, NoMotionVectors);
        SharedMaterials(a, 5);
        // The count is set first, then every point in order.
        a.AddArrayField<Vec3>(
            6, [](const L& l) { return static_cast<std::int32_t>(l.PositionCount()); },
            [](const L& l, std::int32_t i) { return l.GetPosition(i); },
            [](L& l, std::int32_t n) { l.SetPositionCount(n); },
            [](L& l, std::int32_t i, Vec3& p) { l.SetPosition(i, p); });
        Setting(a, 7, &L::useWorldSpace);
        Setting(a, 8, &L::loop);
        Setting(a, 9, &L::widthMultiplier);
        Setting(a, 10, &L::startColor);
        Setting(a, 11, &L::numCornerVertices);
        Setting(a, 12, &L::numCapVertices);
        Absent(a, 13, std::int32_t{0}); // faces the view
        Absent(a, 14, std::int32_t{0}); // stretched texture
        Absent(a, 15, false);           // lighting data
        a.AddField<std::string>(
            16, [](L& l, std::string name) { l.SetSortingLayerName(name); },
            [](const L& l) { return std::string(l.SortingLayerName()); });
        a.AddField<std::int32_t>(
            17, [](L& l, std::int32_t v) { l.SetSortingOrder(v); }, [](const L& l) { return l.SortingOrder(); });
        Absent(a, 18, NoProbes);
        Absent(a, 19, NoProbes);
        Setting(a, 20, &L::widthCurve);
        Enabled(a, 21);
    }
};
MW_OBJECT_SERIALIZER(LineRendererSerializer);

class MeshRendererSerializer final : public KestrumObjectSerializer<MeshRenderer> {
protected:
    bool KeepsEnabledInFlags() const override { return false; }
    void LocalInit(MemberAdder<MeshRenderer>& a) override {
        Absent(a, 1, NoProbes);
        Absent(a, 2, NoProbes);
        Absent(a, 3, Ref<Transform>{}); // probe anchor
        Absent(a, 4, ShadowsOff);
        Absent(a, 5, false); // receives shadows
        Absent(a, 7, NoMotionVectors);
        SharedMaterials(a, 8);
        Absent(a, 9, Ref<SceneObject>{}); // probe proxy volume
        Enabled(a, 10);
    }
};
MW_OBJECT_SERIALIZER(MeshRendererSerializer);

class WorldTextSerializer final : public KestrumObjectSerializer<WorldText> {
protected:
    void LocalInit(MemberAdder<WorldText>& a) override {
        using W = WorldText;
        Setting(a, 1, &W::text);
        Setting(a, 2, &W::offsetZ);
        Setting(a, 3, &W::characterSize);
        Setting(a, 4, &W::lineSpacing);
        IntEnum(a, 5, &W::anchor, TextAnchor::LowerRight);
        IntEnum(a, 6, &W::alignment, TextAlignment::Right);
        Setting(a, 7, &W::tabSize);
        Setting(a, 8, &W::fontSize);
        IntEnum(a, 9, &W::fontStyle, FontStyle::BoldAndItalic);
        Setting(a, 10, &W::richText);
        Setting(a, 11, &W::font);
        Setting(a, 12, &W::color);
    }
};
MW_OBJECT_SERIALIZER(WorldTextSerializer);

class SpriteMaskSerializer final : public KestrumObjectSerializer<SpriteMask> {
protected:
    void LocalInit(MemberAdder<SpriteMask>& a) override {
        using M = SpriteMask;
        Setting(a, 1, &M::alphaCutoff);
        Setting(a, 2, &M::isCustomRangeActive);
        Setting(a, 4, &M::frontSortingLayerID);
        Setting(a, 5, &M::frontSortingOrder);
        Setting(a, 6, &M::backSortingLayerID);
        Setting(a, 7, &M::backSortingOrder);
        Setting(a, 8, &M::sprite);
    }
};
MW_OBJECT_SERIALIZER(SpriteMaskSerializer);

class SortingGroupSerializer final : public KestrumObjectSerializer<SortingGroup> {
protected:
    void LocalInit(MemberAdder<SortingGroup>& a) override {
        Setting(a, 1, &SortingGroup::sortingLayerID);
        ShortOrder(a, 2);
    }
};
MW_OBJECT_SERIALIZER(SortingGroupSerializer);

} // namespace
} // namespace Mirrowen::TaggedSerialization
