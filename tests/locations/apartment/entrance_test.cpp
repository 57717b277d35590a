// The entrance: the heart gift box pays one heart into each heart currency at a tap, takes no second tap while it
// plays, and goes with a poof 1.2 s later, its heart back home; the letters come into free places only, and with
// every place taken the post waits and looks again; the frog eats the dragonfly once, three minutes after it starts;
// the bush and the glass answer a tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "core/pools/mw_pool_manager.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/object/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "features/rewards/currency.hpp"
#include "features/rewards/hearts_bar.hpp"
#include "locations/apartment/entrance/bush.hpp"
#include "locations/apartment/entrance/dragonfly.hpp"
#include "locations/apartment/entrance/heart_gift_box.hpp"
#include "locations/apartment/entrance/letters.hpp"
#include "locations/apartment/entrance/window_pane.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// The heart is a child of the stand and not of the box, so it stays active when the box is
// switched off. The machine on the stand goes from Ready to Away on OnSendClick, which shows that
// the event was sent.
class HeartGiftBoxTest : public LocationTest {
protected:
    HeartGiftBoxTest() {
        Room(R"(
- {name: Hearts and gifts, use: rewards/hearts_and_gifts}
- name: Stand
  StateMachine: {machineName: Gift box, startState: Ready, states: [{name: Ready, transitions: [{event: OnSendClick, to: Away}]}, {name: Away, transitions: []}]}
  children:
    - name: Box
      at: [0, -2]
      layer: 8
      BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWEInstantiateParticleSystem: {particlePrefab: templates/recipes/sparkles}
      MWCApartmentGiftBox: {flyHere: ./Inside, poofSound: sounds/pop, heart: ../Flying heart, heartOrlan: rewards/currencies/stars, heartShared: rewards/currencies/hearts}
      children:
        - {name: Closed, active: false}
        - {name: Inside, at: [0, 0.2]}
        - {name: Shine}
    - {name: Flying heart, at: [3, 1]}
)");
        bar = Features::MWHeartsUI::Instance.Get();
        bar->SetStatusToHeartsUI(true);
        box = &Component<MWCApartmentGiftBox>("Box");
        // Keeps the currency's amount at the moment of the call beside the amount given: with 5
        // before, the entry holds 1 and 5 and the amount afterwards is 6. An entry of 6 would mean
        // the box told after paying.
        box->CurrencyChanged.Add(nullptr, [this](Ref<Features::CurrencyType> c, int amount) {
            told.emplace_back(c.Get(), amount, c->Amount());
        });
    }
    Vec3 HeartAt() { return Named("Flying heart").GetTransform().Position(); }

    Features::MWHeartsUI* bar = nullptr;
    MWCApartmentGiftBox* box = nullptr;
    std::vector<std::tuple<Features::CurrencyType*, int, int>> told; // currency, amount, its amount when told
};

TEST_F(HeartGiftBoxTest, ATapPaysAHeartEachAndTheBoxGoesWithAPoofAfterItsSparkle) {
    ASSERT_NE(bar, nullptr);
    Tap({0, -2});
    EXPECT_TRUE(bar->IsHeartBarOpened());
    ASSERT_EQ(told.size(), 2u);
    auto [stars, starsGiven, starsBefore] = told[0];
    auto [hearts, heartsGiven, heartsBefore] = told[1];
    EXPECT_NE(stars->Name().find("stars"), std::string::npos) << "the game's own heart currency first";
    EXPECT_NE(hearts->Name().find("hearts"), std::string::npos);
    EXPECT_EQ(starsGiven, 1);
    EXPECT_EQ(heartsGiven, 1);
    EXPECT_EQ(stars->Amount(), starsBefore + 1) << "told before it grows";
    EXPECT_EQ(hearts->Amount(), heartsBefore + 1);
    // The disabled collider is what turns the second tap away; it is enabled again when the box
    // goes.
    EXPECT_FALSE(Component<Engine::BoxCollider2D>("Box").Enabled());
    Tap({0, -2});
    EXPECT_EQ(hearts->Amount(), heartsBefore + 1) << "no second tap while it plays";

    RunFor(0.5f);
    EXPECT_LT(HeartAt().x, 2.5f) << "the heart flies into the box";
    // The two taps take about 0.05 s each, so this ends near 1.05 s and the next step near 1.25 s,
    // on either side of the 1.2 s at which the box goes. A longer or shorter Tap would shift both.
    RunFor(0.45f);
    EXPECT_TRUE(Named("Box").ActiveSelf());
    EXPECT_FALSE(Playing(box->poofSound));
    RunFor(0.2f);
    EXPECT_FALSE(Named("Box").ActiveSelf()) << "gone at 1.2 s";
    EXPECT_TRUE(Playing(box->poofSound));
    EXPECT_TRUE(Component<Engine::BoxCollider2D>("Box").Enabled());
    EXPECT_TRUE(Named("Closed").ActiveSelf());
    EXPECT_FALSE(Named("Shine").ActiveSelf());
    EXPECT_EQ(HeartAt(), (Vec3{3, 1, 0}));
    EXPECT_EQ(Component<Engine::StateMachine>("Stand").ActiveStateName(), "Away");
}

class LettersTest : public LocationTest {
protected:
    LettersTest() {
        // The pool manager is made by hand and not from the room's YAML, so its awake is called
        // here, before Post loads the spawner.
        pool = new Core::MWPoolManager();
        pool->HandleAwake();
    }
    ~LettersTest() override {
        // The manager may be gone already, so it is destroyed here only if it still lives.
        // Instance is static and is cleared so that the next test does not find this one's
        // manager.
        if (pool && !pool->IsDestroyed())
            Engine::DestroyImmediate(*pool);
        Core::MWPoolManager::Instance = nullptr;
    }
    // Three places of the rack; those named in `taken` already hold a letter.
    void Post(std::initializer_list<int> taken) {
        std::string yaml = R"(
- name: Post
  MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false, TimeBetweenSpawnsStart: 0, TimeBetweenSpawnsEnd: 0}
  MWCApartmentLetterSpawner: {spawnTargets: ["./Place 1", "./Place 2", "./Place 3"], waitTime: 5}
  children:
)";
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            yaml += "    - {name: Place " + n + ", use: toys/socket, at: [" + std::to_string(2 * i - 4) +
                    ", 0], with: {id: 992" + n + ", tag: Apartment\\Letters, size: [0.8, 0.8]}";
            if (std::find(taken.begin(), taken.end(), i) != taken.end())
                yaml += ", children: [{name: Old letter " + n + ", use: toys/draggable, with: {id: 993" + n +
                        ", picture: \"emoji:✉️\", size: [0.5, 0.4]}}]";
            yaml += "}\n";
        }
        yaml += "    - name: Pool\n      children:\n";
        // The pool holds three letters whatever was taken, so with two old ones the rack fills
        // before the pool runs out.
        for (int i = 1; i <= 3; ++i)
            yaml +=
                "        - {name: Letter " + std::to_string(i) + ", use: toys/draggable, with: {id: 991" +
                std::to_string(i) +
                ", picture: \"emoji:✉️\", size: [0.5, 0.4], tags: [{socketTag: {name: Apartment\\Letters}}]}}\n";
        Room(yaml);
    }
    // The letters in a place, old and new.
    int Held(int place) {
        int n = 0;
        // A letter in a place is a direct child of its socket; children without an
        // MWDraggableObject are left out of the count.
        for (const Engine::Transform* child : Named("Post/Place " + std::to_string(place)).GetTransform().Children())
            n += child->Owner().Get<MWDraggableObject>() ? 1 : 0;
        return n;
    }
    int Letters() { return Held(1) + Held(2) + Held(3); }

    Core::MWPoolManager* pool = nullptr;
};

TEST_F(LettersTest, ALetterComesIntoTheFreePlaceAndAFullRackWaitsForRoom) {
    Post({1, 3});
    auto& post = Component<MWCApartmentLetterSpawner>("Post");
    EXPECT_TRUE(post.Pending());
    RunFor(4.9f);
    EXPECT_EQ(Held(2), 0);
    RunFor(0.2f);
    EXPECT_EQ(Held(2), 1) << "the only free place, whatever is drawn";

    // Every place is taken: the post neither spins nor puts a letter anywhere, and looks again later.
    RunFor(11);
    // At about 16.1 s the looks at 10 s and 15 s have found no room. Two letters are still in the
    // pool, so it is the full rack that holds them back.
    EXPECT_EQ(Letters(), 3);
    EXPECT_TRUE(post.Pending());
    Engine::DestroyImmediate(Named("Old letter 3")); // at 16 s; the post looks again at 20 s
    // Ends at about 24.6 s. The look at 20 s finds place 3 free and starts a new wait of 5 s, so
    // the letter is due at 25 s and is there at about 25.4 s.
    RunFor(8.5f);
    EXPECT_EQ(Held(3), 0) << "a letter comes the wait after the post found room";
    RunFor(0.8f);
    EXPECT_EQ(Held(3), 1);
}

// Letters come at 5, 10 and 15 s, each checked 0.1 s later. The total is counted because the place
// is drawn.
TEST_F(LettersTest, LettersFollowEachOtherByTheWaitWhileThePoolLasts) {
    Post({});
    RunFor(5.1f);
    EXPECT_EQ(Letters(), 1);
    RunFor(5);
    EXPECT_EQ(Letters(), 2);
    RunFor(5);
    EXPECT_EQ(Letters(), 3);
    // Rack and pool run out together here. The full rack of the test above keeps the post pending,
    // so it is the empty pool that ends the chain.
    EXPECT_FALSE(Component<MWCApartmentLetterSpawner>("Post").Pending()) << "the pool is empty: the chain stops";
}

TEST_F(LettersTest, APostWithoutPlacesSaysSoAndPutsOutNothing) {
    // Allowed before the room loads, since the report can come as it starts. Three seconds cover
    // three waits of 1 s, and the single error at the end shows that the report is not repeated.
    AllowError("has no places to put letters in");
    Room(R"(
- name: Post
  MWClickSpawner: {poolTransform: ./Pool, generateInPointer: false}
  MWCApartmentLetterSpawner: {spawnTargets: [], waitTime: 1}
  children:
    - {name: Pool, children: [{name: Letter, use: toys/draggable, with: {id: 9919, picture: "emoji:✉️"}}]}
)");
    RunFor(3);
    EXPECT_FALSE(Component<MWCApartmentLetterSpawner>("Post").Pending());
    // The YAML does not switch the letter off, so its being inactive shows that the pool still
    // holds it.
    EXPECT_FALSE(Named("Letter").ActiveSelf());
    EXPECT_EQ(Errors().size(), 1u);
}

// The dragonfly's animation is set to play from the start and waitTime is not given, so the test
// can show that the component stops the one and defaults the other to 180 s.
class DragonflyTest : public LocationTest {
protected:
    DragonflyTest() {
        Room(R"(
- {name: Frog, at: [3, 0]}
- name: Hungry frog
  at: [3, 0]
  MWEObjectAnimation: {objects: [./Still, ./Gulp], frameSpeed: 0.2}
  children: [{name: Still}, {name: Gulp, active: false}]
- name: Dragonfly
  at: [-3, 2]
  MWEObjectAnimation: {objects: [./Up, ./Down], frameSpeed: 0.1, loop: true, playFromStart: true}
  MWCApartmentFrogEatingDragonfly: {dragonflySound: sounds/wings_flap, jumpingFrog: /Frog, eatingFrog: /Hungry frog, restPosition: [5, 3, 0]}
  children: [{name: Up}, {name: Down, active: false}]
)");
    }
    Vec3 At() { return Named("Dragonfly").GetTransform().Position(); }
};

TEST_F(DragonflyTest, ThreeMinutesInTheFrogEatsTheDragonflyOnce) {
    auto& fly = Component<MWCApartmentFrogEatingDragonfly>("Dragonfly");
    EXPECT_EQ(fly.waitTime, 180);
    EXPECT_FALSE(Component<Extensions::MWEObjectAnimation>("Dragonfly").isPlaying) << "resting until then";
    // The checks fall at about 179.9, 180.4, 181.1 and 181.6 s: still at home, in flight with the
    // sound on, eaten, and at rest.
    RunFor(179.9f);
    EXPECT_EQ(At(), (Vec3{-3, 2, 0}));
    RunFor(0.5f);
    EXPECT_FALSE(Named("Frog").ActiveSelf());
    EXPECT_TRUE(Sounding(fly.dragonflySound));
    EXPECT_GT(At().x, -3) << "flying at the frog";
    RunFor(0.7f);
    EXPECT_TRUE(Named("Frog").ActiveSelf()) << "the frog has eaten";
    EXPECT_FALSE(Sounding(fly.dragonflySound));
    EXPECT_TRUE(Component<Extensions::MWEObjectAnimation>("Hungry frog").isPlaying);
    RunFor(0.5f);
    EXPECT_EQ(At(), (Vec3{5, 3, 0}));
    RunFor(200);
    EXPECT_EQ(At(), (Vec3{5, 3, 0})) << "once a start";
}

class TapPropsTest : public LocationTest {};

TEST_F(TapPropsTest, TheBushShedsLeavesWithARustleAndTheGlassClinks) {
    Room(R"(
- name: Bush
  at: [-2, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCApartmentBushTapper: {sound: sounds/rustle}
  children: [{name: Leaves, MWEInstantiateParticleSystem: {particlePrefab: templates/garden/hay_puff}}]
- {name: Glass, at: [2, 0], layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWClickableObject: {actAsBackground: false}, MWCApartmentTapOnGlass: {tapSound: sounds/glass_knock}}
)");
    Tap({-2, 0});
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Leaves").ParticleSystem()->IsPlaying());
    EXPECT_TRUE(Sounding(Component<MWCApartmentBushTapper>("Bush").sound));
    // The glass is still silent, so the tap on the bush did not reach it and the check below
    // cannot pass on an earlier sound.
    EXPECT_FALSE(Playing(Component<MWCApartmentTapOnGlass>("Glass").tapSound));
    Tap({2, 0});
    EXPECT_TRUE(Playing(Component<MWCApartmentTapOnGlass>("Glass").tapSound));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
