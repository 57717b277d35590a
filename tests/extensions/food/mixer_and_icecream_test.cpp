// A mixing cup filled by touches with an egg, a flour and milk, handing its batter to a muffin tray; and an ice cream
// cone that gets its scoops from the ice cream spoon and is eaten at a doll's mouth.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/machine/state_machine.hpp"
#include "extensions/food/cutlery.hpp"
#include "extensions/food/food.hpp"
#include "extensions/food/ice_cream_cone.hpp"
#include "extensions/food/mixing_cup.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// The room holds everything the batter needs plus a tray whose state machine starts with spawnInt
// at -5. Brown batter is expected to write 0 there, so a start value of 0 could not show whether
// the cup had handed anything over.
class Mixing : public ThingsTest {
protected:
    Mixing() {
        Room(R"(
- {name: Cup, use: food/mixer_cup, at: [0, -3.4], with: {id: 35501, inside_id: 35502}}
- {name: Egg, use: food/ingredient, at: [-6, -3], with: {id: 35503, picture: art/cooking/egg}}
- {name: Egg 2, use: food/ingredient, at: [-5, -3], with: {id: 35504, picture: art/cooking/egg}}
- {name: Flour_BrownOrange, use: food/ingredient, at: [-4, -3], with: {id: 35505, picture: art/food/flour}}
- {name: Flour_Yellow, use: food/ingredient, at: [-3, -3], with: {id: 35506, picture: art/food/flour}}
- {name: Milk, use: food/ingredient, at: [-2, -3], with: {id: 35507, picture: art/food/bottle}}
- name: Muffin tray
  at: [4, -2.5]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Bakery\MuffinTray}}
  StateMachine:
    machineName: Muffins
    startState: Empty
    variables: [{name: spawnInt, kind: Integer, integer: -5, set: true}]
    states:
      - {name: Empty, transitions: [{event: OnTrigger, to: Baking}]}
      - {name: Baking}
)");
        cup = Find("Cup").Get<MWEMixerCup>().Get();
    }
    Core::MWDraggableObject& D(const char* n) { return *Thing(n).Get<Core::MWDraggableObject>(); }
    // Looked up afresh on each call, so the point follows the cup when it has been moved. The
    // socket is searched for among the cup's children, hidden ones included.
    Vec2 Inside() { return cup->GetInChildren<Core::MWSocket>(true)->WorldPosition(); }
    MWEMixerCup* cup = nullptr;
};

TEST_F(Mixing, EggFlourAndMilkMakeBatterThatTheTrayTakesAfterHalfASecond) {
    Carry(D("Egg").WorldPosition(), Inside());
    EXPECT_TRUE(cup->isEgged);
    Carry(D("Egg 2").WorldPosition(), Inside());
    // The refusal is read from the socket itself, because isEgged is already true from the first
    // egg and would look the same either way.
    EXPECT_FALSE(cup->GetInChildren<Core::MWSocket>(true)->Contains(D("Egg 2"))) << "one egg is enough";
    Carry(D("Flour_BrownOrange").WorldPosition(), Inside());
    EXPECT_TRUE(cup->isBrownFloured) << "brown wins over orange";
    Carry(D("Flour_Yellow").WorldPosition(), Inside());
    EXPECT_FALSE(cup->isYellowFloured) << "one flour is enough";

    // The finger stays down from here until Release, so the milk remains held over the cup through
    // the waits and the frame count below.
    Hold(D("Milk").WorldPosition(), Inside() + Vec2{0, 0.3f});
    HoldThingAt(D("Milk"), Inside());
    RunFor(0.3f);
    EXPECT_FALSE(cup->isMilked) << "poured for less than half a second";
    // The milk's tint takes its first step the frame after the milking and is whole on the 60th, its second up.
    const Engine::Color before = cup->liquid->GetColor();
    // Counting begins before the milking, so `first` records when the tint starts to move. Zero
    // means that no change was seen, since `frames` is already at least 1 when it is stored.
    int frames = 0, first = 0;
    // The limit of 120 frames ends the loop even if the milk's colour is never reached exactly.
    while (frames < 120 && cup->liquid->GetColor() != cup->milkColor) {
        Frames(1);
        ++frames;
        if (!first && cup->liquid->GetColor() != before)
            first = frames;
    }
    ASSERT_GT(first, 0);
    // Both ends count, hence the plus one: a first change on frame 12 and the full colour on frame
    // 71 give 71 - 12 + 1 = 60.
    EXPECT_EQ(frames - first + 1, 60);
    EXPECT_TRUE(cup->isMilked);
    HoldThingAt(D("Milk"), {-5, -1}); // the milk put back aside
    Release();

    const Ref<Engine::StateMachine> tray = Engine::StateMachine::Find(Find("Muffin tray"));
    const Vec2 tray_at = Find("Muffin tray").Get<Core::MWSocket>()->WorldPosition();
    Hold(cup->WorldPosition() + Vec2{0.6f, 0.3f}, tray_at); // by its side, clear of what it refused
    HoldThingAt(*cup, tray_at);
    // The two waits lie on either side of the half second: 0.3 s is too short, and 0.3 + 0.4 = 0.7
    // s is enough.
    RunFor(0.3f);
    EXPECT_EQ(tray->GetInt("spawnInt"), -5) << "not yet";
    RunFor(0.4f);
    EXPECT_EQ(tray->GetInt("spawnInt"), 0) << "brown batter";
    EXPECT_FALSE(cup->isEgged || cup->isMilked || cup->HasFlour()) << "the cup is empty again";
    Release();
}

class IceCream : public ThingsTest {
protected:
    IceCream() {
        Room(R"(
- {name: Girl, use: characters/girl, at: [4, -3.4]}
- {name: Cone, use: food/icecream_cone, at: [-2, -3.2], with: {id: 35601}}
- {name: spoon_icecream, use: food/icecream_spoon, at: [-5, -3.2], with: {id: 35602}}
)");
        cone = Find("Cone").Get<MWEIcecreamHandler>().Get();
        spoon = Find("spoon_icecream").Get<MWESilverware>().Get();
    }
    // Loads the spoon directly with a picture borrowed from the cone's first scoop, so no ice
    // cream source is needed, then holds it over the cone and lets go. Whether the cone took the
    // scoop is left to the caller to check.
    void Scoop(Engine::Color flavour) {
        spoon->foodSprite->SetSprite(Find("Cone/Sprites/Scoops/First").Get<Engine::SpriteRenderer>()->GetSprite());
        spoon->foodSprite->SetColor(flavour);
        const Vec2 top = At("Cone/Top");
        Hold(spoon->Get<Core::MWDraggableObject>()->WorldPosition() + Vec2{0, 1}, top);
        // It is the portion that is brought to the cone's top, not the spoon's own position, which
        // lies elsewhere on the spoon.
        HoldThingAt(*Find("spoon_icecream/Sprites/Portion").Get<Engine::SpriteRenderer>(), top);
        RunFor(1.3f);
        Release();
        RunFor(0.6f);
    }
    // The scoops and the cone beneath them are separate food items, each with its own
    // currentState.
    MWEFoodItem& Scoops() { return *Find("Cone/Sprites/Scoops").Get<MWEFoodItem>(); }
    MWEIcecreamHandler* cone = nullptr;
    MWESilverware* spoon = nullptr;
};

TEST_F(IceCream, ThreeScoopsAndNoMoreThenTheyAreEatenBeforeTheCone) {
    // Three different colours, so that a scoop put in the wrong place or tinted like its neighbour
    // is noticed.
    const Engine::Color flavours[] = {{0.95f, 0.63f, 0.68f, 1}, {0.6f, 0.84f, 0.68f, 1}, {0.97f, 0.79f, 0.28f, 1}};
    for (int i = 0; i < 3; ++i) {
        Scoop(flavours[i]);
        SCOPED_TRACE(i);
        // The state is the index of the topmost scoop: 0 after the first, 2 after the third. A
        // refused fourth therefore leaves it at 2.
        ASSERT_EQ(Scoops().currentState, i);
        EXPECT_FALSE(spoon->foodSprite->GetSprite()) << "the spoon gave its scoop";
        EXPECT_EQ(Scoops().foodGameObjects[static_cast<std::size_t>(i)]->Get<Engine::SpriteRenderer>()->GetColor(),
                  flavours[i]);
    }
    Scoop(flavours[0]);
    EXPECT_EQ(Scoops().currentState, 2) << "three fill the cone";
    // The spoon lies wherever the last scoop left it, so the grip is taken from the middle of its
    // collider as it is now.
    const Engine::Vec3 grip = spoon->Get<Core::MWDraggableObject>()->Physics()->DraggableCollider()->GetBounds().center;
    Carry({grip.x, grip.y}, {-6, -2}); // the spoon put away

    Hold(Find("Cone").Get<Core::MWDraggableObject>()->WorldPosition() + Vec2{0, 0.5f}, At("Girl/Sprites/Mouth"));
    // Things sense a mouth from their bottom.
    HoldThingAt(*Find("Cone").Get<Core::MWDraggableObject>(), At("Girl/Sprites/Mouth") - Vec2{0, 0.1f});
    MWEFoodItem& coneFood = *Find("Cone/Sprites/Cone").Get<MWEFoodItem>();
    // Long enough for all the scoops and at least part of the cone; the checks below do not depend
    // on the exact number of bites.
    RunFor(8);
    EXPECT_FALSE(Scoops().Enabled()) << "the scoops went first";
    EXPECT_LT(coneFood.currentState, 1) << "then the cone";
    Release();
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
