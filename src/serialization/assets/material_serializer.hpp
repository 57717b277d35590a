// The object-tree body of a material:
//
//   runtime id   int32, the material's runtime id in the asset database (0: none)
//   surrogate    MaterialSurrogate as a plain class: a description from which an app that lacks the material
//                builds an equal one on a shader of the same name
//
// Reading gives the app's own material for a known runtime id, or the one already rebuilt for it in this run;
// otherwise a new material from the description, none when its shader is unknown. A rebuilt material is recorded
// under its runtime id, so later references in the same run share it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vec.hpp"
#include "engine/object/object.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "serialization/bytes/data_serializer.hpp"
#include "serialization/trees/serialization_datas.hpp"

namespace Mirrowen::TaggedSerialization {

class ObjectRefProvider;

// Values by property id (Engine::PropertyToId).
struct ColorProperty {
    std::int32_t NameID = 0;
    Engine::Color Value;
    bool operator==(const ColorProperty&) const = default;
};
struct FloatProperty {
    std::int32_t NameID = 0;
    float Value = 0;
    bool operator==(const FloatProperty&) const = default;
};
// Offset and scale are kept for readers whose textures have them; ours are always none and one.
struct TextureProperty {
    std::int32_t NameID = 0;
    Engine::Ref<Engine::Texture> Value;
    Engine::Vec2 Offset{0, 0};
    Engine::Vec2 Scale{1, 1};
};

// What a material is made of, in stored form. Keywords and their switches are parallel lists; ours hold only
// enabled keywords, and a reader walks the shorter of the two.
struct MaterialSurrogate {
    std::vector<ColorProperty> _colorProperties;
    std::vector<FloatProperty> _floatProperties;
    std::vector<TextureProperty> _textureProperties;
    std::vector<std::string> _keywords;
    std::vector<std::uint8_t> _enabledKeywords;
    std::int32_t _renderQueue = 0;
    bool _enableInstancing = false;
    std::string _shaderName;
    std::string _name;

    MaterialSurrogate() = default;
    explicit MaterialSurrogate(const Engine::Material& material) { CopyFrom(material); }
    // Replaces every field with the material's.
    void CopyFrom(const Engine::Material& material);
    // A new material, or none when the shader name is empty or names no shader of the engine. The caller owns it.
    Engine::Material* GetMaterial() const;
    void ApplyTo(Engine::Material& material) const;
};

class MaterialSerializer final : public ObjectSerializer {
public:
    // Fails with "Failed to get serialization methods" when the serializer cannot store the surrogate.
    explicit MaterialSerializer(TaggedSerializer& serializer);
    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override;
    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t instanceId,
                               SerializerOutput& output, bool isRoot) override;

private:
    DataSerializer* methods_ = nullptr;
    ObjectRefProvider* refs_ = nullptr;
};

// Exactly the material type.
class MaterialProvider final : public InstanceProvider {
public:
    int Order() const override { return 10; }
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer& serializer,
                                                       const Engine::TypeInfo& type) override;
};

} // namespace Mirrowen::TaggedSerialization
