// The object-tree bodies of shared assets. None holds pixels or samples: a texture or clip is its runtime id in the
// asset database, and a sprite its runtime id followed by what another app needs to rebuild it from its texture's
// stored pixels:
//
//   texture, clip   int32 runtime id (0: not in the database)
//   sprite          int32 sprite runtime id (0: nothing follows), int32 texture runtime id (0: nothing follows),
//                   name, big flag byte (texture wider or higher than 512), pixels per unit, border (left,
//                   bottom, right, top), rectangle (x, y, width, height), pivot x and y as fractions of the
//                   texture's size; all float32
//
// While a load installs an atlas builder, small sprites rebuilt from stored pixels are packed into runtime atlases,
// and the record of what each was rebuilt from is kept, so that saving it again writes the body it was read from.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>

#include "engine/math/vec.hpp"
#include "serialization/assets/runtime_atlas.hpp"
#include "serialization/trees/serialization_datas.hpp"

namespace Mirrowen::TaggedSerialization {

// Textures and audio clips: the app's own asset for the runtime id, else the copy decoded from the database.
class LocalOrDiskSerializer final : public ObjectSerializer {
public:
    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override;
    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t instanceId,
                               SerializerOutput& output, bool isRoot) override;
};

class Texture2DProvider final : public InstanceProvider {
public:
    int Order() const override { return 10; }
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer&, const Engine::TypeInfo& type) override;
};

class AudioClipProvider final : public InstanceProvider {
public:
    int Order() const override { return 10; }
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer&, const Engine::TypeInfo& type) override;
};

class SpriteProvider final : public InstanceProvider {
public:
    // What a sprite packed into an atlas was rebuilt from.
    struct OriginalData {
        std::int32_t TextureUniqueId = 0;
        std::uint8_t IsBig = 0;
        Engine::Rect Rect;
        Engine::Vec4 Border;
        float PivotX = 0, PivotY = 0;
    };

    int Order() const override { return 10; }
    std::shared_ptr<ObjectSerializer> TryGetSerializer(TaggedSerializer&, const Engine::TypeInfo& type) override;

    // Installed by the loading code around a load that packs sprites; none otherwise. Not owned.
    static AtlassBuilder*& Builder();
    // Sprite runtime id to what it was rebuilt from; lives for the process, or until cleared.
    static std::unordered_map<std::int32_t, OriginalData>& AtlasSprites();
    static void ClearCache() { AtlasSprites().clear(); }

    // A picture made while playing that is to come back after a restart (a photo): the save that first shows it
    // stores it in the asset database. Other made pictures (a drawing board's, a television's frame) change as they
    // are shown and keep what they show their own way; they are saved as none.
    static void KeepWithSaves(const Engine::Object& sprite);
    static bool KeptWithSaves(const Engine::Object& sprite);
};

class SpriteSerializer final : public ObjectSerializer {
public:
    // Textures above this many pixels a side are never packed.
    static constexpr int kBigSide = 512;
    void GetInstanceDelegate(IAssetDatabase* assets, SerializerInput& input, Engine::Object*& result) override;
    void SetupInstanceDelegate(IAssetDatabase* assets, Engine::Object& object, std::int32_t instanceId,
                               SerializerOutput& output, bool isRoot) override;
};

} // namespace Mirrowen::TaggedSerialization
