// The surf ride's photo booth: the camera's picture takes the template's size, waits on the screen, and a press on
// the print button puts out one photo that carries it; a placeholder screen prints nothing. The photo frame gives
// what is taken out of it its size from before, once, however the socket lets it go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/pictures.hpp"
#include "locations/park/surf_ride/photo_booth.hpp"
#include "locations/park/surf_ride/photo_frame.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Drives a small booth room through its own parts: a capture on Lens makes a picture from its
// prefab and leaves it on Screen, and a tap on Print moves that picture onto a photo from the pool
// below Photos. The frame test leaves the booth alone and talks to the Frame socket directly,
// comparing a card's scale before, inside and after. The pool manager is shared through a static
// Instance, so it is set up before the room loads and taken down after each test.
constexpr const char* BoothRoom = R"(
- name: Booth camera
  at: [40, 0, -10]
  Camera: {orthographicSize: 2, backgroundColor: "#2040c0"}
- name: Booth
  MWIdentifier: {ID: 64580}
  MWCBrisko1SurfUpPhotoBooth:
    screen: ./Screen#SpriteRenderer
    trigger: /Print
    rSpawner: {_target: /Photos, _objectId: 64581, _typeId: "Game:Mirrowen.Core.MWClickSpawner"}
  children: [{name: Screen, SpriteRenderer: {}}]
- name: Lens
  MWCBrisko1SurfUpCapture:
    rCamera: {_target: "/Booth camera"}
    photoBooth: {_target: /Booth, _objectId: 64580, _typeId: "Game:Mirrowen.Locations.MWCBrisko1SurfUpPhotoBooth"}
- {name: Print, at: [-4, -2], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- name: Photos
  at: [3, 0]
  MWIdentifier: {ID: 64581}
  MWClickSpawner: {poolTransform: ./Pool}
  children:
    - name: Pool
      children:
        - {name: Photo 1, use: toys/draggable, with: {id: 64582, picture: "emoji:🖼"}}
        - {name: Photo 2, use: toys/draggable, with: {id: 64583, picture: "emoji:🖼"}}
- name: Frame
  use: toys/socket
  at: [-3, 2]
  with: {id: 64584, tag: Park\PhotoFrame, size: [2, 2]}
  MWCBrisko1ResetRemovedItemScale: {}
  children: [{name: Hung card, use: toys/draggable, scale: 0.5, with: {id: 64586, picture: "emoji:🖼", tags: [{socketTag: {name: Park\PhotoFrame}}]}}]
- {name: Card, use: toys/draggable, at: [3, -2], with: {id: 64585, picture: "emoji:🖼", tags: [{socketTag: {name: Park\PhotoFrame}}]}}
)";

class PhotoBoothTest : public LocationTest {
protected:
    // The pool manager is made and woken before the room with its spawner is loaded. The two
    // frames then let the room run before a test touches it.
    PhotoBoothTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        Room(BoothRoom);
        Frames(2);
    }
    // Instance is static and outlives the fixture, so it is cleared after the manager is
    // destroyed. Otherwise the next test would start with a pointer to a dead object.
    ~PhotoBoothTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    Engine::SpriteRenderer& Screen() { return *Find("Booth/Screen").Get<Engine::SpriteRenderer>(); }
    MWCBrisko1SurfUpCapture& Lens() { return *Find("Lens").Get<MWCBrisko1SurfUpCapture>(); }
    // A photo counts as out when it is active in the hierarchy; those still waiting in the pool
    // are not. The room has two, so the result runs from 0 to 2.
    int PhotosOut() {
        int out = 0;
        for (const char* name : {"Photo 1", "Photo 2"})
            out += Named(name).ActiveInHierarchy() ? 1 : 0;
        return out;
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(PhotoBoothTest, APictureHasTheTemplatesSizeTimesTheMultipliersAndWaitsOnTheScreen) {
    Lens().prefab = Solid(420, 300, 100);
    Lens().Capture();
    Ref<Engine::Sprite> picture = Screen().GetSprite();
    ASSERT_TRUE(picture);
    // With the fields as they come, the picture has three times the template's pixels: 420 x 3 =
    // 1260 and 300 x 3 = 900. The pixels per unit grow alike, 100 x 3 = 300, so the size in the
    // world stays 1260 / 300 = 4.2 by 900 / 300 = 3.
    EXPECT_EQ(picture->GetTexture()->Width(), 1260);
    EXPECT_EQ(picture->GetTexture()->Height(), 900);
    EXPECT_FLOAT_EQ(picture->PixelsPerUnit(), 300);
    EXPECT_FLOAT_EQ(picture->Size().x, 4.2f);
    EXPECT_FLOAT_EQ(picture->Size().y, 3);

    Lens().widthMultiplier = 0.5f;
    Lens().heightMultiplier = 1.5f;
    Lens().quality = 1;
    Lens().Capture();
    EXPECT_NE(Screen().GetSprite(), picture) << "a new picture replaces the one shown";
    // At quality 1 just the multipliers count: 420 x 0.5 = 210 and 300 x 1.5 = 450.
    EXPECT_EQ(Screen().GetSprite()->GetTexture()->Width(), 210);
    EXPECT_EQ(Screen().GetSprite()->GetTexture()->Height(), 450);

    Lens().prefab = {};
    AllowError("no picture to take the size of");
    const Ref<Engine::Sprite> before = Screen().GetSprite();
    Lens().Capture();
    EXPECT_EQ(Screen().GetSprite(), before) << "no template, no picture: the screen keeps what it shows";
}

TEST_F(PhotoBoothTest, PrintingPutsOutOnePhotoWithThePictureAndEmptiesTheScreen) {
    Lens().prefab = Solid(420, 300, 100);
    Lens().Capture();
    // Taken before the tap, because printing empties the screen and the picture could not be read
    // from it afterwards.
    const Ref<Engine::Sprite> picture = Screen().GetSprite();
    Tap({-4, -2});
    Frames(2);
    ASSERT_EQ(PhotosOut(), 1);
    EXPECT_FALSE(Screen().GetSprite());
    // Either pooled photo may be the one handed out. The count of 1 asserted above means that if
    // Photo 1 is not active, Photo 2 is.
    Engine::SceneObject& photo = Named(Named("Photo 1").ActiveInHierarchy() ? "Photo 1" : "Photo 2");
    EXPECT_EQ(photo.GetInChildren<Engine::SpriteRenderer>()->GetSprite(), picture);
    Tap({-4, -2});
    Frames(2);
    EXPECT_EQ(PhotosOut(), 1) << "the second press finds the screen empty";
}

// The placeholder's name is matched as it is written: "Transparent" is a picture like any other.
TEST_F(PhotoBoothTest, AScreenShowingAPlaceholderPrintsNothing) {
    for (const auto& [name, prints] : std::vector<std::pair<std::string, int>>{
             {"transparent", 0}, {"screen_transparent_1", 0}, {"Transparent", 1}}) {
        Screen().SetSprite(Solid(4, 4, 100, name));
        // A photo printed by an earlier row stays out, so each row looks at the growth and not at
        // the total.
        const int before = PhotosOut();
        Tap({-4, -2});
        Frames(2);
        EXPECT_EQ(PhotosOut() - before, prints) << name;
    }
}

TEST_F(PhotoBoothTest, TheFrameGivesBackTheSizeFromBeforeOnceHoweverItLetsGo) {
    auto& frame = Component<MWSocket>("Frame");
    // The card is written as a child of the frame with scale 0.5, so the frame must have taken it
    // in while loading, without any Receive call.
    ASSERT_TRUE(frame.Contains(Thing("Hung card")));
    frame.Remove(Thing("Hung card"));
    EXPECT_FLOAT_EQ(Named("Hung card").GetTransform().LocalScale().x, 1)
        << "what hung in the frame from the start has no size from before it: it gets the scale 1";
    EXPECT_FLOAT_EQ(Named("Hung card").GetTransform().LocalScale().y, 1);
    Frames(30);
    auto& card = Thing("Card");
    // The same card goes through twice, so the second pass also shows that a size can be
    // remembered anew after it was given back.
    for (bool discard : {false, true}) {
        card.GetTransform().SetLocalScale({0.5f, 0.5f, 1});
        ASSERT_TRUE(frame.Receive(card));
        Frames(30);
        ASSERT_TRUE(frame.Contains(card));
        // Three different scales tell the outcomes apart: 0.5 from before the frame, 2 while
        // inside, and 1 for a card with no remembered size. Ending at 0.5 after a discard shows
        // that its second notice did not replace the size with 1.
        card.GetTransform().SetLocalScale({2, 2, 1});
        if (discard)
            frame.Discard(card); // heard as a removal, then as a discard
        else
            frame.Remove(card);
        EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 0.5f) << (discard ? "discarded" : "removed");
        Frames(30);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
