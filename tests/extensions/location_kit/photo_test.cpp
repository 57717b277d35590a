// Photos: a camera's view becomes a picture of the right size, on the thing photographed, named in turn.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/location_kit/photo.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Points a booth's camera at a plain red sprite and checks the sprites that Capture makes from its
// view. Solid gives the sitter and the frame known sizes, since a sprite spans its pixels over
// pixelsPerUnit: 400 at 100 is 4 units. The fixture builds the scene anew for each test. One test
// lets Capture replace a draggable's main sprite, the other asks for photos by bare width and
// height and looks at their names.
Ref<Engine::Sprite> Solid(int w, int h, float pixelsPerUnit, Engine::Color32 c = {200, 40, 40, 255}) {
    auto* t = Engine::Texture::Create(w, h);
    t->SetPixels(std::vector<Engine::Color32>(static_cast<std::size_t>(w) * h, c));
    t->Apply();
    return Ref<Engine::Sprite>(Engine::Sprite::Create(Ref<Engine::Texture>(t), pixelsPerUnit));
}

class Photo : public LocationKitTest {
protected:
    Photo() {
        Room(R"(
- name: Booth camera
  at: [40, 0, -10]
  Camera: {orthographicSize: 1, backgroundColor: "#2040c0"}
- {name: Sitter, at: [40, 0], SpriteRenderer: {}}
- name: Booth
  MWCMallPhoto: {rCamera: {_target: "/Booth camera"}}
- {name: Frame, use: toys/draggable, at: [0, 0], with: {id: 23501, picture: "emoji:🖼"}}
)");
        // The camera sees 2 units from top to bottom, as orthographicSize is half the height. The
        // sitter is 4 units tall, so the middle of a photo shows its red and not the blue
        // background.
        Find("Sitter").Get<Engine::SpriteRenderer>()->SetSprite(Solid(400, 400, 100));
        booth = Find("Booth").Get<MWCMallPhoto>().Get();
    }
    MWCMallPhoto* booth = nullptr;
};

TEST_F(Photo, APictureCoversTheSameWorldWhateverItsQuality) {
    auto& frame = *Find("Frame").Get<Core::MWDraggableObject>();
    Engine::SpriteRenderer& main = *frame.Sprites()->MainSprite();
    // 256 by 128 at 100 is 2.56 by 1.28 units. Quality 3 multiplies the pixels and pixelsPerUnit
    // alike, to 768 by 384 at 300, which leaves the world size as it was.
    main.SetSprite(Solid(256, 128, 100));
    booth->Capture(&frame, 3);
    const Engine::Sprite& photo = *main.GetSprite();
    EXPECT_EQ(photo.GetTexture()->Width(), 768);
    EXPECT_EQ(photo.GetTexture()->Height(), 384);
    EXPECT_FLOAT_EQ(photo.PixelsPerUnit(), 300);
    EXPECT_FLOAT_EQ(photo.Size().x, 2.56f);
    EXPECT_FLOAT_EQ(photo.Size().y, 1.28f);
    const Engine::Color32 middle = photo.GetTexture()->GetPixel(384, 192);
    EXPECT_GT(middle.r, 150) << "the sitter is in the picture";
    EXPECT_LT(middle.b, 100);
    EXPECT_FALSE(booth->cam->Enabled()) << "the camera is switched off after the photo";
    // The first Capture left its photo as the main sprite, so it must be cleared to reach the case
    // without a picture.
    main.SetSprite({});
    booth->Capture(&frame, 1);
    EXPECT_EQ(main.GetSprite()->GetTexture()->Width(), 42) << "a thing without a picture gets a small one";
}

TEST_F(Photo, SizesAreCapturePixelsAndNamesGoInTurn) {
    int w = 0, h = 0;
    // 400 by 100 at 200 is 2 by 0.5 units, and the sizes come out at 100 pixels a unit whatever
    // the sprite's own density: 200 by 50.
    MWCMallPhoto::GetSpriteSizes(*Solid(400, 100, 200), w, h);
    EXPECT_EQ(w, 200);
    EXPECT_EQ(h, 50);
    booth->ids = {7, 9};
    // With this off the camera is still on after the captures; the test above keeps the default
    // and finds it off.
    booth->handleCameraEnabled = false;
    std::vector<std::string> names;
    // Three photos over two ids show the wrap: the third is named 7 again.
    for (int i = 0; i < 3; ++i)
        names.push_back(booth->Capture(10, 10, 1)->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"7", "9", "7"}));
    EXPECT_TRUE(booth->cam->Enabled());
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
