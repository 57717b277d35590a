// The grill glows while anything lies on it, a lidded dish locks its food, and a prop shakes on its own.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/cooking/grill.hpp"
#include "extensions/cooking/shakes.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/food/dish_with_lid.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Tests three separate cooking props in one room: a grill with two coals, a dish with a lid and a
// shaking fan. No touches are played; things go into sockets through Give and come out through
// Remove, followed by a few frames for the props to react. Results are read from the coals'
// opacity, the food socket's collider and the fan's rotation.
class Grilling : public ExtensionsTest {
protected:
    Grilling() {
        Room(R"(
- name: Grill
  at: [-3, -2.5]
  MWCGrill: {socket: ./Top}
  children:
    - {name: Top, use: toys/socket, with: {id: 1, tag: Kitchen\Grill, size: [3, 1], capacity: 2, places: 2}}
    - {name: Coal A, at: [-0.5, -0.4], SpriteRenderer: {sprite: "emoji:🔥", color: [1, 1, 1, 0]}, MWIdentifier: {ID: 2}}
    - {name: Coal B, at: [0.5, -0.4], SpriteRenderer: {sprite: "emoji:🔥", color: [1, 1, 1, 0]}, MWIdentifier: {ID: 3}}
- {name: Sausage, use: toys/draggable, at: [1, -3.4], with: {id: 4, picture: "emoji:🌭", tags: [{socketTag: {name: Kitchen\Grill}}]}}
- {name: Corn, use: toys/draggable, at: [3, -3.4], with: {id: 5, picture: "emoji:🌽", tags: [{socketTag: {name: Kitchen\Grill}}]}}
- name: Dish
  at: [4, 0]
  MWEDish: {cap: ./Lid place, food: ./Food}
  children:
    - {name: Food, use: toys/socket, with: {id: 6, tag: Kitchen\Dish}}
    - {name: Lid place, at: [0, 1], use: toys/socket, with: {id: 7, tag: Kitchen\Lid}}
- {name: Lid, use: toys/draggable, at: [5.5, -3.4], with: {id: 8, picture: "emoji:🛡", tags: [{socketTag: {name: Kitchen\Lid}}]}}
- name: Fan
  at: [-5, 2]
  MWCShake: {shakeType: rotation, shakeAmount: [0, 0, 20], shakeTime: 0.5, waitBetweenShakes: 2}
)");
        grill = Find("Grill").Get<Custom::MWCGrill>().Get();
        // The order of this list matters: the test expects Coal A to light up first and Coal B
        // after it. Both start at opacity 0.
        grill->coals = {Core::RComponent(Find("Grill/Coal A").Get<Engine::SpriteRenderer>().Get()),
                        Core::RComponent(Find("Grill/Coal B").Get<Engine::SpriteRenderer>().Get())};
    }
    void Give(MWDraggableObject& thing, MWSocket& socket) {
        // The tag is built from the socket's own, so the thing is offered under the name that this
        // socket takes.
        socket.Receive(thing, Core::MWSocketTag(socket.socketTag, {0, 0}, 0, false));
        Frames(10);
    }
    float Glow(const char* coal) { return Find(coal).Get<Engine::SpriteRenderer>()->GetColor().a; }

    Custom::MWCGrill* grill = nullptr;
};

TEST_F(Grilling, TheGrillStaysHotUntilTheLastThingIsTakenOff) {
    MWSocket& top = *Find("Grill/Top").Get<MWSocket>();
    MWDraggableObject& sausage = *Find("Sausage").Get<MWDraggableObject>();
    MWDraggableObject& corn = *Find("Corn").Get<MWDraggableObject>();
    Give(sausage, top);
    Give(corn, top);
    EXPECT_TRUE(grill->Hot());
    RunFor(1);
    EXPECT_GT(Glow("Grill/Coal A"), 0.9f) << "the first coal glows up";
    RunFor(3.5f);
    EXPECT_GT(Glow("Grill/Coal B"), 0.3f) << "then the next";

    // Taking off one of two things must not cool the grill; only the empty socket does, and then
    // both coals fade within 2.2 s.
    top.Remove(sausage);
    Frames(5);
    EXPECT_TRUE(grill->Hot()) << "the corn is still on it";
    top.Remove(corn);
    Frames(5);
    EXPECT_FALSE(grill->Hot());
    RunFor(2.2f);
    EXPECT_LT(Glow("Grill/Coal A"), 0.05f);
    EXPECT_LT(Glow("Grill/Coal B"), 0.05f);
}

TEST_F(Grilling, ALidLocksTheDishAndLiftingItFreesIt) {
    // This is the collider of the dish's food socket, not of a food. Locking the dish means
    // switching it off.
    Engine::Collider2D& food = *Find("Dish/Food").Get<Engine::BoxCollider2D>();
    MWSocket& lidPlace = *Find("Dish/Lid place").Get<MWSocket>();
    MWDraggableObject& lid = *Find("Lid").Get<MWDraggableObject>();
    Give(lid, lidPlace);
    EXPECT_FALSE(food.Enabled());
    lidPlace.Remove(lid);
    Frames(2);
    EXPECT_TRUE(food.Enabled());
}

TEST_F(Grilling, APropShakesAtOnceAndThenAtItsInterval) {
    Engine::Transform& fan = Find("Fan").GetTransform();
    std::vector<float> moving;
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        // Notes the start of each shake. A shake lasts 0.5 s, so the gap of more than 1 s keeps
        // its later frames out: after a start at 0.1, a frame at 0.4 is skipped and one at 2.1
        // counts as the next.
        if (std::abs(fan.LocalEulerAngles().z) > 0.5f && (moving.empty() || Engine::Time() - moving.back() > 1))
            moving.push_back(Engine::Time());
    }
    // Stops the test here if fewer than two shakes were seen, since both entries are read below.
    ASSERT_GE(moving.size(), 2u);
    EXPECT_LT(moving[0], 0.3f);
    EXPECT_NEAR(moving[1] - moving[0], 2, 0.2f);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
