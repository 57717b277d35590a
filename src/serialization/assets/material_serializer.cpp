/*
 * Saves a material as its runtime id followed by a full description, and on loading prefers an
 * existing material over one built from that description. MaterialSurrogate carries the
 * description in both directions: CopyFrom fills it from a live material, GetMaterial and ApplyTo
 * turn it back into one. MaterialSerializer reads and writes it through data methods it obtains
 * once, in its constructor.
 */
#include "serialization/assets/material_serializer.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/reflect/register.hpp"
#include "serialization/objects/tagged_serializer.hpp"
#include "serialization/trees/object_ref_provider.hpp"

namespace Mirrowen::TaggedSerialization {

MW_STRUCT(ColorProperty, NameID, Value);
MW_STRUCT(FloatProperty, NameID, Value);
MW_STRUCT(TextureProperty, NameID, Value, Offset, Scale);
MW_STRUCT(MaterialSurrogate, _colorProperties, _floatProperties, _textureProperties, _keywords, _enabledKeywords,
          _renderQueue, _enableInstancing, _shaderName, _name);

void MaterialSurrogate::CopyFrom(const Engine::Material& material) {
    *this = MaterialSurrogate();
    const Engine::MaterialValues& values = material.Values();
    for (const auto& [id, colour] : values.Colors())
        _colorProperties.push_back({id, colour});
    for (const auto& [id, number] : values.Floats())
        _floatProperties.push_back({id, number});
    for (const auto& [id, texture] : values.Textures())
        _textureProperties.push_back({.NameID = id, .Value = texture});
    // Each keyword gets a switch of its own, because ApplyTo pairs the two lists by index.
    for (const std::string& keyword : material.Keywords()) {
        _keywords.push_back(keyword);
        _enabledKeywords.push_back(1);
    }
    _renderQueue = material.RenderQueue();
    _shaderName = material.Shader();
    _name = material.Name();
}

Engine::Material* MaterialSurrogate::GetMaterial() const {
    // The shader is checked before a material is made, so a refusal leaves no object behind.
    if (_shaderName.empty() || !Engine::IsKnownShader(_shaderName))
        return nullptr;
    Engine::Material* material = Engine::Material::Create(_shaderName);
    material->SetName(_name);
    ApplyTo(*material);
    return material;
}

void MaterialSurrogate::ApplyTo(Engine::Material& material) const {
    for (const ColorProperty& p : _colorProperties)
        material.SetColor(p.NameID, p.Value);
    for (const FloatProperty& p : _floatProperties)
        material.SetFloat(p.NameID, p.Value);
    for (const TextureProperty& p : _textureProperties)
        material.SetTexture(p.NameID, p.Value);
    // The lists may differ in length in a record that was read, and a keyword without a switch is
    // left untouched: with 3 keywords and 2 switches, the third is skipped.
    const std::size_t keywords = std::min(_keywords.size(), _enabledKeywords.size());
    for (std::size_t i = 0; i < keywords; ++i) {
        if (_enabledKeywords[i] == 1)
            material.EnableKeyword(_keywords[i]);
        else
            material.DisableKeyword(_keywords[i]);
    }
    material.SetRenderQueue(_renderQueue);
}

MaterialSerializer::MaterialSerializer(TaggedSerializer& serializer)
    : refs_(serializer.TryGetProvider<ObjectRefProvider>()) {
    // refs_ may stay null and is tested at its use, but without methods_ no body could be read or
    // written, so construction fails.
    if (!serializer.TryGetDataSerializer(ValueTypeOf<MaterialSurrogate>(), methods_, true) || !methods_)
        throw std::runtime_error("Failed to get serialization methods");
}

void MaterialSerializer::SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t,
                                               SerializerOutput& output, bool) {
    auto& material = static_cast<Engine::Material&>(object);
    // Without a database the id is 0, and the reader then goes straight to the description.
    output.WriteInt(assets ? assets->GetUniqueIdForAsset(material.Id()) : 0);
    const MaterialSurrogate surrogate(material);
    methods_->Write(&surrogate, output, nullptr);
}

void MaterialSerializer::GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) {
    const std::int32_t runtimeId = input.ReadInt();
    if (runtimeId != 0 && assets) {
        // Both lookups test the type, as the id may be bound to an object of another kind in this
        // database. On either return the description stays unread.
        if ((result = assets->GetCachedObject(runtimeId)) && dynamic_cast<Engine::Material*>(result))
            return;
        if ((result = assets->GetLocalAsset(runtimeId)) && dynamic_cast<Engine::Material*>(result))
            return;
        // A failed cast leaves the wrong object in result; clearing it makes an unknown shader
        // below come out as none.
        result = nullptr;
    }
    MaterialSurrogate surrogate;
    methods_->Read(&surrogate, input, nullptr);
    Engine::Material* material = surrogate.GetMaterial();
    if (!material)
        return;
    if (refs_)
        refs_->NoteCreated(*material);
    result = material;
    if (runtimeId != 0 && assets)
        assets->SetInstanceId(runtimeId, material->Id());
}

std::shared_ptr<ObjectSerializer> MaterialProvider::TryGetSerializer(TaggedSerializer& serializer,
                                                                     const Engine::TypeInfo& type) {
    return &type == &Engine::TypeOf<Engine::Material>() ? std::make_shared<MaterialSerializer>(serializer) : nullptr;
}

} // namespace Mirrowen::TaggedSerialization
