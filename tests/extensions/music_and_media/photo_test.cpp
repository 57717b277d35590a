// Photographs: the hidden camera's pictures of a thing, and the toy camera held up to a doll's head, which gives one
// print per visit with a picture of the room in it.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/music_and_media/photo_camera.hpp"
#include "extensions/music_and_media/photo_print.hpp"
#include "extensions/music_and_media/photographer.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Photos : public ThingsTest {};

TEST_F(Photos, APhotographFitsTheThingAndLeavesItWhereItWas) {
    Room(R"(
- {name: Apple, at: [2, 1], SpriteRenderer: {sprite: art/props/apple}}
- {name: Plank, at: [-3, 1], scale: [4, 0.5], SpriteRenderer: {sprite: art/props/apple}}
- {name: Nothing, at: [-5, 2]}
)");
    Engine::SceneObject& apple = Find("Apple");
    Engine::Texture* picture = MWEPhotograf::TakePhotograf(64, 64, apple, true, 4);
    ASSERT_TRUE(MWEPhotograf::PhotoCamera());
    EXPECT_EQ(picture->Name(), "photograph ofApple");
    EXPECT_EQ(picture->Width(), 64);
    EXPECT_EQ(apple.GetTransform().Position(), (Engine::Vec3{2, 1, 0})) << "put back";
    const Core::Rectangle view = MWEPhotograf::CalculateSpritesView(apple);
    EXPECT_NEAR(MWEPhotograf::PhotoCamera()->orthographicSize, view.height / 2, 1e-4f);
    EXPECT_GT(picture->GetPixel(32, 32).a, 200) << "the apple fills the middle";
    EXPECT_EQ(picture->GetPixel(0, 0).a, 0) << "on a clear background";
    Engine::DestroyImmediate(*picture);

    // A wide thing is fitted by its width; a thing with no picture keeps the size of the one before.
    const Engine::Ref<Engine::Camera> camera = MWEPhotograf::PhotoCamera();
    Engine::DestroyImmediate(*MWEPhotograf::TakePhotograf(64, 64, Find("Plank"), true, 4));
    EXPECT_NEAR(camera->orthographicSize, MWEPhotograf::CalculateSpritesView(Find("Plank")).width / 2, 1e-4f);
    const float before = camera->orthographicSize;
    Engine::DestroyImmediate(*MWEPhotograf::TakePhotograf(64, 64, Find("Nothing"), true, 4));
    EXPECT_EQ(camera->orthographicSize, before);
    EXPECT_EQ(MWEPhotograf::PhotoCamera().Get(), camera.Get()) << "one camera for every picture";

    // A preview sprite is the thing at its own size.
    Engine::Sprite* preview = MWEPhotograf::CreatePreviewSprite(512, 512, apple);
    EXPECT_NEAR(preview->Size().y, std::max(view.width, view.height), 1e-3f);
}

TEST_F(Photos, TheCameraAtAHeadGivesOnePrintOfTheRoomPerVisit) {
    Room(R"(
- {name: Girl, use: characters/girl, at: [-2, -3.4]}
- {name: Toy camera, use: music_and_media/photo_camera, at: [3, -3], with: {id: 25101, print1: 25102, print2: 25103, print3: 25104}}
- {name: Plain, at: [-5, 0], use: toys/socket, with: {id: 25105, tag: Default\CharHat, size: [1, 1]}}
)");
    auto& camera = *Find("Toy camera").Get<MWEPhotoCamera>();
    auto& girl = *Find("Girl").Get<MWECharacterController>();
    const Vec2 head = girl.socketData.hat->WorldPosition();
    std::vector<MWEPhotoPrint*> prints;
    for (const char* p :
         {"Toy camera/Prints/Pool/Print 1", "Toy camera/Prints/Pool/Print 2", "Toy camera/Prints/Pool/Print 3"})
        prints.push_back(Find(p).Get<MWEPhotoPrint>().Get());
    auto out = [&] {
        return std::count_if(prints.begin(), prints.end(), [](auto* p) { return p->Owner().ActiveSelf(); });
    };
    ASSERT_EQ(out(), 0) << "the prints wait inside";

    Hold(camera.WorldPosition(), head + Vec2{0, -0.6f});
    HoldThingAt(camera, head);
    RunFor(0.5f);
    EXPECT_EQ(out(), 1);
    EXPECT_TRUE(camera.EffectIsPlaying()) << "flash and click";
    // Staying over the head gives no second print; the head of no figure gives none at all.
    RunFor(0.5f);
    EXPECT_EQ(out(), 1);
    HoldThingAt(camera, At("Plain"));
    RunFor(0.3f);
    EXPECT_EQ(out(), 1);
    EXPECT_FALSE(camera.EffectIsPlaying());
    // Back over the head, as a hand moves.
    const Vec2 from = finger, to = finger + (head - camera.WorldPosition());
    for (int i = 1; i <= 8; ++i) {
        finger = from + (to - from) * (static_cast<float>(i) / 8);
        TouchScript::Move(1, Pixel(finger));
        Frames(1);
    }
    RunFor(0.5f);
    EXPECT_EQ(out(), 2) << "a new visit, a new print";
    Release();

    // The first print fell into the room and shows the room: its picture is not the blank card.
    MWEPhotoPrint& print = *prints[0];
    EXPECT_FALSE(print.pictureBytes.empty());
    ASSERT_TRUE(print.picture->Enabled());
    const Engine::Ref<Engine::Texture> photo = print.picture->GetSprite()->GetTexture();
    int coloured = 0;
    for (int x = 0; x < photo->Width(); x += 5)
        for (int y = 0; y < photo->Height(); y += 5) {
            const Engine::Color32 c = photo->GetPixel(x, y);
            coloured += (c.r != 255 || c.g != 246 || c.b != 230) ? 1 : 0;
        }
    EXPECT_GT(coloured, 40) << "the girl and the floor are in it, not just paper";
    EXPECT_LT(print.WorldPositionY(), -2) << "it fell to the floor";

    // Its bytes alone bring the picture back, as after a restart; bytes that are no picture leave the card blank.
    std::vector<std::uint8_t> saved = print.pictureBytes;
    print.pictureBytes.clear();
    print.ShowPicture();
    EXPECT_FALSE(print.picture->Enabled());
    print.pictureBytes = saved;
    print.ShowPicture();
    ASSERT_TRUE(print.picture->Enabled());
    EXPECT_EQ(print.picture->GetSprite()->GetTexture()->GetPixel(100, 75), photo->GetPixel(100, 75));
    AllowError("picture");
    print.pictureBytes = {1, 2, 3};
    print.ShowPicture();
    EXPECT_FALSE(print.picture->Enabled());
    EXPECT_EQ(print.pictureBytes.size(), 3u) << "kept as they are";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
