// Plates piled with real touches: dropped onto a pile they join it, the pile is carried as one, and a drag on its
// top takes off the top plate only.
#include <gtest/gtest.h>

#include "core/pools/mw_pool_manager.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/extensions_fixture.hpp"
#include "extensions/stacking/pile.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Stacking : public ExtensionsTest {
protected:
    // A plate of `id` standing at x.
    static std::string Plate(const std::string& name, float x, const std::string& id = "plate",
                             const std::string& extra = "") {
        return "    - name: " + name + "\n      at: [" + std::to_string(x) + R"(, 0.15]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [1.2, 0.3]}, {size: [1.2, 0.6], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {}
      MWEStackable: {ID: )" +
               id + extra + R"(}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, scale: 0.6, SpriteRenderer: {sprite: art/house/kitchen/plate}}]}
)";
    }
    MWEStackable& Item(std::string_view name) {
        return *Find(std::string("Floor/") + std::string(name)).Get<MWEStackable>();
    }
    // Plates stand on the floor, as a scene puts them.
    void Kitchen(const std::string& plates) { Room("", "  children:\n" + plates); }
    // Lifts a plate by its rim and lets it go a little above the other plate, so that it falls onto it.
    void DropOn(MWEStackable& item, MWEStackable& target, float above = 0.8f) {
        Carry(item.WorldPosition(), target.WorldPosition() + Vec2{0.05f, above});
    }
};

TEST_F(Stacking, PlatesPileUpAndThePileIsCarriedAsOne) {
    Kitchen(Plate("A", -4) + Plate("B", -2) + Plate("C", 0) + Plate("Cup", 2, "cup"));
    MWEStackable &a = Item("A"), &b = Item("B"), &c = Item("C"), &cup = Item("Cup");
    std::vector<std::string> joined;
    a.OnStack.Add(nullptr, [&](Ref<MWBehaviour> s) { joined.push_back(s->Owner().Name()); });

    DropOn(b, a);
    ASSERT_EQ(a.stack.size(), 1u);
    EXPECT_EQ(b.stackParent.Get(), &a);
    DropOn(c, a, 1.2f);
    ASSERT_EQ(a.stack.size(), 2u);
    EXPECT_EQ(joined, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(c.GetTransform().LocalPosition(), (Engine::Vec3{0, 0.6f, -0.02f}));
    EXPECT_EQ(c.Get<MWDraggableObject>()->SortingOrder(), 1010);

    DropOn(cup, a, 1.5f);
    EXPECT_EQ(a.stack.size(), 2u) << "a cup is not a plate";

    // Taken by its bottom plate, the pile goes along.
    Carry(a.WorldPosition() + Vec2{-0.4f, -0.2f}, {3.6f, -1.2f});
    EXPECT_NEAR(a.WorldPositionX(), 4, 0.1f);
    EXPECT_NEAR(c.WorldPositionX(), 4, 0.1f);
    EXPECT_NEAR(c.WorldPositionY() - a.WorldPositionY(), 0.6f, 1e-3f);

    // A drag on the pile's top takes the top plate only; the pile keeps the rest.
    Carry(c.WorldPosition(), {-3, -1});
    EXPECT_EQ(a.stack.size(), 1u);
    EXPECT_FALSE(c.stackParent);
    EXPECT_NEAR(c.WorldPositionX(), -3, 0.1f);
    EXPECT_NEAR(b.WorldPositionX(), 4, 0.1f);
}

TEST_F(Stacking, LimitsAndRefusals) {
    Kitchen(Plate("A", -4, "plate", ", stackLimit: 3") + Plate("B", -2) + Plate("C", 0) + Plate("D", 2) +
            Plate("Far", 4));
    MWEStackable &a = Item("A"), &b = Item("B"), &c = Item("C"), &d = Item("D");
    Frames(40);
    // C carries a plate of its own: with one already on A, that would make four.
    ASSERT_TRUE(d.AddToStackParent(Ref<MWEStackable>(&c), nullptr));
    ASSERT_TRUE(b.AddToStackParent(Ref<MWEStackable>(&a), nullptr));
    Frames(2);
    EXPECT_FALSE(c.CheckStackability(Ref<MWEStackable>(&a), nullptr));

    b.canStackOnTopOfThis = false;
    Ref<MWEStackable> far(&Item("Far"));
    EXPECT_FALSE(far->CheckStackability(Ref<MWEStackable>(&a), nullptr)) << "the top ends the pile";
    b.canStackOnTopOfThis = true;
    EXPECT_TRUE(far->CheckStackability(Ref<MWEStackable>(&a), nullptr));
    a.canStack = false;
    EXPECT_FALSE(far->CheckStackability(Ref<MWEStackable>(&a), nullptr));
}

// The socket-side rules, as a scene writes them: a rack that takes no tall pile and keeps what it holds from piling,
// and a plate whose own socket, named by path, keeps it from piling while it holds a cupcake.
TEST_F(Stacking, ARackTakesNoTallPileAndAFullPlatePilesNoMore) {
    std::string floor = "  children:\n";
    for (auto [name, x] : {std::pair{"A", -6.f}, std::pair{"B", -4.f}, std::pair{"C", -2.f}, std::pair{"D", 0.f}}) {
        std::string plate = Plate(name, x);
        plate.replace(plate.find("MWDraggableObject: {}"), 21,
                      "MWDraggableObject: {socketTags: [{socketTag: {name: Room\\Rack}}]}");
        floor += plate;
    }
    floor += R"(    - name: Cake
      at: [2, 0.15]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [1.2, 0.3]}, {size: [1.2, 0.6], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {}
      MWEStackable: {ID: plate}
      MWEDisableStackable: {stackable: {_target: .}, socket: {_target: ./Top}}
      children:
        - {name: Sprites, MWSprites: {}, children: [{name: Picture, scale: 0.6, SpriteRenderer: {sprite: art/house/kitchen/plate}}]}
        - name: Top
          at: [0, 0.5]
          layer: 8
          BoxCollider2D: {size: [0.9, 0.7], isTrigger: true}
          MWSocket: {socketTag: {name: Room\Cake}, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
    - name: Cupcake
      at: [4, 0.3]
      layer: 8
      Rigidbody2D: {bodyType: Kinematic}
      BoxCollider2D: [{size: [0.5, 0.5]}, {size: [0.5, 0.5], isTrigger: true}]
      MWPhysics: {placementLayers: [9]}
      MWDraggableObject: {socketTags: [{socketTag: {name: Room\Cake}}]}
      children: [{name: Sprites, MWSprites: {}, children: [{name: Picture, SpriteRenderer: {sprite: "emoji:🧁"}}]}]
)";
    Room(R"(
- name: Rack
  at: [5, 0]
  layer: 8
  BoxCollider2D: {size: [1.8, 1.2], isTrigger: true}
  MWSocket: {socketTag: {name: Room\Rack}, maxAcceptedItems: 1, MoveToAnimation: false, GoToAnchorX: true, GoToAnchorY: true}
  MWEStackSocket: {maxNumberOfStack: 1}
)",
         floor);
    MWEStackable &a = Item("A"), &b = Item("B"), &c = Item("C"), &d = Item("D"), &cake = Item("Cake");
    MWSocket& rack = *Find("Rack").Get<MWSocket>();
    Frames(40);

    // A plate in the rack piles no more; out of it, it piles again.
    Carry(d.WorldPosition(), {5, 0});
    ASSERT_TRUE(rack.Contains(*d.Get<MWDraggableObject>()));
    EXPECT_FALSE(d.canStack);
    Carry(d.WorldPosition(), {0, -2.5f});
    EXPECT_FALSE(rack.Contains(*d.Get<MWDraggableObject>()));
    EXPECT_TRUE(d.canStack);

    // A pile of three is too tall for the rack.
    DropOn(b, a);
    DropOn(c, a, 1.2f);
    ASSERT_EQ(a.stack.size(), 2u);
    Carry(a.WorldPosition() + Vec2{-0.4f, -0.2f}, {5, 0});
    EXPECT_FALSE(rack.Contains(*a.Get<MWDraggableObject>())) << "two on top is one too many";

    // The cake plate with a cupcake on it takes no pile; without the cupcake it does.
    MWDraggableObject& cupcake = *Find("Floor/Cupcake").Get<MWDraggableObject>();
    MWSocket& place = *Find("Floor/Cake/Top").Get<MWSocket>();
    Carry(cupcake.WorldPosition(), place.WorldPosition());
    ASSERT_TRUE(place.Contains(cupcake));
    EXPECT_FALSE(cake.canStack) << "the plate's own socket is found by its path";
    Carry(cupcake.WorldPosition(), {-2, -2.5f});
    EXPECT_FALSE(place.Contains(cupcake));
    EXPECT_TRUE(cake.canStack);
}

// Back to the pool (for things of the scene, their start place): a member leaves its pile; a bottom plate that says
// so takes its whole pile along.
TEST_F(Stacking, APileGoesBackToThePoolWithItsBottom) {
    auto* pool = new Core::MWPoolManager();
    pool->HandleAwake();
    Kitchen(Plate("A", -4, "plate", ", unstackWhenDestroyed: true") + Plate("B", -2) + Plate("C", 0) + Plate("D", 2));
    MWEStackable &a = Item("A"), &b = Item("B"), &c = Item("C"), &d = Item("D");
    Frames(40);
    for (MWEStackable* item : {&b, &c, &d})
        ASSERT_TRUE(item->AddToStackParent(Ref<MWEStackable>(&a), nullptr));
    Frames(2);
    ASSERT_EQ(a.stack.size(), 3u);
    d.Get<MWDraggableObject>()->DestroyMe();
    Frames(2);
    EXPECT_EQ(a.stack.size(), 2u) << "the member left the pile";
    EXPECT_FALSE(d.stackParent);
    a.Get<MWDraggableObject>()->DestroyMe();
    Frames(60);
    EXPECT_TRUE(a.stack.empty());
    for (auto [item, x] : {std::pair{&b, -2.f}, {&c, 0.f}, {&d, 2.f}}) {
        EXPECT_FALSE(item->stackParent) << item->Owner().Name();
        EXPECT_NEAR(item->WorldPositionX(), x, 0.05f) << item->Owner().Name() << " is back in its place";
    }
    Engine::DestroyImmediate(*pool);
    Core::MWPoolManager::Instance = nullptr;
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
