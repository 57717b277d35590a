// The fruit catching machine: fruit that falls into the bucket from above scores, what touches it from below does
// not, a bomb costs seconds, the bucket follows the finger inside its track, the ladder of fruit sounds, and one
// spawn loop however the rounds follow each other.
#include <gtest/gtest.h>

#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/world_text.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/arcade/fruit_machine.hpp"
#include "locations/park/arcade/score_board.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A machine whose bucket stands low in the middle on a track from x -4 to 4, over a floor that clears what misses;
// balloons that stay where they start come along its top every second. The templates of an apple worth 2 points and
// of a bomb that costs 100 seconds wait hidden.
constexpr const char* FruitRoom = R"(
- {name: Apple, active: false, Rigidbody2D: {}, CircleCollider2D: {radius: 0.3}, MWCBrisko1FruitGameItem: {pointPrize: 2}, SpriteRenderer: {sprite: "emoji:🍎"}, MWCBrisko1FruitGameFruit: {}}
- {name: Balloon, active: false, Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.3}, MWCBrisko1FruitGameItem: {}, SpriteRenderer: {sprite: "emoji:🎈"}}
- {name: Bomb, active: false, Rigidbody2D: {}, CircleCollider2D: {radius: 0.3}, MWCBrisko1FruitGameItem: {pointPrize: 0, timePrize: -100}, SpriteRenderer: {sprite: "emoji:💣"}}
- {name: Label, active: false, children: [{name: Text, WorldText: {}}]}
- name: Machine
  MWCBrisko1FruitGame:
    room: {RoomName: Arcade}
    timer: "./Clock#MWCBrisko1Timer"
    points: "./Score#MWCBrisko1Points"
    spawner: "./Spawner#MWCBrisko1FruitGameSpawner"
  children:
    - {name: Clock, at: [-4, 3], MWCBrisko1Timer: {textField: "./Text#WorldText", transactionPrefab: /Label}, children: [{name: Text, WorldText: {}}]}
    - {name: Score, at: [4, 3], MWCBrisko1Points: {textField: "./Text#WorldText", game: "/Machine#MWCBrisko1Game", transactionPrefab: /Label}, children: [{name: Text, WorldText: {}}]}
    - name: Spawner
      at: [0, 2.5]
      MWCBrisko1FruitGameSpawner: {limitLeft: ./Left, limitRight: ./Right, spawnIntervall: [1, 1], parent: /Machine/Falling, items: [/Balloon]}
      children: [{name: Left, at: [-3, 0]}, {name: Right, at: [3, 0]}]
    - {name: Falling}
    - {name: Left end, at: [-4, -2]}
    - {name: Right end, at: [4, -2]}
    - name: Bucket
      at: [0, -2]
      layer: 8
      BoxCollider2D: {size: [2, 1.2], isTrigger: true}
      MWClickableObject: {actAsBackground: false}
      MWCBrisko1FruitGameBucket: {moveTarget: /Machine/Bucket, limitLeft: /Machine/Left end, limitRight: /Machine/Right end}
      children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🪣"}}]
    - {name: Floor, at: [0, -3.3], BoxCollider2D: {size: [14, 0.3], isTrigger: true}}
)";

class FruitMachineTest : public LocationTest {
protected:
    FruitMachineTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
        Room(FruitRoom);
        Frames(2);
    }
    ~FruitMachineTest() override {
        if (pools && !pools->IsDestroyed())
            Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    MWCBrisko1FruitGame& Game() { return Component<MWCBrisko1FruitGame>("Machine"); }
    Engine::SceneObject& Drop(const char* kind, Vec2 at) {
        Engine::SceneObject* item =
            Engine::SceneObject::Instantiate(Named(kind), &Find("Machine/Falling").GetTransform());
        item->GetTransform().SetPosition({at.x, at.y, 0});
        item->SetActive(true);
        return *item;
    }
    int Falling() { return Find("Machine/Falling").GetTransform().ChildCount(); }
    // The names of the clips playing now, each stopped once heard.
    std::string Heard(const std::vector<Ref<Engine::AudioClip>>& clips) {
        std::string heard;
        for (const Ref<Engine::AudioClip>& c : clips)
            if (const auto* pool = sound->Pool(*c))
                for (const Ref<Core::MWAudioController>& a : *pool)
                    if (a && a->IsPlaying()) {
                        heard += (heard.empty() ? "" : " ") + c->Name();
                        a->Stop();
                    }
        return heard;
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(FruitMachineTest, FruitFromAboveScoresWhatComesFromBelowDoesNotAndABombCostsTime) {
    Game().bombSound = Clip("bang");
    Game().clockSound = Clip("tick");
    Component<MWCBrisko1FruitGameSpawner>("Spawner").items.clear();
    Game().StartGame();
    Drop("Apple", {0, 1});
    RunFor(5);
    EXPECT_EQ(Component<MWCBrisko1Points>("Score").CurrentPoints(), 2);

    // Inside the bucket's reach but below its middle: it drops through onto the floor, which clears it away.
    Drop("Apple", {0, -2.5f});
    RunFor(2);
    EXPECT_EQ(Component<MWCBrisko1Points>("Score").CurrentPoints(), 2);
    EXPECT_EQ(Falling(), 0);

    Drop("Bomb", {0, 1});
    RunFor(0.8f);
    EXPECT_EQ(Heard({Game().bombSound, Game().clockSound}), "bang");
    RunFor(6);
    EXPECT_EQ(Component<MWCBrisko1Timer>("Clock").currentTime, 0);
    EXPECT_FALSE(Game().IsPlaying());
}

TEST_F(FruitMachineTest, TheBucketFollowsTheFingerInsideItsTrack) {
    auto& bucket = Component<MWCBrisko1FruitGameBucket>("Bucket");
    Press({0, -2});
    DragTo({2, -2});
    EXPECT_NEAR(bucket.WorldPositionX(), 2, 0.05f);
    DragTo({6.5f, -2});
    EXPECT_LT(bucket.limitRightX, 4);
    EXPECT_FLOAT_EQ(bucket.WorldPositionX(), bucket.limitRightX);
    Release();
    bucket.MoveBy(-3);
    EXPECT_FLOAT_EQ(bucket.WorldPositionX(), bucket.limitRightX) << "never to the left";
}

TEST_F(FruitMachineTest, CatchesInQuickSuccessionClimbTheLadderOfFruitSounds) {
    Game().fruitSounds = {Clip("c0"), Clip("c1"), Clip("c2"), Clip("c3"), Clip("c4")};
    std::string heard;
    for (float pause : {0.f, 1.f, 1.f, 2.f}) {
        RunFor(pause);
        Game().AddPoint(1, {0, 0, 0});
        heard += Heard(Game().fruitSounds) + " ";
    }
    EXPECT_EQ(heard, "c1 c2 c3 c1 ");
    Game().fruitSounds = {Clip("d0"), Clip("d1")};
    Game().AddPoint(1);
    Game().AddPoint(1);
    EXPECT_EQ(Heard(Game().fruitSounds), "d1 d1");
}

TEST_F(FruitMachineTest, ARoundStartedDuringTheLastPauseOfTheOneBeforeKeepsOneLoop) {
    Game().StartGame();
    RunFor(0.5f);
    Game().StopGame();
    RunFor(0.2f);
    Game().StartGame();
    RunFor(1.2f); // the first loop's item came at 1 s; a second loop would have brought one at 1.7 s
    EXPECT_EQ(Falling(), 1);

    // Stopped during a pause, the loop still brings that pause's item, and then no more.
    Game().StopGame();
    RunFor(0.5f);
    EXPECT_EQ(Falling(), 2);
    RunFor(0.2f);
    for (Engine::Transform* item : Find("Machine/Falling").GetTransform().Children())
        Engine::Destroy(item->Owner());
    RunFor(3);
    EXPECT_EQ(Falling(), 0);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
