/*
 * Writes shared assets into object trees as runtime ids of the asset database and turns such ids
 * back into objects. Providers pick a serializer by exact type: textures and clips share one that
 * stores a bare id, while sprites add a description that lets them be cut anew from a stored
 * texture. Saving and loading sprites meet in two static tables, the ids of pictures to keep and
 * the record of packed sprites, and a builder set in SpriteProvider switches loading to packing.
 */
#include "serialization/assets/asset_providers.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/object/world.hpp"
#include "engine/render/sprite.hpp"

namespace Mirrowen::TaggedSerialization {

namespace {

std::int32_t RuntimeId(IAssetDatabase* assets, const Engine::Object* object) {
    return assets && object ? assets->GetUniqueIdForAsset(object->Id()) : 0;
}

void WriteVec4(SerializerOutput& output, Engine::Vec4 v) {
    for (float f : {v.x, v.y, v.z, v.w})
        output.WriteFloat(f);
}

Engine::Vec4 ReadVec4(SerializerInput& input) {
    Engine::Vec4 v;
    v.x = input.ReadFloat();
    v.y = input.ReadFloat();
    v.z = input.ReadFloat();
    v.w = input.ReadFloat();
    return v;
}

} // namespace

void LocalOrDiskSerializer::GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input,
                                                Engine::Object*& result) {
    // The id is read before the checks, so the stream moves past it even when there is no
    // database. An id of 0 leaves result as the caller set it.
    const std::int32_t id = input.ReadInt();
    if (id == 0 || !assets)
        return;
    result = assets->GetLocalAsset(id);
    if (!result)
        result = assets->GetCachedDiskAsset(id);
}

void LocalOrDiskSerializer::SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t,
                                                  SerializerOutput& output, bool) {
    output.WriteInt(RuntimeId(assets, &object));
}

std::shared_ptr<ObjectSerializer> Texture2DProvider::TryGetSerializer(TaggedSerializer&, const Engine::TypeInfo& type) {
    // Type descriptions are compared by address, so a type derived from Texture gets no serializer
    // here.
    return &type == &Engine::TypeOf<Engine::Texture>() ? std::make_shared<LocalOrDiskSerializer>() : nullptr;
}

std::shared_ptr<ObjectSerializer> AudioClipProvider::TryGetSerializer(TaggedSerializer&, const Engine::TypeInfo& type) {
    return &type == &Engine::TypeOf<Engine::AudioClip>() ? std::make_shared<LocalOrDiskSerializer>() : nullptr;
}

std::shared_ptr<ObjectSerializer> SpriteProvider::TryGetSerializer(TaggedSerializer&, const Engine::TypeInfo& type) {
    return &type == &Engine::TypeOf<Engine::Sprite>() ? std::make_shared<SpriteSerializer>() : nullptr;
}

AtlassBuilder*& SpriteProvider::Builder() {
    static AtlassBuilder* builder = nullptr;
    return builder;
}

namespace {
// Ids and not pointers are held, so marking a picture does not keep it alive.
std::unordered_set<Engine::ObjectId>& Kept() {
    static std::unordered_set<Engine::ObjectId> kept;
    return kept;
}
} // namespace

void SpriteProvider::KeepWithSaves(const Engine::Object& sprite) {
    Kept().insert(sprite.Id());
}

bool SpriteProvider::KeptWithSaves(const Engine::Object& sprite) {
    return Kept().contains(sprite.Id());
}

std::unordered_map<std::int32_t, SpriteProvider::OriginalData>& SpriteProvider::AtlasSprites() {
    static std::unordered_map<std::int32_t, OriginalData> sprites;
    return sprites;
}

void SpriteSerializer::SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t,
                                             SerializerOutput& output, bool) {
    auto& sprite = static_cast<Engine::Sprite&>(object);
    std::int32_t id = RuntimeId(assets, &sprite);
    // A picture made while playing to be kept (a photo) is stored the first time a save refers to it.
    if (id == 0 && assets && SpriteProvider::KeptWithSaves(sprite))
        id = assets->StoreMadeSprite(sprite);
    output.WriteInt(id);
    if (id == 0)
        return;
    const auto write = [&](std::int32_t textureId, std::uint8_t big, Engine::Vec4 border, Engine::Rect rect,
                           float pivotX, float pivotY) {
        output.WriteInt(textureId);
        output.WriteString(std::string_view(sprite.Name()));
        output.WriteByte(big);
        output.WriteFloat(sprite.PixelsPerUnit());
        WriteVec4(output, border);
        for (float f : {rect.x, rect.y, rect.width, rect.height})
            output.WriteFloat(f);
        output.WriteFloat(pivotX);
        output.WriteFloat(pivotY);
    };
    const auto& packed = SpriteProvider::AtlasSprites();
    // A packed sprite points at its atlas, whose pixels and rectangle mean nothing to another app.
    // The record made at loading is written instead, still naming the texture it was cut from.
    if (const auto found = packed.find(id); found != packed.end()) {
        const SpriteProvider::OriginalData& o = found->second;
        return write(o.TextureUniqueId, o.IsBig, o.Border, o.Rect, o.PivotX, o.PivotY);
    }
    const Engine::Texture* texture = sprite.GetTexture().Get();
    const std::int32_t textureId = RuntimeId(assets, texture);
    if (textureId == 0) {
        output.WriteInt(0);
        return;
    }
    // A side of exactly 512 still counts as small: 512 x 512 gives 0, 513 x 10 gives 1.
    const std::uint8_t big = texture->Width() > kBigSide || texture->Height() > kBigSide ? 1 : 0;
    const Engine::Vec2 pivot = sprite.PivotPixels();
    const Engine::Rect rect = sprite.TextureRect();
    // The pivot in pixels from the rectangle's corner, as a fraction of the whole texture.
    write(textureId, big, sprite.Border(), rect, pivot.x / static_cast<float>(texture->Width()),
          pivot.y / static_cast<float>(texture->Height()));
}

void SpriteSerializer::GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) {
    const std::int32_t id = input.ReadInt();
    if (id == 0 || !assets)
        return;
    // A sprite already bound to the id is shared, and the rest of its body stays unread.
    if ((result = assets->GetCachedObject(id)))
        return;
    const std::int32_t textureId = input.ReadInt();
    if (textureId == 0) {
        result = assets->GetLocalAsset(id);
        return;
    }
    SpriteProvider::OriginalData data;
    data.TextureUniqueId = textureId;
    std::string name = input.ReadString().value_or("");
    data.IsBig = input.ReadByte();
    const float pixelsPerUnit = input.ReadFloat();
    data.Border = ReadVec4(input);
    // The rectangle is stored as four floats like a border, so the same reader serves: z is its
    // width and w its height.
    const Engine::Vec4 rect = ReadVec4(input);
    data.Rect = {rect.x, rect.y, rect.z, rect.w};
    data.PivotX = input.ReadFloat();
    data.PivotY = input.ReadFloat();
    // The width and height are divisors further down; a NaN fails the comparisons too and counts
    // as unusable.
    const bool usable = pixelsPerUnit > 0 && rect.z > 0 && rect.w > 0;

    if (AtlassBuilder* builder = SpriteProvider::Builder(); builder && data.IsBig != 1) {
        // ReadDiskAsset decodes a fresh copy that the database does not record, so it can be
        // destroyed once its pixels are in the atlas. GetCachedDiskAsset would hand out a shared
        // texture that other objects may use.
        Engine::Object* decoded = assets->ReadDiskAsset(textureId);
        auto* texture = dynamic_cast<Engine::Texture*>(decoded);
        if (!texture || !usable) {
            // The id may name a clip, which the cast turns to null; the decoded object is
            // destroyed all the same.
            if (decoded)
                Engine::DestroyImmediate(*decoded);
            result = assets->GetLocalAsset(id);
            return;
        }
        Engine::Sprite* sprite =
            builder->CreateSprite(*texture, name, data.PivotX, data.PivotY, pixelsPerUnit, data.Border);
        Engine::DestroyImmediate(*texture);
        if (!sprite) {
            result = assets->GetLocalAsset(id);
            return;
        }
        // Without this record, saving the packed sprite again would describe the atlas.
        SpriteProvider::AtlasSprites()[id] = data;
        assets->SetInstanceId(id, sprite->Id());
        result = sprite;
        return;
    }
    if ((result = assets->GetLocalAsset(id)))
        return;
    auto* texture = dynamic_cast<Engine::Texture*>(assets->GetCachedDiskAsset(textureId));
    if (!texture || !usable)
        return;
    // The stored pivot is a fraction of the whole texture; the sprite's own is a fraction of its rectangle.
    const Engine::Vec2 pivot{data.PivotX * static_cast<float>(texture->Width()) / data.Rect.width,
                             data.PivotY * static_cast<float>(texture->Height()) / data.Rect.height};
    // Example: a pivot 32 pixels into a 64 pixel wide rectangle of a 128 pixel wide texture was
    // stored as 0.25; here 0.25 * 128 / 64 gives 0.5 of the rectangle.
    Engine::Sprite* sprite = Engine::Sprite::Create(texture, data.Rect, pivot, pixelsPerUnit, data.Border);
    if (!sprite)
        return;
    sprite->SetName(std::move(name));
    assets->SetInstanceId(id, sprite->Id());
    result = sprite;
}

} // namespace Mirrowen::TaggedSerialization
