// Materials: how a renderer's pixels are made. A shader found by name, its keywords, a queue, and values by stable
// property id. Renderers share a material; a renderer can override single values for itself (MaterialOverrides)
// without touching what others draw.
//
// Shaders known by name: "Sprites/Default" (texture times colour), "Sprites/Level" (for liquids: cut above the
// float "_Level", 0 bottom to 1 top of the sprite's own rectangle "_localRectangle" within its texture; the cut stays
// level in the world however the sprite is turned by "_Angle", and bends up towards the sides so that it meets them
// at "_Radian" degrees), "Unlit/Color" (the colour alone).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/render/texture.hpp"

namespace Mirrowen::Engine {

// A stable id for a property name, the same in every run.
std::int32_t PropertyToId(std::string_view name);
// Whether a shader of this name is one of those above.
bool IsKnownShader(std::string_view name);

// Values by property id; a renderer's own overrides use the same shape.
class MaterialValues {
public:
    void SetColor(std::int32_t id, Color c) { colors_[id] = c; }
    void SetFloat(std::int32_t id, float f) { floats_[id] = f; }
    void SetTexture(std::int32_t id, Ref<Texture> t) { textures_[id] = t; }
    void SetVector(std::int32_t id, Vec4 v) { vectors_[id] = v; }
    bool HasVector(std::int32_t id) const { return vectors_.count(id) != 0; }
    bool HasColor(std::int32_t id) const { return colors_.count(id) != 0; }
    bool HasFloat(std::int32_t id) const { return floats_.count(id) != 0; }
    bool HasTexture(std::int32_t id) const { return textures_.count(id) != 0; }
    Color GetColor(std::int32_t id, Color fallback = Color::White()) const;
    float GetFloat(std::int32_t id, float fallback = 0) const;
    Ref<Texture> GetTexture(std::int32_t id) const;
    Vec4 GetVector(std::int32_t id, Vec4 fallback = {}) const;
    bool IsEmpty() const { return colors_.empty() && floats_.empty() && textures_.empty() && vectors_.empty(); }
    void Clear();
    bool operator==(const MaterialValues& o) const;
    const std::map<std::int32_t, Color>& Colors() const { return colors_; }
    const std::map<std::int32_t, float>& Floats() const { return floats_; }
    const std::map<std::int32_t, Ref<Texture>>& Textures() const { return textures_; }
    const std::map<std::int32_t, Vec4>& Vectors() const { return vectors_; }

private:
    std::map<std::int32_t, Color> colors_;
    std::map<std::int32_t, float> floats_;
    std::map<std::int32_t, Ref<Texture>> textures_;
    std::map<std::int32_t, Vec4> vectors_;
};

class Material : public Object {
public:
    explicit Material(std::string shader = "Sprites/Default");
    static Material* Create(std::string shader = "Sprites/Default");
    // A copy with the same shader, keywords, queue and values.
    static Material* Create(const Material& original);
    // The material every sprite renderer has until given another.
    static Material* DefaultSprite();

    const std::string& Shader() const { return shader_; }
    void SetShader(std::string name) {
        shader_ = std::move(name);
        ++changes_;
    }
    int RenderQueue() const { return queue_; }
    void SetRenderQueue(int queue) { queue_ = queue; }

    void EnableKeyword(const std::string& k) {
        keywords_.insert(k);
        ++changes_;
    }
    void DisableKeyword(const std::string& k) {
        keywords_.erase(k);
        ++changes_;
    }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    const std::set<std::string>& Keywords() const { return keywords_; }

    void SetColor(std::string_view name, Color c) { SetColor(PropertyToId(name), c); }
    void SetColor(std::int32_t id, Color c) {
        values_.SetColor(id, c);
        ++changes_;
    }
    Color GetColor(std::string_view name) const { return values_.GetColor(PropertyToId(name)); }
    Color GetColor(std::int32_t id) const { return values_.GetColor(id); }
    void SetFloat(std::string_view name, float f) { SetFloat(PropertyToId(name), f); }
    void SetFloat(std::int32_t id, float f) {
        values_.SetFloat(id, f);
        ++changes_;
    }
    float GetFloat(std::string_view name) const { return values_.GetFloat(PropertyToId(name)); }
    float GetFloat(std::int32_t id) const { return values_.GetFloat(id); }
    void SetTexture(std::string_view name, Ref<Texture> t) { SetTexture(PropertyToId(name), t); }
    void SetVector(std::string_view name, Vec4 v) {
        values_.SetVector(PropertyToId(name), v);
        ++changes_;
    }
    void SetTexture(std::int32_t id, Ref<Texture> t) {
        values_.SetTexture(id, t);
        ++changes_;
    }
    Ref<Texture> GetTexture(std::string_view name) const { return values_.GetTexture(PropertyToId(name)); }
    bool HasProperty(std::string_view name) const;
    const MaterialValues& Values() const { return values_; }

    // Grows whenever its shader, its keywords or any of its values is set: what was worked out of them holds while it
    // stands.
    std::uint32_t Changes() const { return changes_; }
    // What the drawing takes of it, worked out once while its changes stand rather than looked up in its values for
    // every batch drawn with it: the values a batch starts from before a renderer's own overrides, and the drawing
    // backend's program for its shader and keywords, in the drawing context it names (the backend's, gl/device.cpp).
    struct Drawn {
        std::uint32_t changes = 0; // its Changes() when worked out; 0 for never, as they start at 1
        std::uint32_t context = 0; // none
        const void* program = nullptr;
        Color tint = Color::White();
        Vec4 rect{0, 0, 1, 1};
        float level = 1, angle = 0, radian = 0;
        bool hasMainTex = false;
        Ref<Texture> mainTex;
    };
    Drawn& DrawnKept() const { return drawn_; }

private:
    // Read for every batch drawn with it, so first.
    mutable Drawn drawn_;
    std::uint32_t changes_ = 1;
    std::string shader_;
    int queue_ = 3000;
    std::set<std::string> keywords_;
    MaterialValues values_;
};

namespace MaterialProperties {
extern const std::int32_t Color;          // "_Color": multiplies every pixel
extern const std::int32_t MainTex;        // "_MainTex": replaces the renderer's own picture
extern const std::int32_t Level;          // "_Level": where "Sprites/Level" cuts, 0..1
extern const std::int32_t LocalRectangle; // "_localRectangle": the sprite's rectangle in its texture, 0..1
extern const std::int32_t Angle;          // "_Angle": how far the sprite is turned, radians
extern const std::int32_t Radian;         // "_Radian": the angle at which the cut meets the sides, degrees
} // namespace MaterialProperties

} // namespace Mirrowen::Engine
