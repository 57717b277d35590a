// The bathroom: the shower whose tap runs the water, whose head is pulled about on its hose and glides home, and
// whose spray washes dolls and pets in the bathroom only; and the bathtub that empties a bather's hands.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/scene/data_asset.hpp"
#include "engine/scene/scene_reader.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/pets/pet.hpp"
#include "extensions/pets/pet_poses.hpp"
#include "locations/hospital/bathroom/bathtub.hpp"
#include "locations/hospital/bathroom/shower.hpp"
#include "locations/hospital/hospital_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;
using Extensions::MWEPetController;

// The shower head hangs at (0, 2); its spray reaches down to the floor. The tap starts at frame TAP.
constexpr const char* ShowerRoom = R"(
- name: Bathroom
  MWRoom: {RoomTag: {RoomName: Bathroom}, backgroundAudioInterpolation: {soundData: [{clip: sounds/chime}]}}
  children:
    - name: Shower
      at: [0, 2]
      MWCHospitalShower: {shower: "./Head#MWClickableObject", startLine: ./Hose, offsetY: -1, origin: [0, -3.2], boxSize: [2, 4],
                          particle: "./Head/Spray#MWEInstantiateParticleSystem", anim: "/Bathroom/Tap#MWEClickObjectAnimation", sound: sounds/hum}
      children:
        - name: Head
          layer: 8
          BoxCollider2D: {size: [0.8, 0.8], isTrigger: true}
          MWClickableObject: {actAsBackground: false}
          SortingGroup: {sortingOrder: 19}
          children: [{name: Hose end, at: [0, 0.3]}, {name: Spray, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}]
        - {name: Hose, at: [1, 1.5], children: [{name: Link 1, at: [0, -0.5]}, {name: Link 2, at: [-0.5, -0.8]}]}
        - {name: Line, LineRenderer: {}}
    - name: Tap
      at: [4, 1]
      layer: 8
      BoxCollider2D: {size: [1, 1], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEClickObjectAnimation: {objects: [./Shut, ./Half, ./Open], frameSpeed: 0.05, index: TAP}
      children: [{name: Shut, active: SHUT}, {name: Half, active: false}, {name: Open, active: OPEN}]
- {name: Girl, use: characters/girl, at: [0, -3.4]}
- {name: Dog, use: pets/dog, at: [0.4, -3.4]}
- {name: Bubbles, active: false, ParticleSystem: {duration: 60, loop: false}}
)";

// Build is called by each test rather than from SetUp, because the tests differ in whether the tap
// is already open when the room loads. The three pointers stay null until then.
class ShowerTest : public HospitalTest {
protected:
    // The pose data is read straight from the content folder and belongs to no room, so the
    // fixture destroys it itself. The checks cover a test that stopped before Build had set it and
    // data that is already gone.
    ~ShowerTest() override {
        if (pets && !pets->IsDestroyed())
            Engine::DestroyImmediate(*pets);
    }
    // The pet data is read and woken by hand before the room with the dog is loaded. The capital
    // words in the scene text are then filled in so that the tap's frame and its visible picture
    // agree: frame 2 is the third entry of Shut, Half, Open, so with the water left on only Open
    // is active.
    void Build(bool waterLeftOn = false) {
        WakePoses();
        Engine::ContentIssues issues;
        pets = dynamic_cast<Extensions::MWEPetDataHolder*>(
            Engine::ReadDataAsset(ContentFolder(), "managers/pet_poses", issues));
        // The cast gives null when the asset cannot be read or is of another type, so this also
        // catches a wrong file before it is used.
        ASSERT_NE(pets, nullptr);
        pets->HandleAwake();
        std::string scene = ShowerRoom;
        Put(scene, "TAP", waterLeftOn ? "2" : "0");
        Put(scene, "SHUT", waterLeftOn ? "false" : "true");
        Put(scene, "OPEN", waterLeftOn ? "true" : "false");
        Room(scene);
        EnterRoom("Bathroom");
        girl = &Component<MWECharacterController>("Girl");
        // Both bathers are made dirty here and checked below. Without that, a test that later
        // finds them washed would pass for nothing.
        girl->addShampoo(Ref<Engine::SceneObject>(&Named("Bubbles")), nullptr, 60);
        dog = &Component<MWEPetController>("Dog");
        dog->SetDirtPatterns();
        ASSERT_TRUE(girl->hasShampooPS());
        ASSERT_TRUE(dog->IsDirty());
    }
    MWCHospitalShower& Shower() { return Component<MWCHospitalShower>("Shower"); }
    Vec2 HeadAt() { return Named("Bathroom/Shower/Head").GetTransform().Position().XY(); }
    int HeadOrder() { return Named("Bathroom/Shower/Head").Get<Engine::SortingGroup>()->SortingOrder(); }
    bool Spraying() { return Named("Spray").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying; }
    // Counts whatever sounds under the bathroom, not one particular clip, so a false result means
    // that every audio controller found there is still.
    bool WaterSound() {
        for (auto& c : Named("Bathroom").GetAllInChildren<MWAudioController>(true))
            if (c->IsPlaying())
                return true;
        return false;
    }
    // The tap stands at (4, 1) and steps through its pictures, so half a second is run for it to
    // get from one end to the other before a test looks at the water.
    void TurnTap() {
        Tap({4, 1});
        RunFor(0.5f);
    }

    Extensions::MWEPetDataHolder* pets = nullptr;
    MWECharacterController* girl = nullptr;
    MWEPetController* dog = nullptr;
};

// The same tap is turned twice, so the water, the spray and the sound must follow its state both
// ways.
TEST_F(ShowerTest, TheTapRunsAndStopsTheWater) {
    Build();
    EXPECT_FALSE(Shower().IsOn());
    EXPECT_FALSE(Spraying());
    TurnTap();
    EXPECT_TRUE(Shower().IsOn());
    EXPECT_TRUE(Spraying());
    EXPECT_TRUE(WaterSound());
    TurnTap();
    EXPECT_FALSE(Shower().IsOn());
    EXPECT_FALSE(Spraying());
    EXPECT_FALSE(WaterSound());
}

// Nobody touches the tap here. The shower has to find it open at the start instead of waiting for
// a turn.
TEST_F(ShowerTest, AShowerLeftRunningSpraysAtTheStart) {
    Build(true);
    EXPECT_TRUE(Shower().IsOn());
    EXPECT_TRUE(Spraying());
    EXPECT_TRUE(WaterSound());
}

TEST_F(ShowerTest, RunningWaterWashesTheDollAndTheDogWithinThreeSeconds) {
    Build();
    // Four dry seconds are longer than the wash itself takes, so the shampoo is shown to go
    // because of the water and not because time has passed.
    RunFor(4);
    EXPECT_TRUE(girl->hasShampooPS()) << "no water yet";
    TurnTap();
    RunFor(3.2f);
    EXPECT_FALSE(girl->hasShampooPS());
    EXPECT_FALSE(dog->IsDirty());
}

// The head is held through both changes of room, so one drag shows the hose standing still out of
// view and catching up when the view returns.
TEST_F(ShowerTest, OnlyTheBathroomIsWashedAndTheHoseDrawnThere) {
    Build(true);
    EnterRoom("Treadmill room");
    Press(HeadAt());
    DragTo({1, 0.5f});
    // Longer than the three seconds a wash needs, with the tap open throughout, so only the room
    // in view can be what keeps the shampoo on.
    RunFor(4);
    EXPECT_TRUE(girl->hasShampooPS()) << "washed out of view";
    // The head was pulled out of view: the hose is left as it was drawn.
    EXPECT_NE(Named("Line").Get<Engine::LineRenderer>()->GetPosition(3).x,
              Named("Hose end").GetTransform().Position().x);
    // The hose line runs through Hose, Link 1, Link 2 and Hose end, which makes point 3 its last.
    // While out of view it kept its old x although the head had moved to x = 1; one frame in the
    // bathroom brings it back to the head.
    EnterRoom("Bathroom");
    Frames(1);
    EXPECT_NEAR(Named("Line").Get<Engine::LineRenderer>()->GetPosition(3).x,
                Named("Hose end").GetTransform().Position().x, 1e-4);
    Release();
    RunFor(3.2f);
    EXPECT_FALSE(girl->hasShampooPS());
}

TEST_F(ShowerTest, ThePulledHeadStaysInItsBoxAndGlidesHome) {
    Build();
    Press(HeadAt());
    // The finger goes far outside the box so that both axes are clamped: x from 5 to 0 + 1.5 =
    // 1.5, and y from -5 to 1 - 1.5 = -0.5. The centre's y of 1 is the shower's 2 with offsetY -1
    // added.
    DragTo({5, -5}, 10);
    EXPECT_EQ(HeadOrder(), 200);
    // The box: 3 by 3 about (0, 2 - 1).
    EXPECT_NEAR(HeadAt().x, 1.5f, 1e-3);
    EXPECT_NEAR(HeadAt().y, -0.5f, 1e-3);
    // The glide must have begun with the release itself, as no time is run before the check. The
    // sorting order, 200 while held, has to be the scene's 19 again once the head is home.
    Release();
    EXPECT_TRUE(Shower().Returning());
    RunFor(0.5f);
    EXPECT_FALSE(Shower().Returning());
    EXPECT_NEAR(HeadAt().x, 0, 1e-4);
    EXPECT_NEAR(HeadAt().y, 2, 1e-4);
    EXPECT_EQ(HeadOrder(), 19);
}

// Without a pull there is no way to glide, so the head may not be left returning or in its raised
// order.
TEST_F(ShowerTest, AHeadTappedWithoutAPullIsHomeAtOnce) {
    Build();
    Tap(HeadAt());
    EXPECT_FALSE(Shower().Returning());
    EXPECT_EQ(HeadOrder(), 19);
    EXPECT_NEAR(HeadAt().y, 2, 1e-4);
}

TEST_F(ShowerTest, AShowerTakenDownHearsNothingMore) {
    Build(true);
    Engine::Destroy(Named("Shower"));
    // Lets the destruction finish before the tap and the rooms are used again.
    Frames(2);
    // The tap and the camera go on without it: nothing is called on what is gone, and nothing is logged.
    TurnTap();
    // The tap began open, so the turn above shut it and this one opens it again. The girl then
    // stands by an open tap for four seconds, enough for a wash if anything of the shower were
    // still at work.
    TurnTap();
    EnterRoom("Treadmill room");
    EnterRoom("Bathroom");
    RunFor(4);
    EXPECT_TRUE(girl->hasShampooPS());
}

// A tub over the floor, its water line 1 above its place; a girl with a toy duck and a sponge in her hands.
class TubTest : public HospitalTest {
protected:
    // The duck has a tag that fits the duck place, while the sponge has only hand tags. Filling
    // one hand with each lets a test tell what is put away in the tub from what is merely let go.
    void SetUp() override {
        WakePoses();
        Room(R"(
- name: Tub
  at: [0, -2.6]
  MWCHospitalTub: {socket: "./Place#MWSocket", duckSocket: "./Duck place#MWSocket", click: "./Water#MWClickableObject", waterLevel: 1, sound: sounds/chime}
  children:
    - {name: Place, use: toys/socket, with: {id: 68601, tag: Default\CharSitArea, size: [2.4, 1.2]}}
    - {name: Duck place, use: toys/socket, at: [1.6, 0.9], with: {id: 68602, tag: Hospital\Duck, size: [0.6, 0.6]}}
    - {name: Water, at: [0, 1], layer: 8, BoxCollider2D: {size: [2.4, 0.4], isTrigger: true}, MWClickableObject: {actAsBackground: false}}
    - {name: Splash, MWEInstantiateParticleSystem: {sprite: "emoji:💧", loop: false, duration: 0.5}, SortingGroup: {}}
- {name: Girl, use: characters/girl, at: [4, -3.4]}
- {name: Rubber duck, use: toys/draggable, at: [-4, -3.3], with: {id: 68603, picture: "emoji:🦆", size: [0.6, 0.6],
   tags: [{socketTag: {name: Hospital\Duck}}, {socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
- {name: Sponge, use: toys/draggable, at: [-5, -3.3], with: {id: 68604, picture: "emoji:🧽", size: [0.6, 0.6],
   tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
- {name: Ball, use: toys/draggable, at: [-6, -3.3], with: {id: 68605, picture: "emoji:⚽", size: [0.6, 0.6],
   tags: [{socketTag: {name: Default\CharLeftHand}}, {socketTag: {name: Default\CharRightHand}}]}}
)");
        girl = &Component<MWECharacterController>("Girl");
        ASSERT_TRUE(girl->socketData.leftHand->Receive(Thing("Rubber duck")));
        ASSERT_TRUE(girl->socketData.rightHand->Receive(Thing("Sponge")));
        RunFor(0.5f);
    }
    MWSocket& Place() { return Component<MWSocket>("Place"); }
    Vec3 Splash() { return Named("Splash").GetTransform().Position(); }
    MWECharacterController* girl = nullptr;
};

TEST_F(TubTest, ABatherEmptiesHerHandsAndTheyStayShutWhileSheBathes) {
    ASSERT_TRUE(Place().Receive(Thing("Girl")));
    RunFor(0.6f);
    EXPECT_TRUE(Component<MWSocket>("Duck place").Contains(Thing("Rubber duck")));
    EXPECT_EQ(girl->socketData.rightHand->Count(), 0);
    EXPECT_EQ(girl->socketData.leftHand->Count(), 0);
    // The sponge has left her hand, but must not end up in the place kept for the duck.
    EXPECT_FALSE(Component<MWSocket>("Duck place").Contains(Thing("Sponge")));
    EXPECT_TRUE(Component<MWCHospitalTub>("Tub").Shut(*girl));
    // The accessory socket is looked at too and may be missing, hence the null check.
    for (const Ref<MWSocket>& hand : {girl->socketData.leftHand, girl->socketData.rightHand, girl->socketData.accesory})
        if (hand) {
            for (const auto& c : hand->Owner().GetAll<Engine::Collider2D>())
                EXPECT_FALSE(c->Enabled()) << hand->Owner().Name();
        }
    // She leaves the tub: her hands take things again.
    ASSERT_TRUE(Place().Remove(Thing("Girl")));
    RunFor(0.3f);
    EXPECT_FALSE(Component<MWCHospitalTub>("Tub").Shut(*girl));
    for (const Ref<MWSocket>& hand : {girl->socketData.leftHand, girl->socketData.rightHand})
        for (const auto& c : hand->Owner().GetAll<Engine::Collider2D>())
            EXPECT_TRUE(c->Enabled());
    // An enabled collider alone does not prove that the hand works, so it is given the ball, which
    // neither hand has held yet.
    EXPECT_TRUE(girl->socketData.leftHand->Receive(Thing("Ball")));
}

TEST_F(TubTest, ATapOnTheWaterSplashesWithASoundGettingInSplashesQuietlyAtTheWaterLine) {
    // The water lies at y = -2.6 + 1 = -1.6 and reaches 1.2 to either side, so this tap lands on
    // it off centre and shows that the splash follows the finger's x.
    Tap({0.7f, -1.6f});
    EXPECT_NEAR(Splash().x, 0.7f, 0.05f);
    EXPECT_NEAR(Splash().y, -1.6f, 0.05f);
    EXPECT_TRUE(Named("Splash").Get<Extensions::MWEInstantiateParticleSystem>()->isPlaying);
    EXPECT_TRUE(Playing(Component<MWCHospitalTub>("Tub").sound));
    // The tap's sound must have died away first, or it could be taken for one made by the girl
    // getting in.
    RunFor(1.5f);
    ASSERT_FALSE(Playing(Component<MWCHospitalTub>("Tub").sound));
    ASSERT_TRUE(Place().Receive(Thing("Girl")));
    RunFor(0.6f);
    // The place has no offset from the tub, so its y of -2.6 plus the water level of 1 gives -1.6
    // again, this time under the girl's x.
    EXPECT_NEAR(Splash().y, Place().WorldPositionY() + 1, 1e-4);
    EXPECT_NEAR(Splash().x, Thing("Girl").WorldPositionX(), 0.05f);
    EXPECT_FALSE(Playing(Component<MWCHospitalTub>("Tub").sound));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
