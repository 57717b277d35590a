// The pizza room's small props under real touches: the places that take only some things, the log pile's return
// point, the sink that sends things back, food that goes back by itself, the menu board, the chef's sign and the
// picture drawn at random.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/pools/mw_pool_manager.hpp"
#include "engine/math/scripted_draws.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/spawner_fill_pictures.hpp"
#include "locations/bakery/pizza_room/chef_sign.hpp"
#include "locations/bakery/pizza_room/fresh_food.hpp"
#include "locations/bakery/pizza_room/menu_board.hpp"
#include "locations/bakery/pizza_room/wall_picture.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Writes one entry of the scene's list, ending in a newline so that entries can be joined. The
// name goes in as it is, with any quotes the caller wants around it, and tags is the inside of the
// list without its brackets. For x = -3 the thing stands at [-3.000000, -2.9].
std::string Loose(const std::string& name, int id, float x, const std::string& tags) {
    return "- {name: " + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -2.9], with: {id: " + std::to_string(id) + R"(, picture: "emoji:🟫", size: [0.8, 0.8], tags: [)" +
           tags + "]}}\n";
}

class PizzaRoomPropsTest : public LocationTest {
protected:
    // The pool manager is made and woken by hand before a test builds its room, so that the
    // spawners in the room find it.
    PizzaRoomPropsTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~PizzaRoomPropsTest() override {
        Engine::DestroyImmediate(*pools);
        // The pointer is static and outlasts the fixture; cleared, it cannot lead the next test to
        // a destroyed manager.
        Core::MWPoolManager::Instance = nullptr;
    }
    // Whether the socket senses what the finger holds over it.
    bool Senses(const std::string& socket) { return !Component<MWSocket>(socket).GetSensedObjects().empty(); }
    // Lifts a thing and holds it over a place, still held.
    void HoldOver(const std::string& thing, Vec2 place) {
        Press(Thing(thing).WorldPosition());
        BringTo(Thing(thing), place);
    }
    // The twenty frames after the release give the socket time to take the thing, or the thing
    // time to leave.
    void PutOn(const std::string& thing, Vec2 place) {
        HoldOver(thing, place);
        Release();
        Frames(20);
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(PizzaRoomPropsTest, PickyPlacesSenseOnlyWhatTheyTake) {
    std::string room = R"(
- {name: Box, use: toys/socket, at: [-3, 1], with: {id: 800, tag: Test\Place, size: [1.6, 1.2]}, MWCBkaeryAcceptOnlyPizzaSocket: {}}
- {name: Tray, use: toys/socket, at: [2, 1], with: {id: 801, tag: Test\Place, size: [1.6, 1.2], capacity: -1}, MWCBakeryComponentAccepter: {namee: dough}}
- {name: Pizza, use: toys/draggable, at: [-5, -2.9], with: {id: 802, picture: "emoji:🍕", size: [0.8, 0.8], tags: [{socketTag: {name: Test\Place}}]},
   MWCCreatePizzaHandler: {}}
)";
    // The scene above uses 800 to 802, so the loose things go on from 803. They stand 1.4 apart
    // and are 0.8 wide, so a press picks up just the one meant.
    int id = 803;
    float x = -3.5f;
    for (const char* name : {"Dough", "DOUGH ball", "MyDough", "Cheese"}) {
        room += Loose(std::string("\"") + name + "\"", id++, x, "{socketTag: {name: Test\\Place}}");
        x += 1.4f;
    }
    Room(room);
    Frames(3);

    // The cheese bears the tag that both places ask for, so the box turns it away for what it is
    // and not for its tag. Still in hand, it then goes over to the tray, which does take it.
    HoldOver("Cheese", {-3, 1});
    EXPECT_FALSE(Senses("Box")) << "the pizza box senses nothing but a pizza";
    BringTo(Thing("Cheese"), {2, 1});
    EXPECT_TRUE(Senses("Tray"));
    Release();
    Frames(20);
    EXPECT_TRUE(Component<MWSocket>("Tray").Contains(Thing("Cheese")));

    // The tray is set to refuse "dough", and the three names have it at the start, in capitals and
    // inside a longer word: the match ignores case and position.
    for (const char* name : {"Dough", "DOUGH ball", "MyDough"}) {
        HoldOver(name, {2, 1});
        EXPECT_FALSE(Senses("Tray")) << name;
        Release();
        Frames(20);
        EXPECT_FALSE(Component<MWSocket>("Tray").Contains(Thing(name))) << name;
    }

    // Of all the things in the room this one alone has the pizza component, which the box asks
    // for.
    PutOn("Pizza", {-3, 1});
    EXPECT_TRUE(Component<MWSocket>("Box").Contains(Thing("Pizza")));
}

TEST_F(PizzaRoomPropsTest, ALogGoesStraightBackIntoItsPileWhichCountsItAgainAndASausageIsIgnored) {
    Room(R"(
- name: Pile
  use: toys/spawner
  at: [-4, -2.4]
  with: {tag: Test\Pile, pause: 0}
  MWESpawnerContentDisplay: {stateObjectsParent: ./Fill, useIncremental: true, delay: 5}
  children:
    - {name: Fill, children: [{name: One, SpriteRenderer: {sprite: "emoji:🪵"}}, {name: Two, SpriteRenderer: {sprite: "emoji:🪵"}}]}
    - name: Pool
      children:
        - {name: Log 1, use: toys/draggable, with: {id: 811, picture: "emoji:🪵", size: [0.8, 0.6], tags: [{socketTag: {name: Test\Logs}}, {socketTag: {name: Test\Pile}}]}}
        - {name: Log 2, use: toys/draggable, with: {id: 812, picture: "emoji:🪵", size: [0.8, 0.6], tags: [{socketTag: {name: Test\Logs}}, {socketTag: {name: Test\Pile}}]}}
- {name: Return, use: toys/socket, at: [2, 1], with: {id: 810, tag: Test\Logs, size: [1.6, 1.2], capacity: -1},
   MWCPizzaLogDestroyer: {spawner: "/Pile#MWESpawnerContentDisplay"}}
)" + Loose("Sausage", 813, 4, "{socketTag: {name: Test\\Logs}}"));
    RunFor(0.5f);
    // The pile's second picture stands for its second log, so it goes out as soon as one log is
    // taken.
    auto shown = [&] { return Named("Two").ActiveSelf(); };
    ASSERT_TRUE(shown());

    Press({-4, -2.4f});
    Frames(3);
    // Either log may come out of the pool, so the one that is active now is the one in hand.
    Engine::SceneObject* log = Named("Log 1").ActiveInHierarchy() ? &Named("Log 1") : &Named("Log 2");
    auto& held = *log->Get<MWDraggableObject>();
    BringTo(held, {2, 1});
    RunFor(0.3f);
    EXPECT_FALSE(shown()) << "one log is out of the pile";
    Release();
    // Far less than the pile's delay of 5 s, so the picture can be back by then only if the return
    // skipped that delay.
    RunFor(0.3f);
    EXPECT_FALSE(log->ActiveInHierarchy()) << "the log went back into its pile";
    EXPECT_TRUE(shown()) << "and the pile counts it without its delay";
    // The delay is skipped for this one return; later changes of the pile still wait their 5 s.
    EXPECT_FLOAT_EQ(Component<Extensions::MWESpawnerContentDisplay>("Pile").delay, 5);

    // The sausage has the return point's tag, so it is not the tag that keeps it out.
    HoldOver("Sausage", {2, 1});
    EXPECT_FALSE(Senses("Return"));
    Release();
}

TEST_F(PizzaRoomPropsTest, TheSinkSendsBackWhatItReceives) {
    Room(R"(
- {name: Sink, use: toys/socket, at: [2, 1], with: {id: 820, tag: Test\Sink, size: [1.6, 1.2]}, MWCDestroyDraggableOnReceive: {}}
)" + Loose("Cup", 821, -3, "{socketTag: {name: Test\\Sink}}"));
    // Noted before the cup is moved, to compare with the place it is sent back to.
    const Vec2 home = Thing("Cup").WorldPosition();
    PutOn("Cup", {2, 1});
    RunFor(2);
    EXPECT_EQ(Component<MWSocket>("Sink").Count(), 0);
    EXPECT_LT((Thing("Cup").WorldPosition() - home).Magnitude(), 0.2f) << "the cup is back at its place";
}

TEST_F(PizzaRoomPropsTest, FoodPutOutGoesBackAfterItsDelayUnlessItWasPutIntoASocket) {
    Room(R"(
- name: Bowl
  use: toys/spawner
  at: [-4, -2.4]
  with: {tag: Test\Bowl, pause: 0}
  children:
    - name: Pool
      children:
        - {name: Olive 1, use: toys/draggable, with: {id: 831, picture: "emoji:🫒", size: [0.7, 0.7], tags: [{socketTag: {name: Test\Top}}, {socketTag: {name: Test\Bowl}}]},
           MWCDestroySpawnedItem: {destroyDelay: 10}}
        - {name: Olive 2, use: toys/draggable, with: {id: 832, picture: "emoji:🫒", size: [0.7, 0.7], tags: [{socketTag: {name: Test\Top}}, {socketTag: {name: Test\Bowl}}]},
           MWCDestroySpawnedItem: {destroyDelay: 10}}
- {name: Top, use: toys/socket, at: [2, 1], with: {id: 830, tag: Test\Top, size: [1.6, 1.2], capacity: -1}}
)");
    Frames(3);
    // Null until the first olive is out, so the first search skips none and the second passes over
    // the olive already in use.
    Engine::SceneObject* first = nullptr;
    // The return type is spelled out because a plain lambda would return the object by value, not
    // the one in the scene.
    auto out = [&]() -> Engine::SceneObject& {
        Press({-4, -2.4f});
        Frames(3);
        for (const char* name : {"Olive 1", "Olive 2"})
            if (Named(name).ActiveInHierarchy() && &Named(name) != first)
                return Named(name);
        // Ends the test at once when the bowl gives nothing, as there is no object to return.
        throw std::runtime_error("nothing came out");
    };
    Engine::SceneObject& kept = out();
    first = &kept;
    BringTo(*kept.Get<MWDraggableObject>(), {0, 0});
    Release();
    // The olive lies loose for 4 of its 10 s first, so putting it into the socket has to stop a
    // wait that is already running.
    RunFor(4);
    PutOn(kept.Name(), {2, 1});
    ASSERT_TRUE(Component<MWSocket>("Top").Contains(*kept.Get<MWDraggableObject>()));

    Engine::SceneObject& left = out();
    BringTo(*left.Get<MWDraggableObject>(), {0, 0});
    Release();
    // Looked at after 9 s and again after 11.5 s, on either side of the 10 s delay.
    RunFor(9);
    EXPECT_TRUE(left.ActiveInHierarchy());
    RunFor(2.5f);
    EXPECT_FALSE(left.ActiveInHierarchy()) << "the one on the floor went back into its bowl";
    EXPECT_TRUE(kept.ActiveInHierarchy()) << "the one put on the pizza stays";
    // By now its own 10 s are long over as well, and no wait is left that could still take it
    // away.
    EXPECT_FALSE(kept.Get<MWCDestroySpawnedItem>()->Pending());
}

TEST_F(PizzaRoomPropsTest, TheMenuBoardCyclesAndTheChefSignTakesOneTapPerDelay) {
    Room(R"(
- name: Board
  at: [-3, 1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCPizzaRoomChangePizzas: {sprites: ["emoji:🍕", "emoji:🍄", "emoji:🫒"]}
  children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🍅"}}]
- name: Sign
  at: [3, 1]
  layer: 8
  BoxCollider2D: {size: [1.5, 1.5], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCClickScaleMultiplier: {scaleTransform: ./Picture, multiplyBy: [-1, 1, 1], delay: 0.5}
  children: [{name: Picture, scale: 0.8, SpriteRenderer: {sprite: "emoji:👨‍🍳"}}]
)");
    auto& board = Component<MWCPizzaRoomChangePizzas>("Board");
    const auto& sprites = board.sprites;
    auto picture = [&] { return Named("Board").GetInChildren<Engine::SpriteRenderer>()->GetSprite(); };
    EXPECT_NE(picture(), sprites[0]) << "nothing is applied at start";
    // The index moves on before the picture is set, so the first tap shows entry 1, not entry 0.
    // From 2 it wraps to 0, as the list has three pictures.
    for (int expected : {1, 2, 0, 1}) {
        Tap({-3, 1});
        EXPECT_EQ(board.currentIndex, expected);
        EXPECT_EQ(picture(), sprites[expected]);
    }

    // Both the board and the sign have a child named Picture, so this one is reached through its
    // parent.
    Engine::Transform& sign = Named("Sign").GetTransform().Child(0)->Owner().GetTransform();
    Tap({3, 1});
    // The scale is multiplied, not set: 0.8 * -1 = -0.8, and the next tap that counts gives 0.8
    // again.
    EXPECT_FLOAT_EQ(sign.LocalScale().x, -0.8f);
    Tap({3, 1});
    EXPECT_FLOAT_EQ(sign.LocalScale().x, -0.8f) << "a tap within the delay does nothing";
    // Longer than the 0.5 s delay, so the sign takes taps again.
    RunFor(0.6f);
    Tap({3, 1});
    EXPECT_FLOAT_EQ(sign.LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(sign.LocalScale().y, 0.8f);
}

TEST_F(PizzaRoomPropsTest, TheWallPictureIsDrawnFromItsList) {
    // The draw has to be scripted before the room is built, because the picture is drawn as the
    // room starts. A draw of 2 picks the third entry; the scene's own sprite is not in the list,
    // so a match cannot come from an untouched picture.
    Engine::ScriptDraws({2});
    Room(R"(
- {name: Picture, SpriteRenderer: {sprite: "emoji:🖼️"}, MWCDisplayRandomImage: {imageList: ["emoji:🍕", "emoji:🍄", "emoji:🫒"]}}
)");
    auto& picture = Component<MWCDisplayRandomImage>("Picture");
    EXPECT_EQ(Named("Picture").Get<Engine::SpriteRenderer>()->GetSprite(), picture.imageList[2]);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
