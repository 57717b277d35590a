// The treatment seats: the foot-massage chair that takes shoes off and sets its heights for the sitter, and the nail
// polisher that paints with the bottle's brush while someone sits.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "engine/animation/animator.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/spa/bathroom/massage_chair.hpp"
#include "locations/spa/reception/nail_polisher.hpp"
#include "locations/spa/spa_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;

// The picture of the chair, with its seat and switch lights, is one object; the socket that takes
// the sitter is another, and the behaviour reaches across by path. Both height lists run in the
// same order: first entry for the empty chair, second for a teenager, third for a child.
constexpr const char* Chair = R"(
- name: Chair
  at: [0, -2]
  children:
    - {name: Seat}
    - {name: On, active: false}
    - {name: Off}
- name: Massage chair
  at: [0, -1]
  layer: 8
  MWCSpaFootMassage: {seat: /Chair/Seat, seatPositions: [0, 0.4, 0.8], socketPositions: [1, 1.3, 1.6], onButton: /Chair/On, offButton: /Chair/Off,
                      switchOnSound: sounds/tap_on, switchOffSound: sounds/tap_off, onLoop: sounds/hum}
  BoxCollider2D: {size: [2, 1.5], isTrigger: true}
  MWIdentifier: {ID: 72250}
  MWSocket: {socketTag: {name: Default\CharSitArea}, GoToAnchorX: true, GoToAnchorY: true}
- {name: Woman, use: characters/woman, at: [-4, -3.4]}
- {name: Teenager, use: characters/teenager, at: [-2.5, -3.4]}
- {name: Girl, use: characters/girl, at: [3, -3.4]}
)";

// Sitters go straight into the socket and out again, and each test reads what the chair did to
// them and to itself: shoes, lights, sound and two heights. Most changes take time, so the checks
// follow a wait, save where a hook must act at once.
class ChairTest : public SpaTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(Chair);
        RunFor(0.6f);
    }
    // This is the socket that receives the sitter. The object named Seat, which SeatY reads, is
    // the part of the picture that moves up and down.
    MWSocket& Seat() { return Component<MWSocket>("Massage chair"); }
    float SeatY() { return Named("Seat").GetTransform().LocalPosition().y; }
    // The height of the socket's own object, which stands at -1 in the scene until the behaviour
    // moves it.
    float RestY() { return Named("Massage chair").GetTransform().LocalPosition().y; }
    // Looks at the doll's own shoes, which are hidden while off and not destroyed, so they can
    // come back.
    bool Shoes(const char* who) {
        return Component<MWECharacterController>(who).socketData.shoes->Owner().ActiveSelf();
    }
};

TEST_F(ChairTest, EachSitterTakesOffShoesAndGetsTheHeightsOfTheirBody) {
    struct Case {
        const char* who;
        float seat, socket;
    };
    // A grown-up sits as the chair stands.
    for (const Case& c : {Case{"Woman", 0, -1}, Case{"Teenager", 0.4f, 1.3f}, Case{"Girl", 0.8f, 1.6f}}) {
        SCOPED_TRACE(c.who);
        Seat().Receive(Thing(c.who));
        RunFor(0.8f);
        EXPECT_FALSE(Shoes(c.who));
        EXPECT_TRUE(Shown("On"));
        EXPECT_FALSE(Shown("Off"));
        EXPECT_TRUE(Sounding("Massage chair"));
        EXPECT_NEAR(SeatY(), c.seat, 0.01f);
        EXPECT_NEAR(RestY(), c.socket, 0.01f);
        Seat().Remove(Thing(c.who));
        RunFor(0.5f);
        EXPECT_TRUE(Shoes(c.who));
        EXPECT_FALSE(Shown("On"));
        EXPECT_NEAR(SeatY(), 0, 0.01f);
        // Once empty, the socket goes to the first entry of its list, 1, and not back to the
        // scene's -1. That holds after the woman too.
        EXPECT_NEAR(RestY(), 1, 0.01f);
        // The switch clicks off; the hum stops.
        RunFor(1.1f);
        EXPECT_FALSE(Sounding("Massage chair"));
        // Puts the socket back where the scene has it, so each sitter starts from the same place
        // and not from the height the last one left.
        Named("Massage chair").GetTransform().SetLocalPosition({0, -1, 0});
    }
}

TEST_F(ChairTest, ASitterParkedInTheMenuOrSavedWearsShoesAndIsBarefootAgainAfter) {
    MWECharacterController& girl = Component<MWECharacterController>("Girl");
    Seat().Receive(Thing("Girl"));
    RunFor(0.8f);
    // The hook is called directly and no frame runs before the check, so the shoes must change
    // inside the call.
    girl.OnBecameInvisible(Ref<Core::MWBehaviour>(&girl));
    EXPECT_TRUE(Shoes("Girl"));
    girl.OnBecameVisible(Ref<Core::MWBehaviour>(&girl));
    EXPECT_FALSE(Shoes("Girl"));

    // The two moments are raised one by one, not through Save, to look between them: she must be
    // shod while the room is being written.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_TRUE(Shoes("Girl"));
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    EXPECT_FALSE(Shoes("Girl"));
    // A load rebuilds the switch and the hum.
    Named("On").SetActive(false);
    Load();
    EXPECT_TRUE(Shown("On"));
    // She still sits there, so the load must not give her shoes back.
    EXPECT_FALSE(Shoes("Girl"));
    EXPECT_TRUE(Sounding("Massage chair"));
}

// The bottle stand at (0, 0), the seat at (3, 0).
constexpr const char* PolisherRoom = R"(
- name: Nail polisher
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWIdentifier: {ID: 72150}
  MWSocket: {socketTag: {name: Spa\NailPolish}}
  MWCSpaNailPolisher: {rightCharSock: "/Nail seat#MWSocket", animParent: /Arm/Holder, anim: "/Arm#Animator", sound: sounds/brush,
                       particle: "/Sparkles#MWEInstantiateParticleSystem"}
- name: Arm
  at: [1.5, 0]
  Animator:
    controller:
      name: Arm
      defaultState: Default
      states:
        - {name: Default, clip: {name: Default, length: 0.1, tracks: [{path: Holder, property: position.x, keys: [{time: 0, value: 0}]}]}}
        - {name: nailPolisherKid, clip: {name: Kid, length: 1, tracks: [{path: Holder, property: position.x, keys: [{time: 0, value: 0}, {time: 1, value: 0.5}]}]}}
        - {name: nailPolisherTeen, clip: {name: Teen, length: 1, tracks: [{path: Holder, property: position.x, keys: [{time: 0, value: 0}, {time: 1, value: 0.5}]}]}}
        - {name: nailPolisherAdult, clip: {name: Adult, length: 1, tracks: [{path: Holder, property: position.x, keys: [{time: 0, value: 0}, {time: 1, value: 0.5}]}]}}
  children: [{name: Holder}]
- {name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}
- {name: Nail seat, at: [3, -2], layer: 8, BoxCollider2D: {size: [2, 1.5], isTrigger: true}, MWIdentifier: {ID: 72151}, MWSocket: {socketTag: {name: Default\CharSitArea}}}
- name: Polish
  use: toys/draggable
  at: [-3, -3]
  with: {id: 72152, picture: "emoji:💅", tags: [{socketTag: {name: Spa\NailPolish}}]}
  MWEDataHolder: {colors: "#E8654F"}
  children: [{name: Sprites, children: [{name: Brush}]}]
- {name: Woman, use: characters/woman, at: [-4, -3.4]}
- {name: Girl, use: characters/girl, at: [4.5, -3.4]}
- {name: Baby, use: characters/baby, at: [-5.5, -3.4]}
)";

// Painting needs both a bottle in the stand and a sitter in the other socket, and the tests fill
// them in either order. While it lasts the brush hangs from the arm, the arm plays a motion and
// the bottle cannot be picked up; when it ends, all three go back.
class PolisherTest : public SpaTest {
protected:
    void SetUp() override {
        WakePoses();
        Room(PolisherRoom);
    }
    MWCSpaNailPolisher& Polisher() { return Component<MWCSpaNailPolisher>("Nail polisher"); }
    std::string State() { return Component<Engine::Animator>("Arm").StateName(); }
    // The parent's name tells where the brush is: Sprites when it is in its bottle, Holder when
    // the arm has it.
    std::string BrushIn() { return Named("Brush").GetTransform().Parent()->Owner().Name(); }
    bool BottleTouchable() { return Thing("Polish").Physics()->DraggableCollider()->Enabled(); }
    // The half second counts toward the painting whenever the bottle is already in the stand.
    void Sit(const char* who) {
        Component<MWSocket>("Nail seat").Receive(Thing(who));
        RunFor(0.5f);
    }
    void BottleIn() {
        Component<MWSocket>("Nail polisher").Receive(Thing("Polish"));
        RunFor(0.5f);
    }
};

TEST_F(PolisherTest, ASitterAndABottlePaintForTwoAndAHalfSecondsInTheSittersMotion) {
    BottleIn();
    EXPECT_FALSE(Polisher().Painting());
    // Taken before painting starts, so the end can be compared with whatever the bottle was like
    // while it stood waiting.
    const bool touchable = BottleTouchable();
    // It waits for someone to sit, and starts as soon as one does.
    Sit("Girl");
    EXPECT_TRUE(Polisher().Painting());
    // The state's name does not tell who sits: the girl plays nailPolisherAdult.
    EXPECT_EQ(State(), "nailPolisherAdult");
    EXPECT_EQ(BrushIn(), "Holder");
    EXPECT_FALSE(BottleTouchable());
    EXPECT_TRUE(Named("Sparkles").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying);
    // The sparkles take the polish's own colour, #E8654F, whose red is 232/255, about 0.91.
    EXPECT_NEAR(Named("Sparkles").Get<Extensions::MWEInstantiateParticleSystem>()->ParticleSystem()->startColor.r,
                0xE8 / 255.f, 0.01f);
    // The sparkles are moved to the sitter's right hand; only x is compared.
    const Vec2 hand = Component<MWECharacterController>("Girl").socketData.rightHand->WorldPosition();
    EXPECT_NEAR(Component<Extensions::MWEInstantiateParticleSystem>("Sparkles").WorldPosition().x, hand.x, 0.01f);
    // With the half second inside Sit this makes 2.8 s, past the 2.5 s that the painting lasts.
    RunFor(2.3f);
    EXPECT_FALSE(Polisher().Painting());
    EXPECT_EQ(State(), "Default");
    EXPECT_EQ(BrushIn(), "Sprites");
    // The scene gives the brush no position of its own, so 0.25 is the height the polisher sets
    // when it puts the brush back.
    EXPECT_NEAR(Named("Brush").GetTransform().LocalPosition().y, 0.25f, 0.01f);
    EXPECT_EQ(BottleTouchable(), touchable);

    // A grown-up gets the motion named for children.
    Component<MWSocket>("Nail seat").Remove(Thing("Girl"));
    // The bottle was left in the stand, so a new sitter alone is enough to start the painting
    // again.
    Sit("Woman");
    EXPECT_EQ(State(), "nailPolisherKid");
}

TEST_F(PolisherTest, ABabyGetsNoPolish) {
    // Here the sitter comes first, so it is the bottle's arrival that must be refused.
    Sit("Baby");
    BottleIn();
    Frames(3);
    EXPECT_FALSE(Polisher().Painting());
    EXPECT_EQ(BrushIn(), "Sprites");
}

TEST_F(PolisherTest, LiftingTheSitterOutOrASaveReturnsTheBrushAtOnce) {
    // Both ways of breaking off share the same checks; each round empties both sockets at its end
    // so the next starts afresh.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "lifted out");
        BottleIn();
        const bool touchable = BottleTouchable();
        Sit("Girl");
        // Without painting under way the checks below would pass without anything having been
        // stopped.
        ASSERT_TRUE(Polisher().Painting());
        if (save)
            Save();
        else
            Component<MWSocket>("Nail seat").Remove(Thing("Girl"));
        // No frame runs after the save or the removal, so brush, arm and bottle must all be
        // restored inside that call.
        EXPECT_FALSE(Polisher().Painting());
        EXPECT_EQ(State(), "Default");
        EXPECT_EQ(BrushIn(), "Sprites");
        EXPECT_EQ(BottleTouchable(), touchable);
        // In the lifted-out round she has already left, so this repeats the removal; in the save
        // round it is what takes her out.
        Component<MWSocket>("Nail seat").Remove(Thing("Girl"));
        Component<MWSocket>("Nail polisher").Remove(Thing("Polish"));
        Frames(2);
    }
}

} // namespace
} // namespace Mirrowen::Locations::Testing
