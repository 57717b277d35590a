// A picture made while playing kept across saves as JPEG bytes: taken off before a save, rebuilt after the load, and
// never lost to a second save or to bytes that are no picture.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "extensions/crafts/blackboard.hpp"
#include "extensions/music_and_media/keeps_picture.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class TextureSaver : public ThingsTest {
protected:
    TextureSaver() {
        Room(R"(
- name: Card
  use: toys/draggable
  at: [0, -2]
  with: {id: 35301, picture: art/props/ball}
  MWETextureSaver: {quality: 2}
- {name: Slate, use: crafts/drawing_slate, at: [-4, -3.4], with: {id: 35302}}
)");
        saver = Find("Card").Get<MWETextureSaver>().Get();
        renderer = saver->MainRenderer().Get();
    }
    // A drawing of w by h pixels at 100 pixels a unit, half red and half blue, shown on the card.
    void Draw(int w, int h) {
        drawn = Ref<Engine::Texture>(Engine::Texture::Create(w, h));
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                drawn->SetPixel(x, y,
                                x < w / 2 ? Engine::Color32{232, 101, 79, 255} : Engine::Color32{79, 143, 192, 255});
        drawn->Apply();
        renderer->SetSprite(Ref<Engine::Sprite>(Engine::Sprite::Create(drawn, 100)));
    }
    static void Save() { Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving); }
    static void Load() { Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded); }
    MWETextureSaver* saver = nullptr;
    Engine::SpriteRenderer* renderer = nullptr;
    Ref<Engine::Texture> drawn;
};

TEST_F(TextureSaver, APictureLivesAsBytesAcrossASaveAndIsRebuiltAtItsSizeAfterTheLoad) {
    Draw(256, 128);
    Save();
    ASSERT_FALSE(saver->textureBytes.empty());
    EXPECT_FALSE(renderer->GetSprite()) << "between a save and a load the renderer is empty";
    Save(); // a second save before any load keeps the picture
    ASSERT_FALSE(saver->textureBytes.empty());

    saver->width = 512; // what the start works out for such a picture at quality 2
    saver->height = 256;
    Load();
    const Ref<Engine::Sprite> s = renderer->GetSprite();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetTexture()->Width(), 256) << "the texture takes the decoded size";
    EXPECT_EQ(s->PixelsPerUnit(), 200);
    const Engine::Color32 left = s->GetTexture()->GetPixel(40, 64), right = s->GetTexture()->GetPixel(216, 64);
    EXPECT_NEAR(left.r, 232, 12);
    EXPECT_NEAR(right.b, 192, 12);
}

TEST_F(TextureSaver, ItWorksOutItsSizesFromThePictureOnlyWhenTheSceneLeftThemOpen) {
    struct Case {
        int width, height; // set in the scene
        int wantW, wantH;
    };
    const Case cases[] = {{-1, -1, 320, 320}, {100, 50, 100, 50}};
    for (const Case& c : cases) {
        Engine::SceneObject& o = Make("Drawing");
        o.SetActive(false);
        Engine::SceneObject& pic = Make("Picture", &o);
        pic.Add<Engine::SpriteRenderer>().SetSprite(renderer->GetSprite()); // 160 px at 100 a unit
        o.Add<Core::MWSprites>();
        o.Add<Core::MWDraggableObject>();
        MWETextureSaver& t = o.Add<MWETextureSaver>();
        t.quality = 2;
        t.width = c.width;
        t.height = c.height;
        o.SetActive(true);
        Frames(2);
        EXPECT_EQ(t.width, c.wantW);
        EXPECT_EQ(t.height, c.wantH);
    }
}

TEST_F(TextureSaver, BytesThatAreNoPictureLeaveTheRendererEmptyAndStaySaved) {
    AllowError("");
    renderer->SetSprite({});
    saver->width = saver->height = 64;
    saver->textureBytes = {1, 2, 3, 4};
    Load();
    EXPECT_FALSE(renderer->GetSprite());
    EXPECT_EQ(saver->textureBytes.size(), 4u);
    saver->width = -5; // impossible sizes from a damaged save
    Load();
    EXPECT_FALSE(renderer->GetSprite());
}

TEST_F(TextureSaver, ASlateDrawsOnItsSavedDrawingAfterALoad) {
    MWEBlackboard& board = *Find("Slate").GetInChildren<MWEBlackboard>(true);
    board.DrawLine({0.2f, 0.7f}, {1.9f, 0.7f}, 0.05f, {0.97f, 0.79f, 0.28f, 1}, true);
    const int y = board.Picture()->Height() / 2, x = board.Picture()->Width() / 2;
    ASSERT_GT(board.Picture()->GetPixel(x, y).r, 200);
    Save();
    // What a restart brings: a fresh black board, the saved bytes, then the load.
    board.Picture()->SetPixel(x, y, {0, 0, 0, 255});
    Load();
    EXPECT_GT(board.Picture()->GetPixel(x, y).r, 150) << "the line is back";
    EXPECT_EQ(board.board->GetSprite()->GetTexture().Get(), board.Picture().Get()) << "and drawn on again";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
