// The cake builder of the selling room under real touches: tiers of one kind stacked at their heights, decorations
// sent to the tiers' places, cutting from the top tier with the lock while a slice is out, tiers a load put back on
// the board, pale previews of a carried tier, and the shelf that shows one tier of its pool at a time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/bakery/selling_room/cake_builder.hpp"
#include "locations/bakery/selling_room/cake_tier.hpp"
#include "locations/bakery/selling_room/cake_topping.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// One tier as a line of the room's text. It starts with four spaces to fit a children list at the
// depth of Ground's; where the list lies deeper, callers put four more in front.
std::string TierLine(const std::string& name, int id, int kind, float x, float y = 0.45f) {
    std::string slices;
    for (int i = 1; i <= 5; ++i)
        slices += ", slice" + std::to_string(i) + ": " + std::to_string(id * 10 + i);
    return "    - {name: " + name + ", use: bakery/cake_tier, at: [" + std::to_string(x) + ", " + std::to_string(y) +
           "], with: {id: " + std::to_string(id) + ", kind: " + std::to_string(kind) +
           ", picture: art/bakery/selling_room/cake_chocolate_5, slice: art/bakery/selling_room/slice_chocolate, "
           "bitten: art/bakery/selling_room/slice_chocolate_bitten" +
           slices + "}}\n";
}

// The tag Kitchen\CakeDecorationPlace is the one the board's socket asks for, so the tag lets any
// of these through. The string in MWEDataHolder is the kind, and it decides what the builder does:
// topDecoration and sideDecoration get a place on a tier, candle is refused.
std::string Decoration(const std::string& name, int id, float x, const std::string& kind) {
    return "    - {name: " + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", 0.3], with: {id: " + std::to_string(id) +
           R"(, picture: "emoji:🍒", size: [0.5, 0.5], tags: [{socketTag: {name: Kitchen\CakeDecorationPlace}}, {socketTag: {name: Bakery\TierDecoration}}]}, MWEDataHolder: {strings: )" +
           kind + "}}\n";
}

// The board in the middle with its three preview places, the tiers `onBoard` already in its socket (as a load puts
// them back), four chocolate tiers on the floor, and decorations on a shelf above.
std::string BuilderRoom(const std::string& onBoard = "", bool places = true) {
    // The places stand at 0, 0.43 and 0.78, the heights the builder gives stacked tiers. Each has
    // one child of its own, a preview socket, which the child counts in the tests take into
    // account. Without places the tiers are the board's only children.
    const std::string previews = places ? R"(
        - {name: Place 1, MWCBakeryCakeSocketDummy: {}, children: [{name: preview_place, MWSocket: {socketTag: {name: Test\Preview}}}]}
        - {name: Place 2, at: [0, 0.43], MWCBakeryCakeSocketDummy: {}, children: [{name: preview_socket, MWSocket: {socketTag: {name: Test\Preview}}}]}
        - {name: Place 3, at: [0, 0.78], MWCBakeryCakeSocketDummy: {}, children: [{name: preview_socket (1), MWSocket: {socketTag: {name: Test\Preview}}}]}
)"
                                        : "";
    // The socket itself accepts four items while the builder stops at three tiers, so a fourth
    // tier is turned away by the builder and not by the socket's limit. The ghost cherry is given
    // no tag and serves the preview test alone.
    return R"(
- name: Builders
  at: [0, -2]
  MWIdentifier: {ID: 801}
  children:
    - name: Board
      layer: 8
      BoxCollider2D: {size: [2.0, 1.8], offset: [0, 0.4], isTrigger: true}
      MWIdentifier: {ID: 800}
      MWSocket: {socketTag: {name: Kitchen\CakeDecorationPlace}, maxAcceptedItems: 4, GoToAnchorX: true, GoToAnchorY: true}
      MWCCakeBuilderUpdated: {socket: ".#MWSocket"}
      children:)" +
           previews + onBoard + R"(
- name: Shelf
  at: [0, 2]
  layer: 9
  BoxCollider2D: {size: [14, 0.2], offset: [0, -0.1]}
  MWPlacementCollider: {}
  children:
)" + Decoration("Cherry 1", 850, -6, "topDecoration") +
           Decoration("Cherry 2", 851, -5.2, "topDecoration") + Decoration("Flower 1", 852, -4.4, "sideDecoration") +
           Decoration("Flower 2", 853, -3.6, "sideDecoration") + Decoration("Flower 3", 854, -2.8, "sideDecoration") +
           Decoration("Flower 4", 855, -2.0, "sideDecoration") + Decoration("Candle", 856, -1.2, "candle") +
           R"(    - {name: Ghost cherry, use: toys/draggable, at: [-0.4, 0.3], with: {id: 857, picture: "emoji:🍒", size: [0.5, 0.5]}, MWCBakeryCakeDecorationGhostEffect: {decorSocket: {_target: /Builders, _objectId: 801}}}
)" + R"(
- name: Ground
  at: [0, -3.4]
  children:
)" + TierLine("Tier A", 81, 1, -5.6) +
           TierLine("Tier B", 82, 1, -3.6) + TierLine("Tier C", 83, 1, 2.4) + TierLine("Tier D", 84, 1, 4.4) +
           TierLine("Other kind", 85, 2, 6.2);
}

class CakeBuilderTest : public LocationTest {
protected:
    // The pool manager is made and woken by hand before a room is opened, since no object in the
    // room's text brings one.
    CakeBuilderTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~CakeBuilderTest() override {
        // Instance is static and outlives the test: left set, it would point at the destroyed
        // manager when the next test starts. This body runs before LocationTest's own destructor,
        // so the manager goes first.
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    // Each test picks its board: tiers already in the socket, or a board without preview places.
    // Ten frames let things start and settle before the first touch.
    void Open(const std::string& onBoard = "", bool places = true) {
        Room(BuilderRoom(onBoard, places));
        Frames(10);
    }
    MWCCakeBuilderUpdated& Builder() { return Component<MWCCakeBuilderUpdated>("Board"); }
    MWCCakeDecorHandler& Tier(const std::string& name) { return Component<MWCCakeDecorHandler>(name); }
    // Carried by its plate's edge, and put down on the board.
    void Stack(const std::string& name, float y = -1.6f) {
        // The finger goes down 0.75 right of the tier's centre and comes up 0.75 right of the
        // board's middle, a way that moves the tier to x 0. In y it starts 0.3 below the centre,
        // so the default -1.6 brings the centre to about -1.3.
        Carry(Tier(name).WorldPosition() + Vec2{0.75f, -0.3f}, {0.75f, y});
    }
    void Drop(const std::string& name, Vec2 to) { Carry(Thing(name).WorldPosition(), to); }
    // Aims at where the clickable is now, so it also hits a tier that stacking has moved and
    // shrunk.
    void TapCut(const std::string& tier) { Tap(Tier(tier).clickable->WorldPosition()); }
    bool InBoard(const std::string& name) { return Thing(name).CurrentSocketParent().Get() == Builder().socket.Get(); }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(CakeBuilderTest, TiersStackAtTheirHeightsAndAFourthOrAnotherKindFalls) {
    Open();
    Stack("Tier A");
    Stack("Tier B", -1.2f);
    // Another kind than the first tier's is not taken.
    Stack("Other kind", -1.0f);
    // Only two tiers are on the board here, so there is room left and it is the kind, 2 against 1,
    // that is refused.
    EXPECT_FALSE(InBoard("Other kind"));
    Stack("Tier C", -0.9f);
    Stack("Tier D", -0.6f);
    EXPECT_FALSE(InBoard("Tier D")) << "three at most";
    EXPECT_EQ(Builder().State(), 3);
    EXPECT_EQ(Builder().type, 1);
    const char* tiers[] = {"Tier A", "Tier B", "Tier C"};
    const float heights[] = {0, 0.43f, 0.78f}, scales[] = {1, 0.8f, 0.6f};
    for (int i = 0; i < 3; ++i) {
        MWCCakeDecorHandler& tier = Tier(tiers[i]);
        ASSERT_TRUE(InBoard(tiers[i])) << tiers[i];
        EXPECT_NEAR(tier.GetTransform().LocalPosition().y, heights[i], 1e-4);
        EXPECT_NEAR(tier.GetTransform().LocalScale().x, scales[i], 1e-4);
        // Only the highest tier can take a top decoration; for i 0 and 1 another tier stands on
        // it.
        EXPECT_EQ(tier.topDecorationLocked, i < 2);
        EXPECT_FALSE(tier.GetTransform().Find("Sprites/Plate")->Owner().ActiveSelf());
        EXPECT_TRUE(tier.clickable->Get<Engine::BoxCollider2D>()->Enabled());
    }
}

TEST_F(CakeBuilderTest, ATierNeverPickedUpIsNotWholeAndFalls) {
    Open();
    EXPECT_EQ(Tier("Tier A").totalSlices, -1);
    EXPECT_FALSE(Tier("Tier A").IsFull());
    // Receive is called directly, so no finger picks the tier up and totalSlices is still -1. That
    // does not count as whole, and the tier is off the board again within the half second.
    Builder().socket->Receive(Thing("Tier A"));
    RunFor(0.5f);
    EXPECT_FALSE(InBoard("Tier A"));
    EXPECT_EQ(Builder().State(), 0);
}

TEST_F(CakeBuilderTest, DecorationsFillTheSidesBottomFirstAndTheTopOfTheTopTier) {
    Open();
    Stack("Tier A");
    Stack("Tier B", -1.2f);
    // All four are dropped on the same point, so the places come from the order alone: left,
    // centre and right of the bottom tier, then left of the next.
    for (const char* flower : {"Flower 1", "Flower 2", "Flower 3", "Flower 4"})
        Drop(flower, {0, -1.5f});
    MWCCakeDecorHandler& a = Tier("Tier A");
    MWCCakeDecorHandler& b = Tier("Tier B");
    EXPECT_EQ(Thing("Flower 1").CurrentSocketParent(), a.leftDecoration);
    EXPECT_EQ(Thing("Flower 2").CurrentSocketParent(), a.centerDecoration);
    EXPECT_EQ(Thing("Flower 3").CurrentSocketParent(), a.rightDecoration);
    EXPECT_EQ(Thing("Flower 4").CurrentSocketParent(), b.leftDecoration);
    EXPECT_NEAR(Named("Flower 1").GetTransform().LocalScale().x, MWCCakeDecorHandler::minDecorationScale, 1e-4);
    Drop("Candle", {0, -1.5f});
    EXPECT_FALSE(Thing("Candle").CurrentSocketParent()) << "a kind the builder does not know falls";
    Drop("Cherry 1", {0, -1.2f});
    EXPECT_EQ(Thing("Cherry 1").CurrentSocketParent(), b.topDecoration);
    // The top is taken: the board refuses everything now.
    Drop("Cherry 2", {0, -1.2f});
    EXPECT_FALSE(Thing("Cherry 2").CurrentSocketParent());
    EXPECT_TRUE(a.topDecorationLocked);
}

TEST_F(CakeBuilderTest, ATapOnAnyTierCutsTheTopOneAndTheBoardWaitsForTheSlice) {
    Open();
    Stack("Tier A");
    Stack("Tier B", -1.2f);
    Drop("Cherry 1", {0, -1.2f});
    MWCCakeDecorHandler& b = Tier("Tier B");
    // The tap lands on the bottom tier, yet B loses the slice: 4 of its 5 are left and A keeps all
    // 5.
    TapCut("Tier A");
    Frames(2);
    EXPECT_EQ(b.spawner->AvailItemsCount(), 4);
    EXPECT_EQ(Tier("Tier A").spawner->AvailItemsCount(), 5);
    // The cherry now hangs below the slice. The search upwards starts from its parent, as the
    // cherry is a draggable itself and could be found first.
    Ref<MWDraggableObject> slice = Named("Cherry 1").GetTransform().Parent()->Owner().GetInParent<MWDraggableObject>();
    ASSERT_TRUE(slice && slice->Owner().Name() == "Slice 1") << "the cherry leaves on the first slice";
    // Cut from the smaller top tier, the slice falls at its own size.
    RunFor(1);
    // Tier B stands at a scale of 0.8. LossyScale is the size in the world, so a slice that kept
    // its tier's scale would read 0.8 here.
    EXPECT_NEAR(slice->GetTransform().LossyScale().x, 1, 1e-3);
    EXPECT_NEAR(slice->GetTransform().LossyScale().y, 1, 1e-3);
    EXPECT_TRUE(Builder().Locked());
    Drop("Flower 1", {0, -1.5f});
    EXPECT_FALSE(Thing("Flower 1").CurrentSocketParent());
    // The slice goes back into its tier: the board takes again.
    slice->DestroyMe();
    Frames(2);
    EXPECT_FALSE(Builder().Locked());
}

TEST_F(CakeBuilderTest, TheLastSliceOfTheTopTierTakesItAndFreesTheTopOfTheOneBelow) {
    Open();
    Stack("Tier A");
    Stack("Tier B", -1.2f);
    // Five cuts for five slices, each by a tap on the bottom tier. The fallen slice is looked for
    // in all scenes, as one within 0.5 of x 0, and laid aside at -2, -2.8, -3.6, -4.4 and -5.2 in
    // turn, so the ones already moved are not picked again.
    for (int cut = 0; cut < 5; ++cut) {
        TapCut("Tier A");
        RunFor(1);
        // Each slice, the size of a whole one, is taken off the pile under the board before the next cut.
        for (Engine::Scene* scene : world.Scenes())
            for (Engine::SceneObject* root : scene->Roots())
                for (const Ref<MWDraggableObject>& d : root->GetAllInChildren<MWDraggableObject>(false))
                    if (d->Owner().Name().starts_with("Slice") && std::abs(d->WorldPositionX()) < 0.5f)
                        d->GetTransform().SetPosition({-2 - 0.8f * static_cast<float>(cut), -3, 0});
        RunFor(0.5f);
    }
    EXPECT_FALSE(InBoard("Tier B"));
    EXPECT_EQ(Builder().State(), 1);
    // Five slices are still lying about, but their tier has left the board, so they no longer lock
    // it.
    EXPECT_FALSE(Builder().Locked());
    EXPECT_FALSE(Tier("Tier A").topDecorationLocked);
    Drop("Cherry 1", {0, -1.5f});
    EXPECT_EQ(Thing("Cherry 1").CurrentSocketParent(), Tier("Tier A").topDecoration);
}

// Tiers a load put back into the board are counted again: the cake can be cut, the kind holds, and a slice out locks.
TEST_F(CakeBuilderTest, TiersALoadPutOnTheBoardAreCountedAndCanBeCut) {
    // The tiers are in the board's text from the start, at the heights of a stack of two, and no
    // finger carries them; count and kind must come from what the builder finds there.
    Open("    " + TierLine("Saved A", 86, 1, 0, 0) + "    " + TierLine("Saved B", 87, 1, 0, 0.43f));
    EXPECT_EQ(Builder().State(), 2);
    EXPECT_EQ(Builder().type, 1);
    EXPECT_FALSE(Builder().Locked());
    TapCut("Saved A");
    Frames(2);
    EXPECT_EQ(Tier("Saved B").spawner->AvailItemsCount(), 4);
    EXPECT_TRUE(Builder().Locked());
}

// A decoration leaving the only tier of a board does not throw the tier out: it sits in no carried container.
TEST_F(CakeBuilderTest, ADecorationLeavingALoneTierLeavesItOnTheBoard) {
    Open("", false);
    Stack("Tier A");
    Drop("Flower 1", {0, -1.5f});
    MWCCakeDecorHandler& a = Tier("Tier A");
    ASSERT_EQ(Thing("Flower 1").CurrentSocketParent(), a.leftDecoration);
    // Makes sure of the case: the tier is the board's only child, which preview places would
    // prevent.
    ASSERT_EQ(Named("Board").GetTransform().ChildCount(), 1);
    a.leftDecoration->Remove(Thing("Flower 1"));
    RunFor(0.5f);
    EXPECT_TRUE(InBoard("Tier A"));
    EXPECT_EQ(Builder().State(), 1);
}

TEST_F(CakeBuilderTest, ACarriedToppingShowsPaleOnTheEmptyTopOfTheTopTier) {
    Open();
    Stack("Tier A");
    Stack("Tier B", -1.2f);
    Press(Thing("Ghost cherry").WorldPosition());
    DragTo({2, 1});
    Ref<Engine::SpriteRenderer> ghost = Tier("Tier B").topDecoration->Get<Engine::SpriteRenderer>();
    ASSERT_TRUE(ghost) << "the top tier's top shows it";
    EXPECT_TRUE(ghost->GetSprite());
    EXPECT_TRUE(ghost->Enabled());
    EXPECT_NEAR(ghost->GetColor().a, 0.5f, 1e-4);
    // The lower tier's place has no renderer at all, so the one on B was put there for the
    // preview.
    EXPECT_FALSE(Tier("Tier A").topDecoration->Get<Engine::SpriteRenderer>());
    Release();
    Frames(2);
    // The renderer stays on the place after the release; it is the sprite that is taken away.
    EXPECT_FALSE(ghost->GetSprite());
}

TEST_F(CakeBuilderTest, ACarriedTierShowsPaleCopiesOnTheFreePlacesOfABuilderOfItsKind) {
    Open();
    Press(Tier("Tier C").WorldPosition() + Vec2{0.75f, -0.3f});
    DragTo({2, 0});
    // Each place holds its preview socket as child 0, so a copy makes two children and is child 1.
    ASSERT_EQ(Named("Place 1").GetTransform().ChildCount(), 2);
    const float scales[] = {1, 0.8f, 0.6f};
    const char* places[] = {"Place 1", "Place 2", "Place 3"};
    for (int i = 0; i < 3; ++i) {
        Engine::Transform& copy = *Named(places[i]).GetTransform().Child(1);
        EXPECT_NEAR(copy.LocalScale().x, scales[i], 1e-4) << places[i];
        EXPECT_NEAR(copy.Owner().GetInChildren<Engine::SpriteRenderer>()->GetColor().a, 0.25f, 1e-4);
    }
    Release();
    Frames(2);
    EXPECT_EQ(Named("Place 1").GetTransform().ChildCount(), 1) << "the copies go on release";
    // A builder of another kind shows none.
    Builder().type = 2;
    Press(Tier("Tier D").WorldPosition() + Vec2{0.75f, -0.3f});
    DragTo({3, 0});
    EXPECT_EQ(Named("Place 1").GetTransform().ChildCount(), 1);
    Release();
}

TEST_F(CakeBuilderTest, TheTierShelfShowsOneTierAtATimeAndTakesBackATierOutOfPlay) {
    // This room has a shelf and its pool but no builder. The pool is the Tiers child; two tiers in
    // it are enough to see one shown and the other kept back.
    Room(R"(
- name: Tier shelf
  at: [3, 1]
  layer: 8
  BoxCollider2D: {size: [1.8, 0.9], isTrigger: true}
  MWSocket: {socketTag: {name: Bakery\TierShelf}, GoToAnchorX: true, GoToAnchorY: true}
  MWCCakesDecoratorSocket: {pool: ./Tiers}
  children:
    - name: Tiers
      children:
)" + std::string("    ") +
         TierLine("First", 88, 1, 0, 0) + "    " + TierLine("Second", 89, 1, 0, 0));
    Frames(10);
    EXPECT_TRUE(Named("First").ActiveInHierarchy());
    EXPECT_FALSE(Named("Second").ActiveInHierarchy());
    Carry(Thing("First").WorldPosition() + Vec2{0.75f, -0.3f}, {-3, -2.6f});
    EXPECT_TRUE(Named("Second").ActiveInHierarchy()) << "the next one is out";
    EXPECT_TRUE(Thing("Second").CurrentSocketParent());
    // For a tier of the pool DestroyMe is a return: First is switched off and put back under
    // Tiers, and can still be found by name.
    Thing("First").DestroyMe();
    Frames(2);
    EXPECT_FALSE(Named("First").ActiveInHierarchy());
    EXPECT_TRUE(Named("First").GetTransform().IsChildOf(&Named("Tiers").GetTransform()));
}

} // namespace
} // namespace Mirrowen::Locations::Testing
