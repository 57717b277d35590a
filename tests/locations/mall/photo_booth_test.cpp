// The photo booth with a doll on its bench: the curtain's closing and opening, the photo that comes out with the
// doll's picture and slides to the tray, the photos' sorting orders, the taps' cooldown, a save during the slide,
// and a restart with the curtain shut.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "extensions/doors/curtain.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/mall/mall_fixture.hpp"
#include "locations/mall/second_floor/photo_booth.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The curtain hangs from x 0 and reaches 2 units shut; the photos come out at the slot and rest at (5, -3).
constexpr const char* Booth = R"(
- name: Flash
  MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}
- name: Bench
  use: toys/socket
  at: [1, -2]
  with: {id: 940, tag: Default\CharSitArea, size: [2, 1.4]}
  MWCMallPhotoBooth:
    rClickable: {_target: /Curtain, _objectId: 942, _typeId: "Game:Mirrowen.Core.MWClickableObject"}
    rCamera: {_target: ./Lens, _objectId: 941}
    spawner: /Slot
    socket: .
    ps: /Flash
    moveTo: [5, -3]
    isOpen: true
  children:
    - {name: Lens, at: [0, 1, -1.66], MWIdentifier: {ID: 941}, Camera: {orthographicSize: 1.2, backgroundColor: "#4E9E6A", enabled: false}}
- name: Curtain
  use: toys/tappable
  at: [0, 0]
  scale: [0.3, 1, 1]
  with: {picture: "emoji:🟥", picture_at: [1, 0], size: [2, 3], area_at: [1, 0], wiggle: [0, 0, 0]}
  MWIdentifier: {ID: 942}
  MWECurtainOpener: {_maxScale: 1, _minScale: 0.3, _isCurtainOpened: true}
- name: Slot
  at: [3, 0]
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  children:
    - name: Pool
      children:
        - {name: Photo 1, use: toys/draggable, with: {id: 943, picture: "emoji:⬜", size: [0.6, 0.6]}}
        - {name: Photo 2, use: toys/draggable, with: {id: 944, picture: "emoji:⬜", size: [0.6, 0.6]}}
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 945}}
)";

class PhotoBoothTest : public MallTest {
protected:
    PhotoBoothTest() { WakePoses(); }
    void Open(const char* yaml = Booth) {
        Room(yaml);
        Frames(2);
    }
    MWCMallPhotoBooth& Booth_() { return Component<MWCMallPhotoBooth>("Bench"); }
    float CurtainX() { return Named("Curtain").GetTransform().LocalScale().x; }
    void Sit() {
        ASSERT_TRUE(Component<MWSocket>("Bench").Receive(Thing("Girl"), false, true));
        Frames(1);
    }
    Ref<Engine::Sprite> Picture(const char* photo) { return Thing(photo).Sprites()->MainSprite()->GetSprite(); }
};

TEST_F(PhotoBoothTest, ASeatedDollIsPhotographedBehindTheShutCurtainAndThePhotoSlidesToTheTray) {
    Open();
    const Ref<Engine::Sprite> blank = Picture("Photo 1");
    Sit();
    RunFor(0.55f);
    EXPECT_NEAR(CurtainX(), 1, 1e-3) << "shut in half a second";
    EXPECT_FALSE(Booth_().isOpen);
    EXPECT_FALSE(Named("Photo 1").ActiveSelf());
    RunFor(1.f); // a second after it shut
    ASSERT_TRUE(Named("Photo 1").ActiveSelf());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Flash").isPlaying);
    const Ref<Engine::Sprite> taken = Picture("Photo 1");
    ASSERT_TRUE(taken);
    EXPECT_NE(taken, blank);
    EXPECT_TRUE(taken->GetTexture()->IsReadable()) << "kept readable, so that a save stores it";
    EXPECT_FLOAT_EQ(taken->PixelsPerUnit(), 300) << "three times the pixels of a capture";
    // The camera looks at the doll in front of the booth's green: the middle of the picture is hers.
    const Engine::Color32 middle =
        taken->GetTexture()->GetPixel(taken->GetTexture()->Width() / 2, taken->GetTexture()->Height() / 2);
    EXPECT_NE(middle, (Engine::Color32{0x4E, 0x9E, 0x6A, 255}));
    EXPECT_EQ(Booth_().InProgress(), Ref<MWDraggableObject>(&Thing("Photo 1")));
    RunFor(0.9f); // waits at the slot
    EXPECT_NEAR(Thing("Photo 1").WorldPosition().x, 3, 1e-3);
    RunFor(0.55f); // halfway out
    EXPECT_NEAR(Thing("Photo 1").WorldPosition().x, 4, 0.15f);
    EXPECT_LT(CurtainX(), 0.9f) << "opening again two seconds after it shut";
    RunFor(0.7f);
    EXPECT_NEAR(Thing("Photo 1").WorldPosition().x, 5, 1e-3);
    EXPECT_NEAR(Thing("Photo 1").WorldPosition().y, -3, 1e-3);
    EXPECT_FALSE(Booth_().InProgress());
    EXPECT_TRUE(Booth_().isOpen);
    EXPECT_NEAR(CurtainX(), 0.3f, 1e-3);
    EXPECT_TRUE(Component<Extensions::MWECurtainOpener>("Curtain")._isCurtainOpened);
    EXPECT_FALSE(Named("Photo 2").ActiveSelf()) << "one photo a sitting";
}

TEST_F(PhotoBoothTest, PhotosTakeTheSortingOrdersOneToAHundredInTurn) {
    Open();
    Booth_().counter = 99;
    Sit();
    RunFor(1.6f);
    EXPECT_EQ(Thing("Photo 1").SortingOrder(), 100);
    EXPECT_EQ(Booth_().counter, 0);
    RunFor(2.f);    // the curtain is open again
    Tap({0.3f, 0}); // and shut by a tap
    RunFor(1.2f);
    ASSERT_TRUE(Named("Photo 2").ActiveSelf());
    EXPECT_EQ(Thing("Photo 2").SortingOrder(), 1);
}

// With a tap animation the curtain hears a new request only twice its frame time after the last: the taps in
// between do not put the photo off.
TEST_F(PhotoBoothTest, TapsWithinTheCooldownStartNoSecondRequest) {
    Open(R"(
- name: Bench
  use: toys/socket
  at: [1, -2]
  with: {id: 950, tag: Default\CharSitArea, size: [2, 1.4]}
  MWCMallPhotoBooth:
    rClickable: {_target: /Curtain, _objectId: 952, _typeId: "Game:Mirrowen.Core.MWClickableObject"}
    rCamera: {_target: ./Lens, _objectId: 951}
    spawner: /Slot
    socket: .
    isOpen: true
  children:
    - {name: Lens, at: [0, 1, -1.66], MWIdentifier: {ID: 951}, Camera: {orthographicSize: 1.2, enabled: false}}
- name: Curtain
  use: toys/tappable
  with: {picture: "emoji:🟥", size: [2, 3], wiggle: [0, 0, 0]}
  MWIdentifier: {ID: 952}
  MWEClickObjectAnimation: {frameSpeed: 0.5, objects: [./Picture]}
- name: Slot
  at: [3, 0]
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  children:
    - name: Pool
      children: [{name: Photo 1, use: toys/draggable, with: {id: 953, picture: "emoji:⬜", size: [0.6, 0.6]}}]
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 954}}
)");
    ASSERT_TRUE(Component<MWSocket>("Bench").Receive(Thing("Girl"), false, true));
    RunFor(3.6f);                               // the sitting's photo request and its curtain are over
    Engine::DestroyImmediate(Named("Photo 1")); // no photo from it, so the next one is the taps'
    Frames(1);
    Tap({0, 0});
    EXPECT_TRUE(Booth_().OnCd());
    EXPECT_FALSE(Booth_().isOpen);
    RunFor(0.2f);
    Tap({0, 0});
    RunFor(0.2f);
    Tap({0, 0}); // shut again
    EXPECT_FALSE(Booth_().isOpen);
    RunFor(0.7f);
    EXPECT_FALSE(Booth_().OnCd()) << "a second after the first tap";
}

TEST_F(PhotoBoothTest, ASaveDuringTheSlidePutsThePhotoInTheTray) {
    Open();
    Sit();
    RunFor(2.9f);
    ASSERT_TRUE(Booth_().InProgress());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_NEAR(Thing("Photo 1").WorldPosition().x, 5, 1e-3);
    EXPECT_NEAR(Thing("Photo 1").WorldPosition().y, -3, 1e-3);
}

TEST_F(PhotoBoothTest, ADollTakenOffTheBenchStandsAtDepthZero) {
    Open();
    Sit();
    Engine::Transform& girl = Named("Girl").GetTransform();
    girl.SetLocalPosition({girl.LocalPosition().x, girl.LocalPosition().y, -0.4f});
    ASSERT_TRUE(Component<MWSocket>("Bench").Remove(Thing("Girl")));
    Frames(1);
    EXPECT_FLOAT_EQ(girl.LocalPosition().z, 0);
}

// A save made while the booth had the curtain shut brings it back shut; the booth and the curtain agree on it, so
// the first tap opens it.
TEST_F(PhotoBoothTest, ALoadWithTheCurtainShutLetsTheFirstTapOpenIt) {
    Open();
    Named("Curtain").GetTransform().SetLocalScale({1, 1, 1});
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_FALSE(Booth_().isOpen);
    EXPECT_FALSE(Component<Extensions::MWECurtainOpener>("Curtain")._isCurtainOpened);
    Tap({0.5f, 0});
    RunFor(0.6f);
    EXPECT_NEAR(CurtainX(), 0.3f, 1e-3);
    EXPECT_TRUE(Booth_().isOpen);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
