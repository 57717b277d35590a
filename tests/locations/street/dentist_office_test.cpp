// The dentist's office under real touches: the X-ray light box, the lamp, the puddle under the rinsing tap, the
// scanner arm and the gas mask.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/liquids/tap.hpp"
#include "locations/street/dentist_office/gas_mask.hpp"
#include "locations/street/dentist_office/puddles.hpp"
#include "locations/street/dentist_office/scanner_and_lamp.hpp"
#include "locations/street/dentist_office/xray_machine.hpp"
#include "locations/street/street_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Vec3;

class Office : public StreetTest {
protected:
    // Carries a thing by touch, gripping it 0.3 above its position: the girl at (5, -3.4) is
    // pressed at (5, -3.1). The frames in between let the pick-up, the move and the landing each
    // take effect before the next step.
    void Put(const std::string& thing, Vec2 to) {
        const Vec3 at = Named(thing).GetTransform().Position();
        Press({at.x, at.y + 0.3f});
        Frames(20);
        BringTo(Thing(thing), to);
        Frames(6);
        Release();
        Frames(30);
    }
};

// A light box of three pictures (the last the patient's), its two buttons, and a stool with a doll beside it.
class XRay : public Office {
protected:
    XRay() {
        WakePoses();
        Room(R"(
- name: X-ray
  at: [-3, 2]
  MWCStreetXRayMachine: {onBtn: "/On#MWClickableObject", offBtn: "/Off#MWClickableObject", playBtn: ./Play, rSitSocket: "/Stool#MWSocket", screen: "./Picture#SpriteRenderer",
                         sprites: ["emoji:🦷", "emoji:✋", "emoji:😁"]}
  children:
    - {name: Picture, active: false, SpriteRenderer: {sprite: "emoji:🦷"}}
    - {name: Play, active: false}
- {name: On, at: [-5, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Off, at: [-3.5, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
- {name: Stool, at: [2, -2], use: toys/socket, with: {id: 1, tag: Default\CharSitArea, size: [2, 1.2]}}
- {name: Girl, use: characters/girl, at: [5, -3.4]}
)");
        xray = &Component<MWCStreetXRayMachine>("X-ray");
    }
    // Gives the name of the sprite on screen, or "off" when the picture object is inactive, so one
    // string covers both the screen's state and its content.
    std::string Shown() {
        if (!Find("X-ray/Picture").ActiveSelf())
            return "off";
        return Find("X-ray/Picture").Get<Engine::SpriteRenderer>()->GetSprite()->Name();
    }
    bool Play() { return Find("X-ray/Play").ActiveSelf(); }
    MWCStreetXRayMachine* xray = nullptr;
};

// The first tap shows the second picture, index 1. The patient's picture at index 2 is passed
// over, so the next tap wraps to index 0 and the two keep alternating.
TEST_F(XRay, WithoutAPatientTheButtonStepsThroughAllButThePatientsPicture) {
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        Tap({-5, 0});
        seen.push_back(Shown());
        EXPECT_FALSE(Play());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"emoji:✋", "emoji:🦷", "emoji:✋", "emoji:🦷"}));
    Tap({-3.5f, 0});
    EXPECT_EQ(Shown(), "off");
}

// Follows one patient through sitting down, stepping round the pictures, a save and load, and
// getting up.
TEST_F(XRay, APatientOnTheStoolIsShownAtOnceWithThePlaySign) {
    Put("Girl", {2, -1.6f});
    // The rest of the test means nothing unless the doll really landed in the stool's socket.
    ASSERT_EQ(Find("Stool").Get<Core::MWSocket>()->Count(), 1);
    EXPECT_EQ(Shown(), "emoji:😁");
    EXPECT_TRUE(Play());
    Tap({-5, 0});
    EXPECT_EQ(Shown(), "emoji:🦷") << "round again from the first";
    EXPECT_FALSE(Play());
    // With a patient seated all three pictures take part: two taps go from index 0 through 1 to 2,
    // where the play sign comes back.
    Tap({-5, 0});
    Tap({-5, 0});
    EXPECT_EQ(Shown(), "emoji:😁");
    EXPECT_TRUE(Play());
    // A save and load do not count as getting up and sitting down again.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    // The doll leaves the socket between the Saving and Loaded events, and the play sign has to
    // survive that. The same departure after Loaded blanks the screen and sets the index back to
    // 0.
    Find("Stool").Get<Core::MWSocket>()->Remove(Thing("Girl"));
    EXPECT_TRUE(Play());
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    Put("Girl", {2, -1.6f});
    Put("Girl", {5, -3.0f});
    EXPECT_EQ(Shown(), "off") << "getting up blanks the screen";
    EXPECT_EQ(xray->index, 0);
}

// The lamp hangs at (0, 2), two units left of the rod's joint at (2, 2). One collider serves both
// gestures, so the test checks that a tap switches the light and a drag leaves it alone.
TEST_F(Office, TheLampSwingsWhenDraggedAndSwitchesWhenTapped) {
    Room(R"(
- name: Rod
  at: [2, 2]
  children:
    - name: Lamp
      at: [-2, 0]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCStreetDentistLamp: {lampRod: "..#Transform", lamp: ".#Transform", lights: ./Light, angleLimits: [-40, 40]}
      children:
        - {name: Light, active: false}
)");
    auto& lamp = Component<MWCStreetDentistLamp>("Lamp");
    Tap({0, 2});
    EXPECT_TRUE(Find("Rod/Lamp/Light").ActiveSelf());
    Tap({0, 2});
    EXPECT_FALSE(Find("Rod/Lamp/Light").ActiveSelf());
    Press({0, 2});
    DragTo({0, 3}, 6);
    // From the finger at (0, 6) to the joint at (2, 2) the direction is (2, -4), about -63
    // degrees. The limit holds the rod at -40, which reads as 320 in Euler angles.
    DragTo({0, 6}, 6);
    Release();
    EXPECT_FALSE(Find("Rod/Lamp/Light").ActiveSelf()) << "a drag never switches it";
    EXPECT_FALSE(lamp.isMoving);
    // The rod turns to point from the finger to its joint, its lamp hanging at the near end.
    EXPECT_NEAR(Find("Rod").GetTransform().EulerAngles().z, 360 - 40, 0.01f) << "swung as far as it goes";
    // The swing has carried the lamp to about (0.47, 3.29), so its position is read again before
    // the second press.
    const Vec3 at = Find("Rod/Lamp").GetTransform().Position();
    Press({at.x, at.y});
    // From (-3, 2.5) to the joint the direction is (5, -0.5), which is -5.71 degrees and inside
    // the limits.
    DragTo({-3, 2.5f}, 6);
    Release();
    EXPECT_NEAR(Find("Rod").GetTransform().EulerAngles().z, 360 - 5.71f, 0.05f) << "within its limits it follows";
}

// A rinsing tap over a puddle that spreads in 1 s and dries in 1 s.
class Puddle : public Office {
protected:
    // Spreading has two phases of half a second: the scale grows from 0 to 1, then the puddle
    // rises from y -3.3 to -3.0. It starts flat and at the bottom, so both can be measured.
    Puddle() {
        Room(R"(
- name: Tap
  use: food/water_tap
  at: [0, -3.4]
  with: {id: 1}
  MWCStreetAnotherPuddle: {button: "./Button#MWClickableObject", glassSocket: "./Tray#MWSocket", puddle: "/Puddle#Transform", fillTime: 0.5,
                           decayTime: 0.5, yTop: -3.0, yBot: -3.3, waterController: ".#MWEWaterFiller"}
- {name: Puddle, at: [0, -3.3], scale: [0, 0, 1]}
- {name: Glass, use: food/cup, at: [4, -3.4], MWIdentifier: {ID: 2}}
)");
        button = Find("Tap/Button").GetTransform().Position();
    }
    Vec3 Size() { return Find("Puddle").GetTransform().LocalScale(); }
    float Y() { return Find("Puddle").GetTransform().Position().y; }
    // Hides the fixture's Press that takes a point; in this class Press is a whole tap on the
    // tap's button, down and up.
    void Press() { Tap({button.x, button.y}); }
    Vec3 button;
};

TEST_F(Puddle, ATapRunWithoutAGlassSpreadsThePuddleAndTheNextDriesIt) {
    Press();
    // Long enough for both phases, which take 1 s together.
    RunFor(1.2f);
    EXPECT_NEAR(Size().x, 1, 1e-3f);
    EXPECT_NEAR(Y(), -3.0f, 1e-3f);
    Press();
    // At 0.3 s the drying has not yet touched the width. The next 1.5 s bring the total to 1.8 s,
    // well past the full second it takes.
    RunFor(0.3f);
    EXPECT_NEAR(Size().x, 1, 1e-3f) << "it waits half a second before it dries";
    RunFor(1.5f);
    EXPECT_NEAR(Size().x, 0, 1e-3f);
    EXPECT_NEAR(Y(), -3.3f, 1e-3f);
}

// Frame by frame at 60 frames a second, from the frame the puddle starts to spread: it is full size on the frame
// its half second is up, counting that first, and the next phase takes its first step on the frame after.
TEST_F(Puddle, EachPhaseEndsOnTheFrameItsTimeIsUp) {
    // A bare touch down is used so that the loop below runs every frame itself and can count from
    // the first one with any width.
    TouchScript::Down(1, Pixel({button.x, button.y}));
    int frame = 0, wide = 0, rising = 0, top = 0;
    while (frame < 120 && !top) {
        Frames(1);
        // Frames before the puddle first shows a width are left out, which makes the first
        // spreading frame number 1.
        if (!frame && Size().x == 0)
            continue;
        ++frame;
        // Exact comparison is meant here: the scale has to land on 1 itself, not near it, on the
        // last frame of the phase.
        if (!wide && Size().x == 1)
            wide = frame;
        if (!rising && Y() > -3.3f)
            rising = frame;
        if (!top && Y() == -3.0f)
            top = frame;
    }
    TouchScript::Up(1, Pixel({button.x, button.y}));
    // Half a second at 60 frames a second is 30 frames. The rise starts on frame 31 and, counting
    // that one, ends 30 frames later on frame 60.
    EXPECT_EQ(wide, 30);
    EXPECT_EQ(rising, 31);
    EXPECT_EQ(top, rising + 29);
}

TEST_F(Puddle, WithAGlassUnderTheTapThePuddleStaysAsItIs) {
    // The glass is handed straight to the tray's socket, so the test does not depend on dragging
    // it there.
    Find("Tap/Tray").Get<Core::MWSocket>()->Receive(Thing("Glass"), false, true);
    Press();
    RunFor(1.2f);
    EXPECT_NEAR(Size().x, 0, 1e-3f);
}

TEST_F(Puddle, APuddleTakenAwayWhileItSpreadsIsLeftAlone) {
    Press();
    RunFor(0.2f);
    // At 0.2 s the first phase is still running, so its target disappears in the middle of the
    // growth. The component must bear that and still count the tap as on.
    Engine::Destroy(Find("Puddle"));
    EXPECT_NO_THROW(RunFor(1.5f));
    EXPECT_TRUE(Component<MWCStreetAnotherPuddle>("Tap").isOn);
}

// This puddle changes in height alone, from 0 to its yScale of 2 and back, while its width stays
// 1.
TEST_F(Office, ATallPuddleGrowsDownTheWallAndShrinksAgain) {
    Room(R"(
- name: Fountain
  use: food/water_tap
  at: [0, -3.4]
  with: {id: 1}
  MWCStreetVerticalPuddle: {button: "./Button#MWClickableObject", glassSocket: "./Tray#MWSocket", puddle: "/Drip#Transform", fillTime: 0.5,
                            decayTime: 0.5, yScale: 2, waterController: ".#MWEWaterFiller"}
- {name: Drip, at: [0, -3.3], scale: [1, 0, 1]}
)");
    const Vec3 button = Find("Fountain/Button").GetTransform().Position();
    auto height = [&] { return Find("Drip").GetTransform().LocalScale().y; };
    Tap({button.x, button.y});
    RunFor(1);
    EXPECT_NEAR(height(), 2, 1e-3f);
    EXPECT_NEAR(Find("Drip").GetTransform().LocalScale().x, 1, 1e-3f) << "only its height changes";
    Tap({button.x, button.y});
    RunFor(1.5f);
    EXPECT_NEAR(height(), 0, 1e-3f);
}

// The two rods and the head are separate objects with no parent in common, so it is the scanner's
// own work that keeps them joined. The lengths come from the starting places: -4 to -2 and -2 to
// 0, two units each.
TEST_F(Office, TheScannerArmFollowsTheFingerWithItsRodsJoined) {
    Room(R"(
- {name: Main rod, at: [-4, 2]}
- {name: Short rod, at: [-2, 2]}
- name: Head
  at: [0, 2]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCStreetDentistScanner: {mainRod: "/Main rod#Transform", shortRod: "/Short rod#Transform", scanner: ".#Transform", mainRodSpeed: 0.5, shortRodSpeed: 0.5}
)");
    auto& scanner = Component<MWCStreetDentistScanner>("Head");
    EXPECT_NEAR(scanner.length1, 2, 1e-4f);
    EXPECT_NEAR(scanner.length2, 2, 1e-4f);
    Press({0, 2});
    // The finger ends 5 units from the main rod at (-4, 2), while the rods together reach 4. The
    // head cannot arrive there, so the test asks for unchanged lengths and a lower head, not an
    // exact place.
    DragTo({0, -1}, 20);
    Release();
    const Vec3 main = Find("Main rod").GetTransform().Position(), elbow = Find("Short rod").GetTransform().Position(),
               head = Find("Head").GetTransform().Position();
    EXPECT_NEAR(Engine::Distance(main, elbow), 2, 1e-3f) << "the rods keep their lengths";
    EXPECT_NEAR(Engine::Distance(elbow, head), 2, 1e-3f);
    EXPECT_LT(head.y, 1.5f) << "the head went down after the finger";
}

// The hook with the mask, a chair a doll sits in, and a standing doll; the mask keeps within x -6..6, y -4..4.
class Mask : public Office {
protected:
    // The mask starts as a child of the hook, and its tags let it fit both a doll's face and the
    // hook. The chair carries the component that takes the mask back when its sitter leaves.
    Mask() {
        WakePoses();
        Room(R"(
- {name: Low, at: [-6, -4]}
- {name: High, at: [6, 4]}
- name: Hook
  at: [0, 2]
  use: toys/socket
  with: {id: 1, tag: Street\MaskHook, size: [1, 0.8]}
  children:
    - name: Gas mask
      use: toys/draggable
      with: {id: 2, picture: "emoji:😷", size: [0.8, 0.7], tags: [{socketTag: {name: Default\CharMask}}, {socketTag: {name: Street\MaskHook}}]}
      MWCStreetMask: {ownerSocket: "/Hook#MWSocket", minPoints: "/Low#Transform", maxPoints: "/High#Transform"}
- name: Chair
  at: [0.5, -2]
  use: toys/socket
  with: {id: 3, tag: Default\CharSitArea, size: [2, 1.2]}
  MWCStreetMaskRemover: {mask: "/Hook/Gas mask#MWDraggableObject", ownerSocket: "/Hook#MWSocket"}
- {name: Girl, use: characters/girl, at: [3, -3.4]}
- {name: Boy, use: characters/boy, at: [-0.5, -3.4]}
)");
        mask = &Component<MWCStreetMask>("Gas mask");
        // The gas needs a clip of its own for GasPlaying to have something to report.
        mask->gasLoop = Clip("gas");
        hook = Find("Hook").Get<Core::MWSocket>().Get();
        girl = &Component<Extensions::MWECharacterController>("Girl");
    }
    bool OnHook() { return hook->Contains(Thing("Gas mask")); }
    bool OnFace(Extensions::MWECharacterController& doll) { return doll.socketData.mask->Contains(Thing("Gas mask")); }
    // Puts the mask into the doll's socket directly, without a drag, then gives it two frames to
    // decide whether it stays.
    void MaskOnto(Extensions::MWECharacterController& doll) {
        doll.socketData.mask->Receive(Thing("Gas mask"), false, true);
        Frames(2);
    }
    MWCStreetMask* mask = nullptr;
    Core::MWSocket* hook = nullptr;
    Extensions::MWECharacterController* girl = nullptr;
};

// Whether the mask stays depends on the doll being seated: the boy standing on the floor loses it
// within two frames and is not remembered as a wearer.
TEST_F(Mask, OnASeatedDollItHissesOnAStandingOneItDoesNotStay) {
    auto& boy = Component<Extensions::MWECharacterController>("Boy");
    MaskOnto(boy);
    EXPECT_FALSE(OnFace(boy)) << "a standing doll does not keep it";
    EXPECT_FALSE(mask->lastWearer);
    Put("Girl", {0.5f, -1.6f});
    // Makes sure the girl is really in the chair, since a standing doll would lose the mask for a
    // different reason.
    ASSERT_EQ(Find("Chair").Get<Core::MWSocket>()->Count(), 1);
    MaskOnto(*girl);
    EXPECT_TRUE(OnFace(*girl));
    EXPECT_EQ(mask->lastWearer.Get(), girl);
    EXPECT_TRUE(mask->GasPlaying());
    // Getting up gives the mask back to its hook, and the gas stops.
    Put("Girl", {4, -3.0f});
    EXPECT_TRUE(OnHook());
    EXPECT_FALSE(mask->GasPlaying());
}

TEST_F(Mask, LetGoAnywhereOutOfASocketItGoesBackToItsHook) {
    Press({0, 2});
    Frames(20);
    // The point lies inside the mask's bounds but in no socket, so the return to the hook comes
    // from letting go there.
    BringTo(Thing("Gas mask"), {-4, 0});
    Release();
    Frames(30);
    EXPECT_TRUE(OnHook());
    // A socket more than 1.2 from the hook is not for it.
    EXPECT_TRUE(mask->IgnoreSocketInCase(Ref<Core::MWSocket>(girl->socketData.mask.Get())) ==
                (std::abs(3.f - 0.f) > 1.2f));
}

// During a save the mask has to hang on its hook, yet the wearer must not be forgotten: lastWearer
// outlives the Saving event and tells Loaded whose face to return it to.
TEST_F(Mask, ASaveHangsTheMaskOnItsHookAndTheLoadPutsItBackOnTheWearer) {
    Put("Girl", {0.5f, -1.6f});
    MaskOnto(*girl);
    ASSERT_TRUE(OnFace(*girl));
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(OnHook());
    EXPECT_EQ(mask->lastWearer.Get(), girl) << "remembered";
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    // The return to the face is given time to finish before it is checked.
    Frames(30);
    EXPECT_TRUE(OnFace(*girl));
    EXPECT_FALSE(OnHook());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
