// Runtime atlases and sprite bodies: the packer's cells worked out by hand, pictures copied with their margins,
// and sprites that another app rebuilds from the stored pixels, packed or not.
#include <gtest/gtest.h>

#include "engine/render/sprite.hpp"
#include "serialization/assets/asset_providers.hpp"
#include "serialization/assets/runtime_atlas.hpp"
#include "storage/stream.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::TaggedSerialization::AtlasTests {

using Engine::Color32;

class RuntimeAtlasTest : public Testing::WorldTest {};

TEST_F(RuntimeAtlasTest, PacksBestAreaFitAndSplitsToTheSmallerLeftover) {
    GuillotinePacker packer(1024, 1024);
    const auto insert = [&](int w, int h) {
        return packer.Insert(w, h, FreeRectChoiceHeuristic::RectBestAreaFit,
                             GuillotineSplitHeuristic::SplitMinimizeArea);
    };
    EXPECT_EQ(insert(104, 54), (PackedRect{0, 0, 104, 54}));
    EXPECT_EQ(packer.FreeRectangles(), (std::vector<PackedRect>{{0, 54, 1024, 970}, {104, 0, 920, 54}}));
    EXPECT_EQ(insert(104, 54), (PackedRect{104, 0, 104, 54}));
    EXPECT_EQ(packer.FreeRectangles(), (std::vector<PackedRect>{{0, 54, 1024, 970}, {208, 0, 816, 54}}));
    EXPECT_EQ(insert(816, 54), (PackedRect{208, 0, 816, 54})) << "an exact fit is taken at once";
    EXPECT_EQ(insert(2000, 10), PackedRect{}) << "nothing fits";
}

TEST_F(RuntimeAtlasTest, BuilderCopiesPicturesWithMarginsAndOpensAtlasesAsNeeded) {
    AtlassBuilder builder(64, 64);
    auto* picture = Engine::Texture::Create(40, 30);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture->SetPixel(x, y, {200, 100, 50, 255});
    Engine::Sprite* first = builder.CreateSprite(*picture, "a", 0.5f, 0.25f, 32, {1, 2, 3, 4});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "a");
    EXPECT_EQ(first->TextureRect(), (Engine::Rect{2, 2, 40, 30}));
    EXPECT_EQ(first->Pivot(), (Engine::Vec2{0.5f, 0.25f}));
    Engine::Texture* atlas = first->GetTexture().Get();
    EXPECT_EQ(atlas->Name(), "RuntimeGeneratedAtlass");
    EXPECT_EQ(atlas->GetPixel(1, 1), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(atlas->GetPixel(2, 2), (Color32{200, 100, 50, 255}));
    EXPECT_EQ(atlas->GetPixel(42, 2), (Color32{0, 0, 0, 0}));

    Engine::Sprite* second = builder.CreateSprite(*picture, "b", 0.5f, 0.5f, 32, {});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetTexture().Get(), atlas) << "the first atlas is full";
    EXPECT_EQ(builder.Count(), 2);
    AllowError("does not fit a runtime atlas");
    EXPECT_EQ(builder.CreateSprite(*Engine::Texture::Create(61, 10), "c", 0, 0, 1, {}), nullptr);
    builder.Complete();
    EXPECT_EQ(builder.Count(), 0);
    EXPECT_TRUE(atlas->NeedsUpload()) << "applied: uploaded before the next draw";
}

// A database that knows one sprite (id 1) on one texture (id 2) and decodes that texture anew on each request.
class SpriteAssets final : public IAssetDatabase {
public:
    Engine::Sprite* sprite = nullptr;
    Engine::Texture* texture = nullptr;
    bool ownsSprite = true;
    std::unordered_map<std::int32_t, Engine::ObjectId> cached;
    std::int32_t GetUniqueIdForAsset(Engine::ObjectId id) const override {
        return sprite && id == sprite->Id() ? 1 : texture && id == texture->Id() ? 2 : 0;
    }
    Engine::Object* GetLocalAsset(std::int32_t id) const override { return id == 1 && ownsSprite ? sprite : nullptr; }
    void SetInstanceId(std::int32_t id, Engine::ObjectId instance) override { cached[id] = instance; }
    Engine::Object* GetCachedDiskAsset(std::int32_t id) override { return id == 2 ? Copy() : nullptr; }
    Engine::Object* ReadDiskAsset(std::int32_t id) override { return id == 2 ? Copy() : nullptr; }
    Engine::Texture* Copy() const {
        auto* copy = Engine::Texture::Create(texture->Width(), texture->Height());
        copy->SetPixels(texture->Pixels());
        return copy;
    }
};

TEST_F(RuntimeAtlasTest, SpritesComeBackFromStoredPixelsAndWriteTheBodyTheyWereReadFrom) {
    SpriteAssets assets;
    assets.texture = Engine::Texture::Create(16, 8);
    assets.texture->SetPixel(3, 3, {9, 9, 9, 255});
    assets.sprite = Engine::Sprite::Create(assets.texture, Engine::Rect{0, 0, 16, 8}, {0.25f, 0.5f}, 16, {1, 0, 1, 0});
    assets.sprite->SetName("leaf");
    SpriteSerializer serializer;
    FileInterface::MemoryStream stream;
    SerializerOutput output(256, &stream);
    serializer.SetupInstanceDelegate(&assets, *assets.sprite, 0, output, false);
    output.Flush();
    const std::vector<std::uint8_t> body = stream.Bytes();
    ASSERT_EQ(body.size(), 4u + 4 + 9 + 1 + 4 + 16 + 16 + 8);

    assets.ownsSprite = false; // another app: only the stored pixels
    const auto read = [&](AtlassBuilder* builder) {
        SpriteProvider::Builder() = builder;
        FileInterface::MemoryStream in(body);
        SerializerInput input(256, &in);
        Engine::Object* result = nullptr;
        serializer.GetInstanceDelegate(&assets, input, result);
        SpriteProvider::Builder() = nullptr;
        return dynamic_cast<Engine::Sprite*>(result);
    };
    Engine::Sprite* plain = read(nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Name(), "leaf");
    EXPECT_EQ(plain->TextureRect(), (Engine::Rect{0, 0, 16, 8}));
    EXPECT_EQ(plain->Pivot(), (Engine::Vec2{0.25f, 0.5f}));
    EXPECT_EQ(plain->Border(), (Engine::Vec4{1, 0, 1, 0}));

    AtlassBuilder builder(1024, 1024);
    Engine::Sprite* packed = read(&builder);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->TextureRect(), (Engine::Rect{2, 2, 16, 8}));
    EXPECT_EQ(packed->GetTexture()->GetPixel(5, 5), (Color32{9, 9, 9, 255}));
    EXPECT_EQ(assets.cached[1], packed->Id());
    builder.Complete();

    assets.sprite = packed; // saved again: the body it was read from
    FileInterface::MemoryStream again;
    SerializerOutput rewrite(256, &again);
    serializer.SetupInstanceDelegate(&assets, *packed, 0, rewrite, false);
    rewrite.Flush();
    EXPECT_EQ(again.Bytes(), body);
    SpriteProvider::ClearCache();
}

} // namespace Mirrowen::TaggedSerialization::AtlasTests
