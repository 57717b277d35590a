// The haunted bathroom: a doll seated in the filled tub with this game's rod fishes at a tap on the rod, held still
// while the line is out; nothing is caught in a drained tub, with a fish on the hook, with another game's rod, left of
// the tub or from an empty pool; a save finishes a cast; the shower rinses whoever stands under it while it runs.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/particles/particle_system.hpp"

#include "core/objects/mw_share_item.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/cleaning/washable_surface.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/hauntedhouse/bathroom/bath_tap.hpp"
#include "locations/hauntedhouse/bathroom/bathtub.hpp"
#include "locations/hauntedhouse/bathroom/shower.hpp"
#include "locations/pooled_location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Extensions::MWECharacterController;
using Tub = MWCHauntedHouseFishingInBathtub;

// The tub stands right of world x 194.6 with its water filled; the girl sits in it holding the rod in her right
// hand, and two fish wait in the pool. `rod` is where the rod is at the start.
std::string TubRoom(const std::string& rod) {
    return R"(
- {name: Folder, SaveFolderNameBehaviour: {_defaultGameSaveFolder: hauntedhouse}}
- name: Tub
  at: [196, -2]
  layer: 8
  BoxCollider2D: {size: [3, 1.5], isTrigger: true}
  MWIdentifier: {ID: 801}
  MWSocket: {socketTag: {name: Default\CharSitArea}, maxAcceptedItems: 1, GoToAnchorX: true, GoToAnchorY: true}
  MWCHauntedHouseFishingInBathtub: {fishSpawner: ./Fish pool, water: ./Water}
  children:
    - {name: Water, SpriteRenderer: {color: "#FFFFFFD9"}}
    - name: Fish pool
      MWClickSpawner: {poolTransform: ./Pool}
      children:
        - name: Pool
          children:
            - {name: Fish, use: toys/draggable, with: {id: 802, picture: "emoji:🐟", size: [0.8, 0.6]}}
            - {name: Puffer fish, use: toys/draggable, with: {id: 803, picture: "emoji:🐡", size: [0.8, 0.6]}}
    - name: Girl
      use: characters/girl
      MWIdentifier: {ID: 804}
)" + rod;
}

const std::string RodInHand = R"(
      children:
        - name: Sprites
          children:
            - name: Right hand
              children: [{name: fishing_rod_0, use: hauntedhouse/fishing_rod, with: {id: 805}}]
)";

class BathtubTest : public PooledLocationTest {
protected:
    void Start(const std::string& rod = RodInHand) {
        Room(TubRoom(rod));
        tub = &Component<Tub>("Tub");
        RunFor(0.05f);
    }
    MWDraggableObject& Rod() { return Thing("fishing_rod_0"); }
    Engine::Transform& RodPart(const char* path) { return *Rod().GetTransform().Find(path); }
    float Line() { return RodPart("Sprites/Line").LocalScale().y; }
    bool OnHook(const char* fish) { return Thing(fish).GetTransform().Parent() == &RodPart("Sprites/Hook"); }
    void TapRod() { MWDraggableObject::SimulateOnTapped(Rod(), Ref<Core::MWBehaviour>(&Rod()), {0, 0}); }
    static bool Liftable(MWDraggableObject& thing) { return thing.Physics()->DraggableCollider()->Enabled(); }
    void Water(float alpha) { Component<Engine::SpriteRenderer>("Water").SetAlpha(alpha); }

    Tub* tub = nullptr;
};

TEST_F(BathtubTest, ATapLowersTheLineAndASecondLaterAFishComesUpToTheHookWhileDollAndRodAreHeld) {
    Start();
    ASSERT_EQ(tub->CharInTub().Get(), &Component<MWECharacterController>("Girl")) << "seated when the room started";
    ASSERT_EQ(tub->FishingRod().Get(), &Rod());
    TapRod();
    RunFor(0.25f);
    EXPECT_NEAR(Line(), 0.5f, 0.05f) << "the line goes down evenly over half a second";
    EXPECT_FALSE(Liftable(Rod()));
    EXPECT_FALSE(Liftable(Thing("Girl")));
    RunFor(1.3f);
    ASSERT_TRUE(OnHook("Fish")) << "the first fish of the pool bites";
    EXPECT_FALSE(Liftable(Thing("Girl"))) << "still held while the fish comes up";
    RunFor(0.6f);
    EXPECT_NEAR(Line(), 0, 1e-4f) << "wound in";
    EXPECT_NEAR(Thing("Fish").LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(Thing("Fish").LocalPosition().y, 0, 1e-4f) << "hanging at the hook";
    EXPECT_TRUE(Liftable(Rod()));
    EXPECT_TRUE(Liftable(Thing("Girl")));
    EXPECT_FALSE(tub->Busy());
}

TEST_F(BathtubTest, AFishOnTheHookStopsTheNextCastUntilItIsTakenOff) {
    Start();
    TapRod();
    RunFor(2.2f);
    ASSERT_TRUE(OnHook("Fish"));
    TapRod();
    RunFor(2.2f);
    EXPECT_FALSE(Thing("Puffer fish").Owner().ActiveInHierarchy()) << "no second catch";
    Thing("Fish").GetTransform().SetParent(nullptr, true);
    TapRod();
    RunFor(2.2f);
    EXPECT_TRUE(OnHook("Puffer fish"));
}

// In each case one condition fails: nothing is cast and nothing is held. Each case is undone before the next.
TEST_F(BathtubTest, NothingIsCaughtWhereAConditionFails) {
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    // The rod is looked at as it comes into the hand: it is taken out and given back.
    auto origin = [this](const char* game) {
        const Ref<MWSocket> hand = Component<MWECharacterController>("Girl").socketData.rightHand;
        hand->Remove(Rod());
        Rod().Get<Core::MWShareItem>()->shareInformations.originGame = game;
        hand->Receive(Rod());
        RunFor(0.6f);
    };
    auto tubAt = [this](float x) { Named("Tub").GetTransform().SetPosition({x, -2, 0}); };
    const Case cases[] = {
        {"a tub drained to half", [this] { Water(0.5f); }, [this] { Water(0.85f); }},
        {"a rod of the same name from another game", [=] { origin("beach"); }, [=] { origin("hauntedhouse"); }},
        {"a rod left of the tub", [=] { tubAt(193); }, [=] { tubAt(196); }},
        {"an empty pool",
         [this] {
             for (const char* fish : {"Fish", "Puffer fish"})
                 Named(fish).GetTransform().SetParent(nullptr, true);
         },
         [] {}},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        TapRod();
        RunFor(0.3f);
        EXPECT_FALSE(tub->Busy());
        EXPECT_TRUE(Liftable(Rod()));
        RunFor(1.9f);
        EXPECT_NEAR(Line(), 0, 1e-4f);
        EXPECT_EQ(RodPart("Sprites/Hook").ChildCount(), 0);
        c.undo();
    }
}

TEST_F(BathtubTest, ARodPutIntoTheSeatedDollsHandFishesAndOneTakenAwayNoLonger) {
    Start(R"(
- {name: fishing_rod_0, use: hauntedhouse/fishing_rod, at: [199, -2], with: {id: 805}}
)");
    ASSERT_FALSE(tub->FishingRod());
    const Ref<MWSocket> hand = Component<MWECharacterController>("Girl").socketData.rightHand;
    ASSERT_TRUE(hand->Receive(Rod()));
    RunFor(0.6f);
    EXPECT_EQ(tub->FishingRod().Get(), &Rod());
    hand->Remove(Rod());
    EXPECT_FALSE(tub->FishingRod());
    TapRod();
    RunFor(2.2f);
    EXPECT_FALSE(OnHook("Fish"));
}

TEST_F(BathtubTest, ARodTakenFromTheHandDuringTheCastLeavesNeitherHeld) {
    Start();
    TapRod();
    RunFor(0.3f);
    Component<MWECharacterController>("Girl").socketData.rightHand->Remove(Rod());
    EXPECT_FALSE(tub->Busy());
    EXPECT_TRUE(Liftable(Rod()));
    EXPECT_TRUE(Liftable(Thing("Girl")));
    EXPECT_NEAR(Line(), 0, 1e-4f) << "the line wound in";
}

TEST_F(BathtubTest, ThePoolEmptiedDuringTheCastFreesDollAndRodWithoutACatch) {
    Start();
    TapRod();
    RunFor(0.8f);
    for (const char* fish : {"Fish", "Puffer fish"})
        Named(fish).GetTransform().SetParent(nullptr, true);
    RunFor(0.8f);
    EXPECT_FALSE(tub->Busy());
    EXPECT_TRUE(Liftable(Rod()));
    EXPECT_TRUE(Liftable(Thing("Girl")));
}

// A save while the line is out would store the line half down and the fish beside the hook: the cast is finished
// first, and neither the doll nor the rod stays held after it.
TEST_F(BathtubTest, ASaveMidCastBringsTheFishUpAtOnceAndFreesDollAndRod) {
    Start();
    TapRod();
    RunFor(0.3f);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    EXPECT_FALSE(tub->Busy());
    ASSERT_TRUE(OnHook("Fish"));
    EXPECT_NEAR(Thing("Fish").LocalPosition().x, 0, 1e-4f);
    EXPECT_NEAR(Line(), 0, 1e-4f);
    EXPECT_TRUE(Liftable(Rod()));
    EXPECT_TRUE(Liftable(Thing("Girl")));
    RunFor(2.5f);
    EXPECT_FALSE(Thing("Puffer fish").Owner().ActiveInHierarchy()) << "the stopped cast brings up nothing more";
}

TEST_F(BathtubTest, TheTapFillsTheTubAndDrainsItAtTheNextTouch) {
    Room(R"(
- name: Tap
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHauntedHouseBathTap: {water: /Water}
- {name: Water, at: [2, 0], SpriteRenderer: {color: "#FFFFFF00"}}
)");
    auto& water = Component<Engine::SpriteRenderer>("Water");
    Tap({0, 0});
    RunFor(0.75f);
    EXPECT_NEAR(water.Alpha(), MWCHauntedHouseBathTap::FULL_ALPHA / 2, 0.05f);
    RunFor(1);
    EXPECT_NEAR(water.Alpha(), MWCHauntedHouseBathTap::FULL_ALPHA, 1e-4f);
    Tap({0, 0});
    RunFor(1.6f);
    EXPECT_NEAR(water.Alpha(), 0, 1e-4f);
    EXPECT_FALSE(Component<MWCHauntedHouseBathTap>("Tap").filled);
}

// The shower's head and its floor; two girls, Anna washable with mud on her.
constexpr const char* ShowerRoom = R"(
- name: Showers
  MWIdentifier: {ID: 810}
  children:
    - {name: Head, MWEInstantiateParticleSystem: {sprite: "emoji:💧"}}
- name: Floor place
  at: [0, -3]
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}, maxAcceptedItems: 2, objectsSplits: 2}
  MWCHauntedHouseRemoveShampoo: {showers: {_target: /Showers}}
- name: Anna
  use: characters/girl
  at: [-5, -3.3]
  MWIdentifier: {ID: 811}
  MWEPolygonCharacter: {mud: ./Mud}
  children: [{name: Mud}]
- {name: Bella, use: characters/girl, at: [5, -3.3], MWIdentifier: {ID: 812}}
)";

class ShowerTest : public LocationTest {
protected:
    void SetUp() override {
        Room(ShowerRoom);
        shower = &Component<MWCHauntedHouseRemoveShampoo>("Floor place");
        heads = &Component<Extensions::MWEInstantiateParticleSystem>("Head");
        // Three lots of shampoo bubbles on each girl's hair: a rinse takes off one.
        for (const char* who : {"Anna", "Bella"})
            for (int i = 0; i < 3; ++i)
                Make("Bubbles", &Component<MWECharacterController>(who).visualData.hairRenderer->Owner())
                    .Add<Engine::ParticleSystem>();
        Frames(1);
    }
    int Bubbles(const char* who) {
        int n = 0;
        for (const Ref<Engine::ParticleSystem>& ps : Component<MWECharacterController>(who)
                                                         .visualData.hairRenderer->Owner()
                                                         .GetAllInChildren<Engine::ParticleSystem>(true))
            n += ps && !ps->IsDestroyed();
        return n;
    }
    MWSocket& Place() { return Component<MWSocket>("Floor place"); }
    // Puts the girl under the shower and runs until she stands there, which is when she counts as in; the frames
    // that took.
    int StepIn(const char* who) {
        const std::size_t before = shower->Characters().size();
        EXPECT_TRUE(Place().Receive(Thing(who)));
        int frames = 0;
        for (; frames < 120 && shower->Characters().size() == before; ++frames)
            Frames(1);
        EXPECT_EQ(shower->Characters().size(), before + 1);
        return frames;
    }

    MWCHauntedHouseRemoveShampoo* shower = nullptr;
    Extensions::MWEInstantiateParticleSystem* heads = nullptr;
};

TEST_F(ShowerTest, TheFirstRinseComesThreeSecondsAfterTheFirstDollThenEveryFourAndASecondDollJoinsThem) {
    heads->Play();
    StepIn("Anna");
    // The seconds since Anna stood under the shower at which each girl lost a lot of bubbles.
    std::map<std::string, std::vector<float>> rinses;
    int frames = 0;
    const auto watch = [&](float seconds) {
        for (int n = 0; n < static_cast<int>(seconds * 60); ++n) {
            const int anna = Bubbles("Anna"), bella = Bubbles("Bella");
            Frames(1);
            ++frames;
            if (Bubbles("Anna") < anna)
                rinses["Anna"].push_back(frames / 60.f);
            if (Bubbles("Bella") < bella)
                rinses["Bella"].push_back(frames / 60.f);
        }
    };
    watch(1);
    frames += StepIn("Bella");
    watch(6.5f);
    ASSERT_EQ(rinses["Anna"].size(), 2u);
    EXPECT_NEAR(rinses["Anna"][0], 3, 0.05f) << "three seconds after she stepped in";
    EXPECT_NEAR(rinses["Anna"][1] - rinses["Anna"][0], 4, 0.05f) << "then every four";
    // Bella came a second after Anna: she is rinsed with Anna, her coming did not start the timing again.
    ASSERT_EQ(rinses["Bella"].size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_NEAR(rinses["Bella"][i], rinses["Anna"][i], 0.05f) << i;
    EXPECT_FALSE(Named("Mud").ActiveSelf()) << "and Anna washed clean";
    Place().Remove(Thing("Anna"));
    Place().Remove(Thing("Bella"));
    EXPECT_TRUE(shower->Characters().empty());
    const int left = Bubbles("Anna");
    RunFor(4.1f);
    EXPECT_EQ(Bubbles("Anna"), left) << "no rinse once both stepped out";
}

// A girl the room was saved with under the shower is rinsed as one who has just stepped in.
using RestoredShowerTest = LocationTest;

TEST_F(RestoredShowerTest, AGirlStandingUnderTheShowerAtTheStartIsRinsed) {
    Room(R"(
- name: Showers
  MWIdentifier: {ID: 810}
  children:
    - {name: Head, MWEInstantiateParticleSystem: {sprite: "emoji:💧", playOnAwake: true}}
- name: Floor place
  at: [0, -3]
  layer: 8
  BoxCollider2D: {size: [3, 3], isTrigger: true}
  MWSocket: {socketTag: {name: Default\CharStandArea}, maxAcceptedItems: 2, objectsSplits: 2}
  MWCHauntedHouseRemoveShampoo: {showers: {_target: /Showers}}
  children:
    - {name: Anna, use: characters/girl, MWIdentifier: {ID: 811}, MWEPolygonCharacter: {mud: ./Mud}, children: [{name: Mud}]}
)");
    EXPECT_EQ(Component<MWCHauntedHouseRemoveShampoo>("Floor place").Characters().size(), 1u);
    RunFor(3.1f);
    EXPECT_FALSE(Named("Mud").ActiveSelf());
}

TEST_F(ShowerTest, NothingIsRinsedWhileNoShowerRuns) {
    StepIn("Anna");
    RunFor(7.5f);
    EXPECT_EQ(Bubbles("Anna"), 3);
    EXPECT_TRUE(Named("Mud").ActiveSelf());
    heads->Play();
    RunFor(4);
    EXPECT_EQ(Bubbles("Anna"), 2) << "the next check after the water runs";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
