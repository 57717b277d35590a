// The salon: the hood over its chair (lowering, the styles it tries, going up by itself and before a save), the
// hair washer's rinse, the drawer, and the small things on the walls.
#include <gtest/gtest.h>

#include "core/objects/mw_sprites.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "locations/beautycontest/salon/dryer_hook.hpp"
#include "locations/beautycontest/salon/hair_hood.hpp"
#include "locations/beautycontest/salon/hair_washer.hpp"
#include "locations/beautycontest/salon/magic_mirror.hpp"
#include "locations/beautycontest/salon/salon_drawer.hpp"
#include "locations/beautycontest/salon/swinging_painting.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// The hood hangs at (0, 2.5) over the chair at (0, -2); the buttons stand at the right. Two dolls besides the one
// who sits: the girl (long hair), the woman (bun); the scene adds the curly style first.
constexpr const char* Hood = R"(
- {name: Chair, use: toys/socket, at: [0, -2], with: {id: 960, tag: Default\CharSitArea, size: [2, 1.6]}}
- name: Hood
  MWCBeautyContestHairChanger:
    rMyTransform: ./Dome
    rHairTemplate: "./Dome/Style#SpriteRenderer"
    hairStyles: [{hairFront: art/characters/doll/hair_curly_front, hairBack: art/characters/doll/hair_curly_back}]
    rSittingSocket: "/Chair#MWSocket"
    rLeftButton: "/Left#MWClickableObject"
    rRightButton: "/Right#MWClickableObject"
    rDownButton: "/Button#MWClickableObject"
    moveDuration: 1
    part: "./Dome/Sparkles#MWEInstantiateParticleSystem"
  children:
    - name: Dome
      at: [0, 2.5]
      children:
        - {name: Style, active: false, SpriteRenderer: {}}
        - {name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
- {name: Button, use: toys/tappable, at: [4, 2], with: {picture: "emoji:🔃", size: [1, 1], wiggle: [0, 0, 0]}}
- {name: Left, use: toys/tappable, at: [4, 0], with: {picture: "emoji:◀️", size: [1, 1], wiggle: [0, 0, 0]}}
- {name: Right, use: toys/tappable, at: [5.5, 0], with: {picture: "emoji:▶️", size: [1, 1], wiggle: [0, 0, 0]}}
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 961}}
- {name: Woman, use: characters/woman, at: [-5.5, -3.4], MWIdentifier: {ID: 962}}
- {name: Sun hat, use: wearables/sun_hat, at: [2, -3.4], MWIdentifier: {ID: 963}}
- {name: Curly wig, use: wearables/curly_wig, at: [3, -3.4], MWIdentifier: {ID: 964}}
- {name: Braid, use: wearables/braid, at: [4, -3.4], MWIdentifier: {ID: 965}}
- {name: Foam, use: care/foam, MWIdentifier: {ID: 966}}
)";

// Room() loads one of the scene texts, then Seat, Wear and Foam bring a doll into the state a test
// needs. They put things straight into sockets instead of dragging them, so the tests do not
// depend on how a drag lands.
class SalonTest : public PooledLocationTest {
protected:
    // The constructor runs before the test's body, so poses are awake before a room with dolls is
    // loaded.
    SalonTest() { WakePoses(); }
    MWCBeautyContestHairChanger& Changer() { return Component<MWCBeautyContestHairChanger>("Hood"); }
    MWECharacterController& Doll(const char* name) { return Component<MWECharacterController>(name); }
    Vec2 Dome() { return Vec2{Named("Dome").GetTransform().Position().x, Named("Dome").GetTransform().Position().y}; }
    // This is the sprite on show at this moment, which a hat or a wig may have changed; the hair
    // she goes back to is kept in visualData.hairSprite.
    Ref<Engine::Sprite> Hair(const char* doll) { return Doll(doll).visualData.hairRenderer->GetSprite(); }
    Ref<Engine::Sprite> BackHair(const char* doll) { return Doll(doll).visualData.hairRenderer2->GetSprite(); }
    void Seat(const char* doll, const char* chair = "Chair") {
        // A failed ASSERT in a helper leaves only the helper. The test itself runs on, so later
        // failures in the same test may merely follow from this one.
        ASSERT_TRUE(Component<MWSocket>(chair).Receive(Thing(doll), false, true));
        Frames(2);
    }
    void Wear(const char* thing, Ref<MWSocket> socket) {
        // The socket is checked first because the next line calls through it.
        ASSERT_TRUE(socket);
        ASSERT_TRUE(socket->Receive(Thing(thing), false, true));
        Frames(1);
    }
    void Foam(const char* doll) {
        // The scene must hold an object named Foam; the hood's and the washer's texts both do.
        Doll(doll).addShampoo(Ref<Engine::SceneObject>(&Named("Foam")), {}, 30);
        Frames(1);
        ASSERT_TRUE(Doll(doll).hasShampooPS());
    }
    // This is the touch area a doll or thing is dragged by, so false means she cannot be pulled
    // out of the chair by hand.
    bool DragColliderOn(const char* thing) { return Thing(thing).Physics()->DraggableCollider()->Enabled(); }
};

TEST_F(SalonTest, TheHoodComesDownOnASeatedDollAndTakesOffHatWigAndFoam) {
    Room(Hood);
    Frames(2);
    Seat("Girl");
    Wear("Sun hat", Doll("Girl").socketData.hat);
    Wear("Curly wig", Doll("Girl").socketData.wig);
    Foam("Girl");
    // Taken after the hat and the wig went on, so it is the hair shown under them and not the
    // girl's long hair.
    const Ref<Engine::Sprite> own = Hair("Girl");
    // In this scene (4, 2) is the button that moves the hood, (4, 0) the left arrow and (5.5, 0)
    // the right arrow.
    Tap({4, 2});
    // The move lasts one second and a tap only a few frames, so the checks up to the next RunFor
    // see what happens as the hood sets off, not what happens when it lands.
    EXPECT_TRUE(Changer().isMoving);
    EXPECT_FALSE(Doll("Girl").hasShampooPS()) << "rinsed as the hood starts down";
    EXPECT_FALSE(DragColliderOn("Girl")) << "she stays seated under the hood";
    EXPECT_FALSE(Doll("Girl").socketData.hat->Enabled());
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Sparkles").isPlaying);
    // A little more than the moveDuration of 1, so the hood has landed.
    RunFor(1.1f);
    EXPECT_TRUE(Changer().isDown);
    EXPECT_FALSE(Changer().isMoving);
    const Engine::Vec3 head = Doll("Girl").visualData.hairRenderer->GetTransform().Position();
    EXPECT_NEAR(Dome().y, head.y, 1e-3) << "on her head";
    // Hat and wig are counted only now because they come off when the hood lands; on the way down
    // their places are merely switched off.
    EXPECT_EQ(Doll("Girl").socketData.hat->Count(), 0);
    EXPECT_EQ(Doll("Girl").socketData.wig->Count(), 0);
    EXPECT_TRUE(Named("Style").ActiveSelf());
    // Under her hat she showed the short hair, which is no style of the list: she gets the list's current one.
    EXPECT_EQ(Changer().listCounter, 0);
    EXPECT_EQ(Hair("Girl"), Changer().hairStyles[0].hairFront);
    EXPECT_NE(Hair("Girl"), own);
    // The style drawn in the dome must be the same sprite as the doll's hair, or the two would
    // show different hair.
    EXPECT_EQ(Named("Style").Get<Engine::SpriteRenderer>()->GetSprite(), Hair("Girl"));

    Tap({4, 2}); // up again
    RunFor(1.1f);
    EXPECT_FALSE(Changer().isDown);
    EXPECT_NEAR(Dome().y, 2.5f, 1e-3);
    EXPECT_FALSE(Named("Style").ActiveSelf());
    EXPECT_TRUE(DragColliderOn("Girl"));
    EXPECT_TRUE(Doll("Girl").socketData.hat->Enabled());
    EXPECT_TRUE(Doll("Girl").socketData.wig->Enabled());
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Sparkles").isPlaying);
}

TEST_F(SalonTest, AHairExtensionStaysOnUnderTheHood) {
    Room(Hood);
    Frames(2);
    Seat("Girl");
    Wear("Braid", Doll("Girl").socketData.wig);
    Tap({4, 2});
    RunFor(1.1f);
    ASSERT_TRUE(Changer().isDown);
    // The braid sits in the same socket as the curly wig of the test above, yet it stays. The hood
    // therefore has to look at what the socket holds and not simply empty it.
    EXPECT_EQ(Doll("Girl").socketData.wig->Count(), 1);
}

// The list is the scene's curly style, then the dolls' own in the scene's order: the girl's, then the woman's.
TEST_F(SalonTest, TheArrowsGoRoundTheStylesAndOnlyHerOwnBringsBackHair) {
    Room(Hood);
    Frames(2);
    // The sprites are noted before anyone sits down, while both dolls still show their own hair.
    const Ref<Engine::Sprite> girls = Hair("Girl"), girlsBack = BackHair("Girl"), womans = Hair("Woman");
    ASSERT_EQ(Changer().hairStyles.size(), 3u);
    Seat("Girl");
    // The right arrow is pressed while the hood is still up.
    Tap({5.5f, 0}); // up: nothing to change
    EXPECT_EQ(Hair("Girl"), girls);
    Tap({4, 2});
    RunFor(1.1f);
    // She came in with her own hair, which is number 1 in the list, so the hood starts there. From
    // here the presses lead from 1 to 2, round to 0, back round to 2 and to 1 again.
    ASSERT_EQ(Changer().listCounter, 1);
    Tap({5.5f, 0});
    EXPECT_EQ(Hair("Girl"), womans);
    EXPECT_EQ(Doll("Girl").visualData.hairSprite, womans) << "the hair she goes back to after a hat";
    EXPECT_FALSE(BackHair("Girl")) << "another doll's style has no back hair on her";
    Tap({5.5f, 0}); // past the last: the first
    EXPECT_EQ(Changer().listCounter, 0);
    EXPECT_EQ(Hair("Girl"), Changer().hairStyles[0].hairFront);
    Tap({4, 0}); // before the first: the last
    EXPECT_EQ(Changer().listCounter, 2);
    Tap({4, 0});
    EXPECT_EQ(Hair("Girl"), girls);
    // Back hair belongs to the doll whose style it is, so it has to return together with her own
    // front hair.
    EXPECT_EQ(BackHair("Girl"), girlsBack);
    Tap({4, 2});
    RunFor(1.1f);
    EXPECT_EQ(Hair("Girl"), girls) << "the style stays after the hood goes up";
}

// A save during the move down puts the hood up at once; the move it stopped must not land it "down" on a hood that
// stands up, nor take the hat off.
TEST_F(SalonTest, ASaveWhileTheHoodComesDownLeavesItUpWithTheHatOn) {
    Room(Hood);
    Frames(2);
    Seat("Girl");
    Wear("Sun hat", Doll("Girl").socketData.hat);
    Tap({4, 2});
    // At 0.4 of the one second the hood is on its way, neither up nor down.
    RunFor(0.4f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // No frame runs between the save and these checks, so the hood must be put up within the call
    // itself; a move upwards would come too late for what is saved.
    EXPECT_NEAR(Dome().y, 2.5f, 1e-3);
    EXPECT_TRUE(DragColliderOn("Girl"));
    EXPECT_TRUE(Doll("Girl").socketData.hat->Enabled());
    // The stopped move had 0.6 seconds left, so if it were still going it would land within this
    // second.
    RunFor(1.f);
    EXPECT_FALSE(Changer().isDown);
    EXPECT_FALSE(Changer().isMoving);
    EXPECT_NEAR(Dome().y, 2.5f, 1e-3);
    // A hat still counted here shows that the landing step never ran.
    EXPECT_EQ(Doll("Girl").socketData.hat->Count(), 1);
    EXPECT_FALSE(Named("Style").ActiveSelf());
    Tap({4, 2}); // and the next press lowers it as usual
    RunFor(1.1f);
    EXPECT_TRUE(Changer().isDown);
}

TEST_F(SalonTest, TheHoodGoesUpWhenTheCameraLeavesTheSalonOrTheDollGoesToTheShelfAndAPausePutsItUpAtOnce) {
    Room(Hood);
    Frames(2);
    Seat("Girl");
    Tap({4, 2});
    RunFor(1.1f);
    EnterRoom("Salon");
    EXPECT_TRUE(Changer().isDown) << "still the salon";
    EnterRoom("Hallway");
    // Two frames are far less than the one second of a normal move, so finding the dome at 2.5
    // means it was put there at once.
    Frames(2);
    EXPECT_FALSE(Changer().isDown);
    EXPECT_NEAR(Dome().y, 2.5f, 1e-3);
    EXPECT_TRUE(DragColliderOn("Girl"));
    Tap({4, 2});
    RunFor(1.1f);
    // The hood is lowered anew for each cause, and this must hold first: with a hood that never
    // came down, the checks for "up" would pass without showing anything.
    ASSERT_TRUE(Changer().isDown);
    Changer().HandleBeforeSave(); // what a pause or a change of focus runs
    // Checked with no frame in between, because a pause may not leave time for one.
    EXPECT_FALSE(Changer().isDown);
    EXPECT_NEAR(Dome().y, 2.5f, 1e-3);
    Tap({4, 2});
    RunFor(1.1f);
    ASSERT_TRUE(Changer().isDown);
    // Put on the shelf, she goes out of sight: the hood goes up.
    Doll("Girl").OnBecameInvisible.Raise(Ref<MWBehaviour>(&Doll("Girl")));
    Frames(2);
    EXPECT_FALSE(Changer().isDown);
    EXPECT_NEAR(Dome().y, 2.5f, 1e-3);
}

// A doll who left the chair while the hood was down gets her hat and wig places and her touch area back when it
// goes up, though nobody sits under it any more.
TEST_F(SalonTest, ADollWhoLeftTheChairUnderTheHoodIsGivenBackWhenItGoesUp) {
    Room(Hood);
    Frames(2);
    Seat("Girl");
    Tap({4, 2});
    RunFor(1.1f);
    ASSERT_TRUE(Changer().isDown);
    // She leaves the chair with her touch area and her hat and wig places still switched off.
    ASSERT_TRUE(Component<MWSocket>("Chair").ForceRemove(Thing("Girl")));
    Frames(1);
    // The chair is empty now, so what is given back must go to the doll the hood came down on.
    // Going by who sits there would leave the girl impossible to drag.
    Tap({4, 2});
    RunFor(1.1f);
    EXPECT_FALSE(Changer().isDown);
    EXPECT_TRUE(DragColliderOn("Girl"));
    EXPECT_TRUE(Doll("Girl").socketData.hat->Enabled());
    EXPECT_TRUE(Doll("Girl").socketData.wig->Enabled());
}

TEST_F(SalonTest, ABabyInTheChairDoesNotBringTheHoodDown) {
    // Hood is a plain character pointer, so it is made a string before more text can be added. The
    // text ends in a line break, which lets the baby's entry start on a line of its own.
    Room(std::string(Hood) + "- {name: Baby, use: characters/baby, at: [-2, -3.4], MWIdentifier: {ID: 967}}\n");
    Frames(2);
    EXPECT_EQ(Changer().hairStyles.size(), 3u) << "nor is her hair a style";
    Seat("Baby");
    Tap({4, 2});
    // As long as a whole move, so a hood that had set off would be down by now; the second check
    // catches one that is still on its way.
    RunFor(1.1f);
    EXPECT_FALSE(Changer().isDown);
    EXPECT_FALSE(Changer().isMoving);
}

// The washer at (0, 2) runs its water on a tap; its chair is below it.
constexpr const char* Washer = R"(
- {name: Chair, use: toys/socket, at: [0, -2], with: {id: 970, tag: Default\CharSitArea, size: [2, 1.6]}}
- name: Shower
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1.4, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWEInstantiateParticleSystem: {sprite: "emoji:💧", angle: 180}
  MWCOnClickParticleSystemLoop: {}
  MWCBeautyContestHairWasher: {sittingSocket: "/Chair#MWSocket", destroyDelay: 1}
- {name: Girl, use: characters/girl, at: [-4, -3.4], MWIdentifier: {ID: 971}}
- {name: Boy, use: characters/boy, at: [-5.5, -3.4], MWIdentifier: {ID: 972}}
- {name: Foam, use: care/foam, MWIdentifier: {ID: 973}}
)";

TEST_F(SalonTest, RunningWaterRinsesASeatedDollAMomentLaterAndFoamSheGetsWhileSitting) {
    Room(Washer);
    Frames(2);
    Foam("Girl");
    Seat("Girl");
    // Longer than the destroyDelay of 1, which shows that sitting alone does not start the rinse.
    RunFor(1.5f);
    EXPECT_TRUE(Doll("Girl").hasShampooPS()) << "no water yet";
    Tap({0, 2});
    ASSERT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Shower").ParticleSystem()->IsPlaying())
        << "the tap runs the washer's own water";
    // Half of the one-second delay: the foam is still there. The next 0.7 seconds bring it to 1.2,
    // past the delay.
    RunFor(0.5f);
    EXPECT_TRUE(Doll("Girl").hasShampooPS());
    RunFor(0.7f);
    EXPECT_FALSE(Doll("Girl").hasShampooPS());
    // Turned off and on again, it rinses the foam she has then, but foam she gets later stays: nothing watches.
    Tap({0, 2});
    Foam("Girl");
    // The tap before the foam turned the water off and this one turns it on. Turning it on while
    // she sits is what starts a new rinse.
    Tap({0, 2});
    RunFor(1.2f);
    EXPECT_FALSE(Doll("Girl").hasShampooPS());
    // The water still runs and she still sits, but neither has just begun, so this foam outlasts
    // the delay.
    Foam("Girl");
    RunFor(1.5f);
    EXPECT_TRUE(Doll("Girl").hasShampooPS());
}

TEST_F(SalonTest, ADollTakenOffWhileTheRinseWaitsKeepsHerFoamAndTheNextIsRinsed) {
    Room(Washer);
    Frames(2);
    // Here the water runs before anyone sits, so it is the sitting down that starts the wait, the
    // other way round from the test above.
    Tap({0, 2});
    Foam("Girl");
    Seat("Girl");
    // The wait must be under way but not over: 0.3 of its one second. The check after it makes
    // sure there is something to call off.
    RunFor(0.3f);
    ASSERT_TRUE(Component<MWCBeautyContestHairWasher>("Shower").RinsePending());
    ASSERT_TRUE(Component<MWSocket>("Chair").Remove(Thing("Girl")));
    Frames(1);
    EXPECT_FALSE(Component<MWCBeautyContestHairWasher>("Shower").RinsePending());
    // Together with the first 0.3 seconds this goes past the delay, so a rinse that had not been
    // called off would have taken her foam.
    RunFor(1.f);
    EXPECT_TRUE(Doll("Girl").hasShampooPS());
    Foam("Boy");
    // The water has run all along; a wait that was called off must not keep the next doll from
    // starting one of her own.
    Seat("Boy");
    RunFor(1.2f);
    EXPECT_FALSE(Doll("Boy").hasShampooPS());
}

TEST_F(SalonTest, TheDrawerOpensAndShutsByTapsAndStartsShut) {
    Room(R"(
- name: Drawer
  MWCBeautyContestSalonDrawer: {drawerClosedClickable: "./Shut#MWClickableObject", drawerOpenedClickable: "./Open#MWClickableObject", closedDrawerGO: ./Shut, openedDrawerGO: ./Open}
  children:
    - {name: Shut, active: false, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Open, layer: 8, BoxCollider2D: {size: [2, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
)");
    // The scene is written the wrong way round, with the open drawer showing, so a shut drawer
    // here is the component's doing.
    Frames(2);
    EXPECT_TRUE(Named("Shut").ActiveSelf());
    EXPECT_FALSE(Named("Open").ActiveSelf());
    // Both drawers lie at the same place and only the active one can be touched, so the same tap
    // opens and then shuts.
    Tap({0, 0});
    EXPECT_TRUE(Named("Open").ActiveSelf());
    EXPECT_FALSE(Named("Shut").ActiveSelf());
    Tap({0, 0});
    EXPECT_TRUE(Named("Shut").ActiveSelf());
}

TEST_F(SalonTest, AHeldMirrorFadesInWhileHeldStopsWhenLetGoAndStartsAgainOnceFull) {
    Room(R"(
- name: Mirror
  layer: 8
  BoxCollider2D: {size: [2, 2], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeautyContestFadeInOnHold: {spriteToFade: "./Shine#SpriteRenderer", fadeInTime: 1}
  children:
    - {name: Shine, SpriteRenderer: {sprite: "emoji:🌟", color: [1, 1, 1, 0]}}
)");
    Frames(2);
    const auto alpha = [this] { return Named("Shine").Get<Engine::SpriteRenderer>()->Alpha(); };
    Press({0, 0});
    RunFor(0.5f);
    Release();
    const float half = alpha();
    // Half of the fadeInTime of 1 gives about 0.5. The tolerance makes room for the frames that
    // the press and the release take.
    EXPECT_NEAR(half, 0.5f, 0.08f);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(alpha(), half) << "frozen when let go";
    Press({0, 0});
    // Going on from about 0.5, this would reach 1.2, so the alpha must stop at 1. Starting again
    // from clear it would only come to about 0.7.
    RunFor(0.7f);
    EXPECT_FLOAT_EQ(alpha(), 1) << "from half to exactly full";
    Release();
    Press({0, 0});
    // One frame is enough to tell: a mirror that went on from full would still be at 1.
    Frames(1);
    EXPECT_LT(alpha(), 0.1f) << "a full one starts from clear";
    Release();
}

// A painting of a whole second's swing, 12 degrees to each side.
constexpr const char* Painting = R"(
- name: Painting
  layer: 8
  BoxCollider2D: {size: [1.6, 1.3], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCBeautyContestSwingPainting: {itemToSwing: ./Hanging, totalDuration: 1, minimumRotation: 12, maximumRotation: -12}
  children: [{name: Hanging, SpriteRenderer: {sprite: "emoji:🖼️"}}]
)";

TEST_F(SalonTest, APaintingSwingsOnceForTwoQuickTapsAndHangsStraightAgain) {
    Room(Painting);
    Frames(2);
    const auto angle = [this] {
        const float z = Named("Hanging").GetTransform().EulerAngles().z;
        // Euler angles are read from 0 to 360, so a lean of -12 comes as 348 and is brought back
        // to -12 here.
        return z > 180 ? z - 360 : z;
    };
    Tap({0, 0}); // a press and four frames
    // With the four frames of the tap, about 0.07 seconds, this makes a quarter of the second,
    // where the lean to the first side is greatest.
    RunFor(0.18f);
    EXPECT_NEAR(angle(), 12, 1.5f) << "a quarter of the time to one side";
    Tap({0, 0}); // while it swings
    EXPECT_FALSE(Component<MWCBeautyContestSwingPainting>("Painting").canClick);
    // The second tap took frames too: 0.25, 0.07 and 0.43 come to about three quarters of the
    // swing, the far point on the other side. Had that tap started the swing anew, the painting
    // would not be there.
    RunFor(0.43f);
    EXPECT_NEAR(angle(), -12, 1.5f) << "half of it to the other";
    // This goes past the full second by about a tenth. A second swing waiting its turn would have
    // begun by now and would show in the angle or in canClick.
    RunFor(0.35f);
    EXPECT_NEAR(angle(), 0, 0.01f);
    EXPECT_TRUE(Component<MWCBeautyContestSwingPainting>("Painting").canClick) << "one swing in all";
}

// Saved half way through its swing, the painting is saved hanging straight: its next start reads that as its rest.
TEST_F(SalonTest, ASaveDuringASwingHangsThePaintingStraight) {
    Room(Painting);
    Frames(2);
    Tap({0, 0});
    // Near the far point of the first side, so the painting hangs clearly crooked when the save
    // comes.
    RunFor(0.2f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // Read before another frame runs, since the save takes the angle as it is at this moment.
    EXPECT_NEAR(Named("Hanging").GetTransform().LocalEulerAngles().z, 0, 0.01f);
    EXPECT_TRUE(Component<MWCBeautyContestSwingPainting>("Painting").canClick);
    RunFor(1.f);
    EXPECT_NEAR(Named("Hanging").GetTransform().LocalEulerAngles().z, 0, 0.01f)
        << "the swing it stopped does not go on";
}

// The hook turns what it takes to its angle; the stand refits a thing only once it has grown to its size.
TEST_F(SalonTest, TheHookTurnsWhatItTakesAndTheStandRefitsOnlyWhatHasGrown) {
    Room(R"(
- name: Hook
  use: toys/socket
  with: {id: 980, tag: Salon\DryerHook, size: [1, 1]}
  MWCBeautyContestSocketRotation: {rotationInSocket: -90}
- name: Stand
  use: toys/socket
  at: [3, 0]
  with: {id: 981, tag: Salon\WigStand, size: [1, 1]}
  MWCBeautyContestFixSocketEnterDragCollider: {}
- {name: Dryer, use: toys/draggable, at: [-3, -3.4], with: {id: 982, picture: "emoji:💨", size: [0.8, 0.8], tags: [{socketTag: {name: Salon\DryerHook}}]}}
- {name: Wig, use: toys/draggable, at: [-4, -3.4], with: {id: 983, picture: "emoji:👱", size: [0.4, 0.4], tags: [{socketTag: {name: Salon\WigStand}}]}}
- {name: Small wig, use: toys/draggable, at: [-5, -3.4], with: {id: 984, picture: "emoji:👱", size: [0.4, 0.4], tags: [{socketTag: {name: Salon\WigStand}}]}}
)");
    Frames(2);
    ASSERT_TRUE(Component<MWSocket>("Hook").Receive(Thing("Dryer"), false, true));
    Frames(3);
    // The -90 of the settings reads as 270, because Euler angles are given from 0 to 360.
    EXPECT_NEAR(Named("Dryer").GetTransform().LocalEulerAngles().z, 270, 0.1f);
    EXPECT_TRUE(Thing("Dryer").Sprites()->Owner().ActiveSelf());

    const auto width = [this](const char* thing) {
        // The cast expects the draggable's touch area to be a box, as it is for the wigs used
        // here.
        return Thing(thing).Physics()->DraggableCollider().As<Engine::BoxCollider2D>()->Size().x;
    };
    ASSERT_TRUE(Component<MWSocket>("Stand").Receive(Thing("Wig"), false, true));
    // The stand waits five seconds. Four leave the width at its old 0.4, and 1.5 more go past the
    // wait.
    RunFor(4.f);
    EXPECT_NEAR(width("Wig"), 0.4f, 1e-3) << "not before five seconds";
    RunFor(1.5f);
    // The fitted width depends on the picture, so the test only asks that it is clearly wider than
    // 0.4.
    EXPECT_GT(width("Wig"), 0.5f) << "fitted to the picture";
    // The first wig is taken off so that the stand holds only the one being measured next.
    ASSERT_TRUE(Component<MWSocket>("Stand").Remove(Thing("Wig")));
    // Only the picture is scaled to half, and before the wig goes on the stand, so it has not
    // grown when the wait ends.
    Thing("Small wig").Sprites()->GetTransform().SetLocalScale({0.5f, 0.5f, 1});
    ASSERT_TRUE(Component<MWSocket>("Stand").Receive(Thing("Small wig"), false, true));
    RunFor(6.f);
    // Six seconds are past the wait, so an unchanged width means the refit was passed over and not
    // merely still to come.
    EXPECT_NEAR(width("Small wig"), 0.4f, 1e-3) << "still small: its old touch area";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
