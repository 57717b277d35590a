// The studio: the photo the toy camera takes of a doll on the stand, the poster it prints with the computer's
// border, the frames that preview a carried poster, the frames' depth and the lighting umbrella.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_hovering.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/beautycontest/studio/computer.hpp"
#include "locations/beautycontest/studio/lighting_umbrella.hpp"
#include "locations/beautycontest/studio/poster_wall.hpp"
#include "locations/beautycontest/studio/studio_camera.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The stand at (-3, -2) before its backdrop; the printer's slot at (1, 0) puts the posters out 1 lower; the
// computer at (4, 2) has two backdrops, each with a border of its own. The frames hang at the top left.
constexpr const char* Studio = R"(
- {name: Backdrop, at: [-3, 0], SpriteRenderer: {sortingOrder: -10}}
- name: Stand
  use: toys/socket
  at: [-3, -2]
  with: {id: 990, tag: Default\CharStandArea, size: [1.8, 1.2]}
  children:
    - {name: Lens, at: [0, 1.5, -1.66], MWIdentifier: {ID: 991}, Camera: {orthographicSize: 1.6, backgroundColor: "#4E9E6A", enabled: false}}
- {name: Spot, at: [-3, 0], layer: 8, BoxCollider2D: {size: [2.4, 3], isTrigger: true}, MWHovering: {hoverTag: {name: Studio\PhotoStand}}}
- name: Printer
  MWCBeautyContestPhotoCapture:
    rCamera: {_target: /Stand/Lens, _objectId: 991}
    charStandArea: "/Stand#MWSocket"
    spawner: /Slot
    movePosterBy: [0, -1, 0]
    posterOverlays: ["emoji:⭐", "emoji:💖"]
    posterFolds: ["emoji:🔶", "emoji:🔷"]
    computerScreen: /Computer
    duration: 1
    photoDelay: 1
    rHoverArea: "/Spot#MWHovering"
- name: Slot
  at: [1, 0]
  MWClickSpawner: {poolTransform: ./Pool, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  children:
    - name: Pool
      children:
        - {name: poster_beauty_contest 1, use: toys/draggable, with: {id: 992, picture: "emoji:⬜", size: [1, 1], tags: [{socketTag: {name: Studio\PosterFrame}}]}, children: [{name: Sprites, children: [{name: Border, SpriteRenderer: {}}, {name: Fold, SpriteRenderer: {}}]}]}
        - {name: poster_beauty_contest 2, use: toys/draggable, with: {id: 993, picture: "emoji:⬜", size: [1, 1], tags: [{socketTag: {name: Studio\PosterFrame}}]}, children: [{name: Sprites, children: [{name: Border, SpriteRenderer: {}}, {name: Fold, SpriteRenderer: {}}]}]}
- name: Computer
  use: toys/tappable
  at: [4, 2]
  with: {picture: "emoji:💻", size: [1.2, 1.2], wiggle: [0, 0, 0]}
  MWCBeautyContestComputerScreen: {computerBGs: ["emoji:🌌", "emoji:🌸"], photoScreenBGs: ["emoji:🌃", "emoji:🌺"], computerScreen: "./Screen#SpriteRenderer", photoScreen: "/Backdrop#SpriteRenderer"}
  children: [{name: Screen, SpriteRenderer: {}}]
- name: Wall
  MWCBeautycontestPostersPreview: {}
  children:
    - name: Frame 1
      at: [-5, 2.5]
      children:
        - {name: Holder, use: toys/socket, with: {id: 994, tag: Studio\PosterFrame, size: [1.2, 1.2]}, MWCBeautyContestSetZOnReceive: {zToSet: -0.3}}
        - {name: Preview 1, SpriteRenderer: {}}
        - {name: Border 1, SpriteRenderer: {}}
    - name: Frame 2
      at: [-2.5, 2.5]
      children:
        - {name: Holder, use: toys/socket, with: {id: 995, tag: Studio\PosterFrame, size: [1.2, 1.2]}}
        - {name: Preview 2, SpriteRenderer: {}}
        - {name: Border 2, SpriteRenderer: {}}
- {name: Girl, use: characters/girl, at: [-5.5, -3.4], MWIdentifier: {ID: 996}}
- {name: Ball, use: toys/draggable, at: [5.5, -3.4], with: {id: 997, picture: "emoji:⚽", size: [0.8, 0.8]}}
- name: photo_camera_bc
  use: toys/draggable
  at: [3, -3.4]
  with: {id: 998, picture: "emoji:📷", size: [0.8, 0.8]}
  MWDraggableObject: {hoverTags: [{hoverTag: {name: Studio\PhotoStand}}]}
  children: [{name: Flash, MWEInstantiateParticleSystem: {sprite: "emoji:✨", loop: false}}]
)";

class StudioTest : public PooledLocationTest {
protected:
    // The poses are woken before any test loads the room with the girl in it.
    StudioTest() { WakePoses(); }
    void Open() {
        Room(Studio);
        Frames(2);
    }
    MWCBeautyContestPhotoCapture& Capture() { return Component<MWCBeautyContestPhotoCapture>("Printer"); }
    // The girl is put into the socket directly, without being carried, and the frame lets the
    // stand react before the camera comes.
    void Stand() {
        ASSERT_TRUE(Component<MWSocket>("Stand").Receive(Thing("Girl"), false, true));
        Frames(1);
    }
    // The toy camera comes over the stand.
    void Shoot(const char* thing = "photo_camera_bc") {
        // The hover is raised by calling EnterRegion on the spot, so the thing itself is not moved
        // or touched. Each call counts as one visit, and the name can be changed to try something
        // other than the camera.
        MWDraggableObject& d = Thing(thing);
        Component<MWHovering>("Spot").EnterRegion(Ref<MWBehaviour>(&d), Ref<MWDraggableObject>(&d), {-3, 0});
        Frames(1);
    }
    // Two posters of the girl, out of the printer.
    void PrintTwo() {
        Open();
        Stand();
        // photoDelay and duration are 1 s each, so a poster takes 2 s. 2.2 s lets the first one
        // finish before the second visit, which would be ignored while a print is going on.
        for (int i = 0; i < 2; ++i) {
            Shoot();
            RunFor(2.2f);
        }
    }
    Ref<Engine::Sprite> Picture(const char* poster) { return Thing(poster).Sprites()->MainSprite()->GetSprite(); }
    // The poster's border (1) or folded corner (2), below its picture (0).
    Engine::SceneObject& Part(const char* poster, int index) {
        // The parts are found by their position among the children and not by name, so their order
        // in the prefab matters. This also reaches a part that is switched off.
        return Thing(poster).Sprites()->GetTransform().Child(index)->Owner();
    }
    Ref<Engine::Sprite> Child(const char* poster, const char* child) {
        // Any name but "Border" is taken as the folded corner.
        return Part(poster, std::string(child) == "Border" ? 1 : 2).Get<Engine::SpriteRenderer>()->GetSprite();
    }
    // A renderer without a sprite gives an empty reference, which is how the tests see that a
    // frame shows no preview.
    Ref<Engine::Sprite> Shown(const char* renderer) {
        return Named(renderer).Get<Engine::SpriteRenderer>()->GetSprite();
    }
};

TEST_F(StudioTest, TheCameraOverADollPrintsOnePosterOfHerThatSlidesOut) {
    Open();
    // The picture is kept from before the first photo, to show later that the print replaced it.
    const Ref<Engine::Sprite> blank = Picture("poster_beauty_contest 1");
    Shoot();
    // 2.5 s is longer than the 2 s of a whole print, so a poster started by mistake would be out
    // by now.
    RunFor(2.5f);
    EXPECT_FALSE(Named("poster_beauty_contest 1").ActiveSelf()) << "nobody on the stand";
    Stand();
    EXPECT_TRUE(Capture().CanShoot());
    Shoot();
    // The camera is taken from the moment of the shot and not only once the poster begins to move.
    EXPECT_FALSE(Capture().CanShoot());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Flash").isPlaying);
    Frames(1);
    ASSERT_TRUE(Named("poster_beauty_contest 1").ActiveSelf());
    // The poster is already switched on and in progress although it does not slide until the delay
    // is over.
    ASSERT_EQ(Capture().InProgress(), Ref<MWDraggableObject>(&Thing("poster_beauty_contest 1")));
    const Ref<Engine::Sprite> photo = Picture("poster_beauty_contest 1");
    ASSERT_TRUE(photo);
    EXPECT_NE(photo, blank);
    EXPECT_TRUE(photo->GetTexture()->IsReadable()) << "kept readable, so that a save stores it";
    // The colour compared with is the lens's backgroundColor, #4E9E6A. The middle pixel is used
    // because the doll stands before the middle of the lens.
    const Engine::Color32 middle =
        photo->GetTexture()->GetPixel(photo->GetTexture()->Width() / 2, photo->GetTexture()->Height() / 2);
    EXPECT_NE(middle, (Engine::Color32{0x4E, 0x9E, 0x6A, 255})) << "the doll, not the empty backdrop";
    EXPECT_EQ(Child("poster_beauty_contest 1", "Border"), Capture().posterOverlays[0]);
    // A fresh poster shows its border and keeps the folded corner hidden.
    EXPECT_TRUE(Part("poster_beauty_contest 1", 1).ActiveSelf());
    EXPECT_FALSE(Part("poster_beauty_contest 1", 2).ActiveSelf());
    EXPECT_FALSE(Thing("poster_beauty_contest 1").Physics()->DraggableCollider()->Enabled()) << "not while printing";
    Shoot(); // again while it prints: nothing
    // The slide begins after the 1 s delay, so at 1.5 s half of its 1 s has gone: half of
    // movePosterBy's -1 gives y -0.5. The wide tolerance covers the few frames that ran before.
    RunFor(1.5f);
    EXPECT_NEAR(Thing("poster_beauty_contest 1").WorldPosition().y, -0.5f, 0.1f) << "half way out";
    // 1.5 + 0.6 = 2.1 s is past the whole print, so the poster lies at its full distance, and its
    // collider is on again so that it can be picked up.
    RunFor(0.6f);
    EXPECT_NEAR(Thing("poster_beauty_contest 1").WorldPosition().y, -1, 1e-3);
    EXPECT_TRUE(Thing("poster_beauty_contest 1").Physics()->DraggableCollider()->Enabled());
    EXPECT_FALSE(Capture().InProgress());
    EXPECT_TRUE(Capture().CanShoot());
    // The visit made during the print was dropped and not kept for later, otherwise the second
    // poster would be coming out now.
    EXPECT_FALSE(Named("poster_beauty_contest 2").ActiveSelf()) << "one poster a visit";
    Shoot("Ball"); // only the toy camera takes photos
    RunFor(2.5f);
    EXPECT_FALSE(Named("poster_beauty_contest 2").ActiveSelf());
}

TEST_F(StudioTest, ADollLeavingDuringThePrintLetsItFinishAndStopsFurtherPhotos) {
    Open();
    Stand();
    Shoot();
    RunFor(0.5f);
    // At 0.5 s the poster is still in its delay, before the slide. The photo is already taken, so
    // the print no longer needs the doll.
    ASSERT_TRUE(Component<MWSocket>("Stand").Remove(Thing("Girl")));
    Frames(1);
    // Two things can hold the camera back here, the running print and the empty stand.
    EXPECT_FALSE(Capture().CanShoot());
    RunFor(2.f);
    EXPECT_NEAR(Thing("poster_beauty_contest 1").WorldPosition().y, -1, 1e-3) << "the poster finished";
    // The counter is set to just below its limit: from 99 the next poster gets order 100 and the
    // counter goes back to 0, so the one after it gets 0 + 1 = 1.
    Capture().counter = 99;
    Stand();
    Shoot();
    Frames(1);
    EXPECT_EQ(Thing("poster_beauty_contest 2").SortingOrder(), 100);
    EXPECT_EQ(Capture().counter, 0) << "the next poster is at order 1 again";
}

TEST_F(StudioTest, TheComputerGoesRoundItsBackdropsAndThePosterTakesTheBorderOfTheOneShown) {
    Open();
    auto& computer = Component<MWCBeautyContestComputerScreen>("Computer");
    // The computer's own screen and the backdrop behind the stand are two lists read with one
    // index, and both are set at the start without a tap.
    EXPECT_EQ(Shown("Screen"), computer.computerBGs[0]);
    EXPECT_EQ(Shown("Backdrop"), computer.photoScreenBGs[0]);
    Tap({4, 2});
    EXPECT_EQ(computer.currentBackgroundIndex, 1);
    EXPECT_EQ(Shown("Backdrop"), computer.photoScreenBGs[1]);
    Stand();
    Shoot();
    Frames(1);
    // The poster's border and fold are taken with the same index as the backdrop, here 1. The four
    // lists therefore have to be kept in the same order and at the same length.
    EXPECT_EQ(Child("poster_beauty_contest 1", "Border"), Capture().posterOverlays[1]);
    EXPECT_EQ(Child("poster_beauty_contest 1", "Fold"), Capture().posterFolds[1]);
    // With two backdrops the index goes 0, 1 and then 0 again.
    Tap({4, 2});
    EXPECT_EQ(computer.currentBackgroundIndex, 0) << "as many taps as backdrops: the first again";
    EXPECT_EQ(Shown("Screen"), computer.computerBGs[0]);
}

// A save while a poster prints takes it back into the printer; the camera may shoot again.
TEST_F(StudioTest, ASaveDuringThePrintTakesThePosterBack) {
    Open();
    Stand();
    Shoot();
    // The poster is still waiting out its delay when the save comes.
    RunFor(0.5f);
    ASSERT_TRUE(Capture().InProgress());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Frames(2);
    EXPECT_FALSE(Capture().InProgress());
    EXPECT_TRUE(Capture().CanShoot());
    // A poster taken back is switched off, like one that has not been printed yet.
    EXPECT_FALSE(Named("poster_beauty_contest 1").ActiveSelf());
    // The 2 s run past the time at which the cancelled print would have ended, so the poster in
    // progress below can only come from the new visit.
    RunFor(2.f);
    Shoot();
    Frames(1);
    EXPECT_TRUE(Capture().InProgress()) << "the next visit prints";
}

TEST_F(StudioTest, ACarriedPosterShowsInTheEmptyFramesAndTheLastPickedWins) {
    PrintTwo();
    MWDraggableObject& first = Thing("poster_beauty_contest 1");
    MWDraggableObject& second = Thing("poster_beauty_contest 2");
    // Filling the second frame first leaves Frame 1 as the only empty one, so one carried poster
    // tests both cases at once.
    ASSERT_TRUE(Component<MWSocket>("Wall/Frame 2/Holder").Receive(second, false, true));
    Frames(2);
    EXPECT_FLOAT_EQ(second.GetTransform().LocalPosition().z, 0) << "only the first frame sets a depth";
    // The preview takes the poster's border along with its picture, each into a renderer of its
    // own.
    Press(first.WorldPosition());
    RunFor(0.2f);
    EXPECT_EQ(Shown("Preview 1"), Picture("poster_beauty_contest 1"));
    EXPECT_EQ(Shown("Border 1"), Child("poster_beauty_contest 1", "Border"));
    EXPECT_FALSE(Shown("Preview 2")) << "a frame with a poster in it shows no preview";
    // (-5, 2.5) is Frame 1. Letting go there puts the poster into the holder, which ends the
    // preview and applies zToSet, the -0.3 checked below.
    BringTo(first, {-5, 2.5});
    Release();
    RunFor(0.2f);
    EXPECT_TRUE(Component<MWSocket>("Wall/Frame 1/Holder").Contains(first));
    EXPECT_FLOAT_EQ(first.GetTransform().LocalPosition().z, -0.3f);
    EXPECT_FALSE(Shown("Preview 1"));
    // Carrying something else shows nothing.
    Press(Thing("Ball").WorldPosition());
    // Frame 2 is looked at here and still has its poster in it. Its preview stays empty while the
    // ball is held.
    RunFor(0.2f);
    EXPECT_FALSE(Shown("Preview 2"));
    Release();
}

TEST_F(StudioTest, TwoCarriedPostersShowTheOnePickedUpLast) {
    PrintTwo();
    MWDraggableObject& first = Thing("poster_beauty_contest 1");
    MWDraggableObject& second = Thing("poster_beauty_contest 2");
    // Both posters came out of the same slot and lie on the same spot at (1, -1). This one is
    // moved aside so that each finger touches the poster meant for it.
    second.SetWorldPosition({3, 0});
    Frames(2);
    // Pointers 1 and 2 are two fingers held down together; the 0.2 s between them makes clear
    // which poster was picked up last.
    TouchScript::Down(1, Pixel(first.WorldPosition()));
    RunFor(0.2f);
    TouchScript::Down(2, Pixel(second.WorldPosition()));
    RunFor(0.2f);
    auto& wall = Component<MWCBeautycontestPostersPreview>("Wall");
    ASSERT_EQ(wall.Carried().size(), 2u);
    EXPECT_EQ(Shown("Preview 1"), Picture("poster_beauty_contest 2"));
    // Letting go of the later poster brings the earlier one back into the preview, so the wall has
    // to remember every carried poster in order and not just the latest.
    TouchScript::Up(2, Pixel(second.WorldPosition()));
    RunFor(0.2f);
    EXPECT_EQ(Shown("Preview 1"), Picture("poster_beauty_contest 1"));
    TouchScript::Up(1, Pixel(first.WorldPosition()));
    RunFor(0.2f);
    // With nothing carried the list is empty and the preview is cleared.
    EXPECT_TRUE(wall.Carried().empty());
    EXPECT_FALSE(Shown("Preview 1"));
}

TEST_F(StudioTest, TheUmbrellaOpensUnlitLightsAndFoldingPutsTheLampOutOfReach) {
    // The scene is loaded in a mixed state, with Lit and Unlit both on and Folded off. The
    // umbrella must therefore set all three pictures itself when it starts, and cannot rely on how
    // they were left.
    Room(R"(
- name: Umbrella
  at: [0, 2]
  MWCBeautyContestUmbrellaLight: {lightClickable: "./Lamp#MWClickableObject", closeClickable: "/Switch#MWClickableObject", umbrellaLightOn: ./Lit, umbrellaLightOff: ./Unlit, umbrellaClosed: ./Folded}
  children:
    - {name: Folded, active: false}
    - {name: Unlit}
    - {name: Lit}
    - {name: Lamp, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Switch, at: [0, -1], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
    Frames(2);
    auto& umbrella = Component<MWCBeautyContestUmbrellaLight>("Umbrella");
    // The lamp stood touchable as a save made with the umbrella open left it; folded, it is not.
    EXPECT_TRUE(Named("Folded").ActiveSelf()) << "folded at start";
    EXPECT_FALSE(Named("Unlit").ActiveSelf());
    EXPECT_FALSE(Named("Lit").ActiveSelf());
    // (0, 2) is the lamp and (0, -1) the switch, which lie far enough apart for a tap to reach
    // only one of them.
    Tap({0, 2});
    EXPECT_FALSE(umbrella.IsOn()) << "a folded umbrella's lamp cannot be tapped";
    // Opening shows the unlit picture; the light needs a tap of its own on the lamp, which can be
    // reached from now on.
    Tap({0, -1});
    EXPECT_TRUE(umbrella.IsOpen());
    EXPECT_TRUE(Named("Unlit").ActiveSelf());
    EXPECT_FALSE(Named("Folded").ActiveSelf());
    Tap({0, 2});
    EXPECT_TRUE(umbrella.IsOn());
    EXPECT_TRUE(Named("Lit").ActiveSelf());
    EXPECT_FALSE(Named("Unlit").ActiveSelf());
    Tap({0, -1}); // folding puts it out
    EXPECT_FALSE(umbrella.IsOn());
    EXPECT_FALSE(umbrella.IsOpen());
    EXPECT_TRUE(Named("Folded").ActiveSelf());
    EXPECT_FALSE(Named("Lit").ActiveSelf());
    // Folding has to take the lamp out of reach again and not only at the start.
    Tap({0, 2});
    EXPECT_FALSE(umbrella.IsOn());
    // The umbrella was lit when it was folded, but the light is not remembered.
    Tap({0, -1});
    EXPECT_TRUE(Named("Unlit").ActiveSelf()) << "opened again, unlit";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
