// The candy catcher: candies count up and coal down until the count reaches the target, drops fall over the game's
// own place, a piece that reaches nothing is gone after five seconds, and the boot follows the finger.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/scene_object.hpp"
#include "locations/location_fixture.hpp"
#include "locations/park/arcade/candy_catcher.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// A game standing at x 3 whose boot waits low; its first drop comes at once, the next only after a minute.
constexpr const char* CandyRoom = R"(
- {name: Candy, active: false, Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.3}, FruitGameFruit: {type: Candy}, SpriteRenderer: {sprite: "emoji:🍬"}}
- {name: Coal, active: false, Rigidbody2D: {gravityScale: 0}, CircleCollider2D: {radius: 0.3}, FruitGameFruit: {type: Coal}, SpriteRenderer: {sprite: "emoji:🪨"}}
- name: Catcher
  at: [3, 0]
  FruitGame: {candiesToCollect: 3, xSpawnLimit: 1, candySpawnRate: 60, candySpawnHeight: 3, boot: ./Boot, candy: /Candy, coal: /Coal, candySprites: ["emoji:🍭"]}
  children:
    - {name: Boot, at: [0, -2], BoxCollider2D: {size: [1.5, 1], isTrigger: true}, SpriteRenderer: {sprite: "emoji:🥾"}}
)";

class CandyCatcherTest : public LocationTest {
protected:
    CandyCatcherTest() {
        Room(CandyRoom);
        Frames(2);
    }
    FruitGame& Game() { return Component<FruitGame>("Catcher"); }
    void DropIntoBoot(const char* kind) {
        Engine::SceneObject* piece = Engine::SceneObject::Instantiate(Named(kind), &Named("Catcher").GetTransform());
        piece->GetTransform().SetPosition({3, -2, 0});
        piece->SetActive(true);
        Frames(3);
    }
};

TEST_F(CandyCatcherTest, TheGameEndsWhenTheCountReachesTheTarget) {
    ASSERT_EQ(Named("Catcher").GetTransform().ChildCount(), 2) << "the first drop came at once";
    Engine::Transform& first = *Named("Catcher").GetTransform().Child(1);
    EXPECT_NEAR(first.Position().x, 3, 1.001f);
    EXPECT_FLOAT_EQ(first.Position().y, 3);
    int counts[5];
    const char* catches[] = {"Candy", "Coal", "Candy", "Candy", "Candy"};
    for (int i = 0; i < 5; ++i) {
        DropIntoBoot(catches[i]);
        counts[i] = Game().candiesCollected;
        if (i < 4) {
            EXPECT_TRUE(Game().isPlaying) << i;
        }
    }
    EXPECT_EQ((std::vector<int>(counts, counts + 5)), (std::vector<int>{1, 0, 1, 2, 3}));
    EXPECT_FALSE(Game().isPlaying);
}

TEST_F(CandyCatcherTest, APieceThatReachesNothingIsGoneAfterFiveSeconds) {
    RunFor(4.9f);
    EXPECT_EQ(Named("Catcher").GetTransform().ChildCount(), 2);
    RunFor(0.2f);
    EXPECT_EQ(Named("Catcher").GetTransform().ChildCount(), 1);
    EXPECT_EQ(Game().candiesCollected, 0);
}

TEST_F(CandyCatcherTest, TheBootFollowsTheFingerAlongItsFloor) {
    Press({-2, 1});
    DragTo({1, 2});
    EXPECT_NEAR(Named("Boot").GetTransform().Position().x, 1, 0.05f);
    EXPECT_FLOAT_EQ(Named("Boot").GetTransform().Position().y, -2);
    Release();
    TouchScript::Down(2, Pixel({4, 0}));
    Frames(2);
    TouchScript::Up(2, Pixel({4, 0}));
    Frames(2);
    Game().HandleGameOver();
    Press({-3, 0});
    DragTo({-4, 0});
    EXPECT_NEAR(Named("Boot").GetTransform().Position().x, 4, 0.05f) << "a game over follows no finger";
    Release();
}

// Frame by frame at 60 frames a second, a drop each quarter of a second comes on the game's first frame and every
// fifteenth after it, and none once the game stops playing.
class CandyCadenceTest : public LocationTest {
protected:
    CandyCadenceTest() {
        std::string room = CandyRoom;
        room.replace(room.find("candySpawnRate: 60"), 18, "candySpawnRate: 0.25");
        Room(room);
    }
};

TEST_F(CandyCadenceTest, ADropComesOnTheFrameItsTimeIsUpAndNoneOnceTheGameStops) {
    Engine::Transform& game = Named("Catcher").GetTransform();
    ASSERT_EQ(game.ChildCount(), 2) << "the first drop at once";
    std::vector<int> drops; // the frames on which a drop came
    for (int frame = 1; frame <= 60; ++frame) {
        const int before = game.ChildCount();
        Frames(1);
        if (game.ChildCount() > before)
            drops.push_back(frame);
    }
    ASSERT_EQ(drops.size(), 4u);
    for (std::size_t i = 1; i < drops.size(); ++i)
        EXPECT_EQ(drops[i] - drops[i - 1], 15) << "drop " << i;
    Component<FruitGame>("Catcher").isPlaying = false;
    const int count = game.ChildCount();
    Frames(30);
    EXPECT_EQ(game.ChildCount(), count) << "a game that is not playing drops nothing";
}

} // namespace
} // namespace Mirrowen::Locations::Testing
