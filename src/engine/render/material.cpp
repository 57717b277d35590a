/*
 * Keeps a material's settings as four maps, one per value type, keyed by a hash of the property
 * name. Names pass through PropertyToId once and lookups then work on integers, so code that holds
 * an id and code that holds the name reach the same entry. The types do not mix: an id stored as a
 * float is not found as a colour, and the getter returns its fallback.
 */
#include "engine/render/material.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

std::int32_t PropertyToId(std::string_view name) {
    std::uint32_t h = 2166136261u; // FNV-1a: stable across runs and builds
    // Read as unsigned char so that bytes above 127 are not sign-extended, which would change the
    // hash between platforms.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

bool IsKnownShader(std::string_view name) {
    return name == "Sprites/Default" || name == "Sprites/Level" || name == "Unlit/Color";
}

namespace MaterialProperties {
// Filled during static initialisation, so a static object in another source file must not count on
// them while it is being constructed itself.
const std::int32_t Color = PropertyToId("_Color");
const std::int32_t MainTex = PropertyToId("_MainTex");
const std::int32_t Level = PropertyToId("_Level");
const std::int32_t LocalRectangle = PropertyToId("_localRectangle");
const std::int32_t Angle = PropertyToId("_Angle");
const std::int32_t Radian = PropertyToId("_Radian");
} // namespace MaterialProperties

Color MaterialValues::GetColor(std::int32_t id, Color fallback) const {
    auto it = colors_.find(id);
    return it == colors_.end() ? fallback : it->second;
}

float MaterialValues::GetFloat(std::int32_t id, float fallback) const {
    auto it = floats_.find(id);
    return it == floats_.end() ? fallback : it->second;
}

Ref<Texture> MaterialValues::GetTexture(std::int32_t id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? Ref<Texture>() : it->second;
}

Vec4 MaterialValues::GetVector(std::int32_t id, Vec4 fallback) const {
    auto it = vectors_.find(id);
    return it == vectors_.end() ? fallback : it->second;
}

void MaterialValues::Clear() {
    vectors_.clear();
    colors_.clear();
    floats_.clear();
    textures_.clear();
}

bool MaterialValues::operator==(const MaterialValues& o) const {
    if (floats_ != o.floats_ || textures_.size() != o.textures_.size() || colors_.size() != o.colors_.size() ||
        vectors_.size() != o.vectors_.size())
        return false;
    // The sizes match by now, so b cannot run past its end, and both maps are sorted by id, so
    // equal contents meet in step.
    for (auto a = vectors_.begin(), b = o.vectors_.begin(); a != vectors_.end(); ++a, ++b)
        if (a->first != b->first || !(a->second == b->second))
            return false;
    for (auto a = colors_.begin(), b = o.colors_.begin(); a != colors_.end(); ++a, ++b)
        if (a->first != b->first || !(a->second == b->second))
            return false;
    for (auto a = textures_.begin(), b = o.textures_.begin(); a != textures_.end(); ++a, ++b)
        if (a->first != b->first || !(a->second == b->second))
            return false;
    return true;
}

Material::Material(std::string shader) : shader_(std::move(shader)) {}

Material* Material::Create(std::string shader) {
    return new Material(std::move(shader));
}

// The copy's change count and kept drawing values start fresh, so nothing worked out for the
// original is taken over.
Material* Material::Create(const Material& original) {
    auto* m = new Material(original.shader_);
    m->queue_ = original.queue_;
    m->keywords_ = original.keywords_;
    m->values_ = original.values_;
    m->SetName(original.Name());
    return m;
}

Material* Material::DefaultSprite() {
    // One per world: assets go with the world that made them.
    static Ref<Material> shared;
    // Tested on each call rather than set by the initialiser, so an emptied reference gets a new
    // material.
    if (!shared) {
        shared = Material::Create("Sprites/Default");
        shared->SetName("Sprites-Default");
        shared->SetHideFlags(HideFlags::HideAndDontSave);
    }
    return shared.Get();
}

bool Material::HasProperty(std::string_view name) const {
    const std::int32_t id = PropertyToId(name);
    return values_.HasColor(id) || values_.HasFloat(id) || values_.HasTexture(id);
}

MW_REGISTER(Material, Object) {}

} // namespace Mirrowen::Engine
