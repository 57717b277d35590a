// The cake stand of the selling room under real touches: layers stacked on a base, higher and smaller, at most two;
// what the stand refuses; decorations sent to the top tier or to the nearest free side; cutting a cake taken off the
// stand from its top layer down; and a base taken out of play taking its layers and decorations with it.
#include <gtest/gtest.h>

#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/sockets/labels.hpp"
#include "locations/bakery/selling_room/cake_layer.hpp"
#include "locations/bakery/selling_room/cake_stand.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

std::string Layer(const std::string& name, int id, float x) {
    const std::string n = std::to_string(id);
    std::string slices;
    for (int i = 1; i <= 5; ++i)
        slices += ", slice" + std::to_string(i) + ": " + std::to_string(id * 10 + i);
    std::string pictures;
    for (int i = 1; i <= 5; ++i)
        pictures += ", picture" + std::to_string(i) + ": art/bakery/selling_room/cake_lemon_" + std::to_string(i);
    return "    - {name: " + name + ", use: bakery/cake_layer, at: [" + std::to_string(x) + ", 0.5], with: {id: " + n +
           ", top: " + n + "1, center: " + n + "2, left: " + n + "3, right: " + n + "4" + slices + pictures +
           ", slice: art/bakery/selling_room/slice_lemon, bitten: art/bakery/selling_room/slice_lemon_bitten}}\n";
}

std::string Decoration(const std::string& name, int id, float x, const std::string& kind,
                       const std::string& tags = "[{socketTag: {name: Kitchen\\CakeToDecorate}}, {socketTag: {name: "
                                                 "Bakery\\CakeDecoration}}]") {
    return "    - {name: " + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", 0.3], with: {id: " + std::to_string(id) + R"(, picture: "emoji:🍓", size: [0.5, 0.5], tags: )" + tags +
           "}, MWEDataHolder: {strings: " + kind + "}}\n";
}

// The stand in the middle with its ghost plate and cake; four lemon layers on the floor, and on a shelf above them a
// top decoration, two side decorations and a sticker whose tags fit the stand but not the cake.
std::string StandRoom(const std::string& standFields = "") {
    return R"(
- name: Stand
  at: [0, -1]
  layer: 8
  BoxCollider2D: {size: [2.6, 2.4], offset: [0, 0.6], isTrigger: true}
  MWIdentifier: {ID: 900}
  MWSocket: {socketTag: {name: Kitchen\CakeToDecorate}, maxAcceptedItems: 3}
  MWCBakeryCakeSocket: {plate: "./Ghost plate#SpriteRenderer", cake1: "./Ghost cake#SpriteRenderer")" +
           standFields + R"(}
  children:
    - {name: Ghost plate, active: false, SpriteRenderer: {}}
    - {name: Ghost cake, active: false, SpriteRenderer: {}}
- name: Shelf
  at: [0, 2]
  layer: 9
  BoxCollider2D: {size: [14, 0.2], offset: [0, -0.1]}
  MWPlacementCollider: {}
  children:
)" + Decoration("Star decoration", 950, -5.5, "decor_socket_top") +
           Decoration("Flower decoration 1", 951, -4.5, "SideDecoration") +
           Decoration("Flower decoration 2", 952, -3.5, "sideDecoration") +
           Decoration("Sticker decoration", 953, 5.5, "sideDecoration",
                      "[{socketTag: {name: Kitchen\\CakeToDecorate}}]") +
           R"(
- name: Ground
  at: [0, -3.4]
  children:
)" + Layer("Layer A", 91, -5.4) +
           Layer("Layer B", 92, -2.9) + Layer("Layer C", 93, 3.2) + Layer("Layer D", 94, 5.6);
}

class CakeStandTest : public LocationTest {
protected:
    CakeStandTest() {
        pools = new Core::MWPoolManager();
        pools->HandleAwake();
    }
    ~CakeStandTest() override {
        Engine::DestroyImmediate(*pools);
        Core::MWPoolManager::Instance = nullptr;
    }
    void Open(const std::string& standFields = "") {
        Room(StandRoom(standFields));
        Frames(10);
    }
    MWCBakeryCakeSocket& Stand() { return Component<MWCBakeryCakeSocket>("Stand"); }
    MWCBakeryCakeHandlerv2& Cake(const std::string& name) { return Component<MWCBakeryCakeHandlerv2>(name); }
    // Carried by its plate, below the part a finger cuts.
    void CarryLayer(const std::string& name, Vec2 to) { Carry(Cake(name).WorldPosition() + Vec2{0, -0.4f}, to); }
    void CarryOnto(const std::string& name, Vec2 to) { Carry(Thing(name).WorldPosition(), to); }
    static bool CollidersOn(const Engine::SceneObject& o) {
        for (const Ref<Engine::BoxCollider2D>& box : o.GetAll<Engine::BoxCollider2D>())
            if (!box->Enabled())
                return false;
        return true;
    }
    static Engine::SceneObject& Plate(MWCBakeryCakeHandlerv2& cake) {
        return cake.GetTransform().Find("Sprites/Plate")->Owner();
    }
    static bool SpawnerOn(MWCBakeryCakeHandlerv2& cake) {
        return cake.SliceSpawner()->Get<Engine::BoxCollider2D>()->Enabled();
    }
    Core::MWPoolManager* pools = nullptr;
};

TEST_F(CakeStandTest, LayersStackHigherAndSmallerOnTheBaseAndAThirdIsRefused) {
    Open();
    CarryLayer("Layer A", {0, -0.6f});
    MWCBakeryCakeHandlerv2& base = Cake("Layer A");
    ASSERT_EQ(Stand().Base().Get(), &base);
    EXPECT_FALSE(SpawnerOn(base)) << "nothing on the stand can be cut";
    CarryLayer("Layer B", {0, 0});
    CarryLayer("Layer C", {0, 0.4f});
    EXPECT_EQ(base.accepted, 2);
    ASSERT_EQ(base.Layers().size(), 2u);
    // With the defaults: 0.5 up at 0.7, 1.0 up at 0.4; each stacked layer hides its plate and cannot be carried alone.
    const float heights[] = {0.5f, 1.0f}, scales[] = {0.7f, 0.4f};
    for (int i = 0; i < 2; ++i) {
        MWCBakeryCakeHandlerv2& layer = *base.Layers()[i];
        EXPECT_EQ(layer.GetTransform().Parent(), base.Anchor());
        EXPECT_NEAR(layer.GetTransform().LocalPosition().y, heights[i], 1e-4);
        EXPECT_NEAR(layer.GetTransform().LocalScale().x, scales[i], 1e-4);
        EXPECT_FALSE(Plate(layer).ActiveSelf());
        EXPECT_FALSE(layer.Get<Engine::BoxCollider2D>()->Enabled());
    }
    EXPECT_TRUE(Plate(base).ActiveSelf()) << "the base keeps its plate";
    EXPECT_EQ(Stand().Sock().Count(), 1);
    // A third layer is refused: it stays loose.
    CarryLayer("Layer D", {0, 0.8f});
    EXPECT_EQ(base.Layers().size(), 2u);
    EXPECT_FALSE(Thing("Layer D").CurrentSocketParent());
    EXPECT_EQ(Cake("Layer D").accepted, 0);
}

TEST_F(CakeStandTest, TheStandRefusesACutLayerAndTheEmptyStandTakesAnyWholeCake) {
    Open();
    struct Case {
        int itemsLeft;
        int accepted;
        bool refused;
    };
    for (const Case c : {Case{5, 0, false}, Case{4, 0, true}, Case{-1, 0, true}, Case{5, 2, false}}) {
        MWCBakeryCakeHandlerv2& cake = Cake("Layer D");
        cake.SliceSpawner()->itemsLeft = static_cast<std::int16_t>(c.itemsLeft);
        cake.accepted = c.accepted;
        EXPECT_EQ(Stand().Handle_DraggableInterogation(cake.Get<MWDraggableObject>(), {}), c.refused)
            << c.itemsLeft << " slices, " << c.accepted << " layers";
    }
    // On a base, a cake that carries layers is refused.
    CarryLayer("Layer A", {0, -0.6f});
    EXPECT_TRUE(Stand().Handle_DraggableInterogation(Cake("Layer D").Get<MWDraggableObject>(), {}));
}

TEST_F(CakeStandTest, ATopDecorationGoesOnTheTopTierAndClosesTheCake) {
    Open();
    CarryLayer("Layer A", {0, -0.6f});
    CarryLayer("Layer B", {0, 0});
    CarryOnto("Star decoration", {0, 0.6f});
    MWCBakeryCakeHandlerv2& top = Cake("Layer B");
    EXPECT_TRUE(Thing("Star decoration").CurrentSocketParent() == top.Socket(top.topDecoration));
    EXPECT_FALSE(CollidersOn(Named("Star decoration")));
    EXPECT_EQ(Stand().Sock().Count(), 1);
    // Neither another layer nor another top decoration is let in now.
    EXPECT_TRUE(Stand().Handle_DraggableInterogation(Cake("Layer C").Get<MWDraggableObject>(), {}));
    Component<Extensions::MWEDataHolder>("Flower decoration 1").strings = "DECOR_SOCKET_TOP";
    EXPECT_TRUE(Stand().Handle_DraggableInterogation(Ref<MWDraggableObject>(&Thing("Flower decoration 1")), {}));
    // A kind the stand does not know is refused too.
    Component<Extensions::MWEDataHolder>("Flower decoration 2").strings = "candle";
    EXPECT_TRUE(Stand().Handle_DraggableInterogation(Ref<MWDraggableObject>(&Thing("Flower decoration 2")), {}));
}

TEST_F(CakeStandTest, ASideDecorationGoesToTheNearestFreeSideAndIsMirroredOnTheLeft) {
    Open();
    CarryLayer("Layer A", {0, -0.6f});
    CarryLayer("Layer B", {0, 0});
    MWCBakeryCakeHandlerv2& base = Cake("Layer A");
    MWCBakeryCakeHandlerv2& layer = Cake("Layer B");
    // Dropped by the base's left: its left socket, mirrored.
    const Vec2 baseLeft = base.Socket(base.leftDecoration)->WorldPosition();
    CarryOnto("Flower decoration 1", baseLeft + Vec2{-0.1f, -0.4f});
    ASSERT_TRUE(Thing("Flower decoration 1").CurrentSocketParent() == base.Socket(base.leftDecoration));
    EXPECT_NEAR(Named("Flower decoration 1").GetTransform().LocalScale().x, -1, 1e-4);
    // The same place again: the base's nearest side socket is taken, so the stacked layer's nearest free one is
    // taken, though the base's centre and right are free.
    CarryOnto("Flower decoration 2", baseLeft + Vec2{-0.1f, -0.4f});
    EXPECT_TRUE(Thing("Flower decoration 2").CurrentSocketParent() == layer.Socket(layer.leftDecoration));
}

// A decoration the cake cannot take is not left on the stand, out of reach: it falls, and a finger can carry it.
TEST_F(CakeStandTest, ADecorationThatFindsNoPlaceOnTheCakeFallsAndCanBeCarriedAgain) {
    Open();
    CarryLayer("Layer A", {0, -0.6f});
    CarryOnto("Sticker decoration", Cake("Layer A").Socket("decor_socket_right")->WorldPosition());
    EXPECT_EQ(Stand().Sock().Count(), 1);
    EXPECT_FALSE(Thing("Sticker decoration").CurrentSocketParent());
    EXPECT_TRUE(CollidersOn(Named("Sticker decoration")));
    EXPECT_FALSE(Named("Sticker decoration").GetTransform().IsChildOf(&Stand().GetTransform()));
}

// With maxCakeLevel above two the stand lets a third layer in; it is pushed out, and the base still counts two.
TEST_F(CakeStandTest, AThirdLayerLetInIsPushedOutAndNotCounted) {
    Open(", maxCakeLevel: 3");
    CarryLayer("Layer A", {0, -0.6f});
    CarryLayer("Layer B", {0, 0});
    CarryLayer("Layer C", {0, 0.4f});
    CarryLayer("Layer D", {0, 0.8f});
    EXPECT_EQ(Cake("Layer A").accepted, 2);
    EXPECT_EQ(Cake("Layer A").Layers().size(), 2u);
    EXPECT_FALSE(Named("Layer D").GetTransform().IsChildOf(&Stand().GetTransform()));
}

TEST_F(CakeStandTest, PickingUpALayerShowsWhereItWouldLand) {
    Open();
    Ref<Engine::SpriteRenderer> plate = Stand().plate, cake = Stand().cake1;
    // On the empty stand: the plate and the whole cake, pale, at the stand's middle and at full size.
    Press(Cake("Layer A").WorldPosition() + Vec2{0, -0.4f});
    DragTo({0, -0.6f});
    EXPECT_TRUE(plate->Owner().ActiveSelf());
    EXPECT_TRUE(cake->Owner().ActiveSelf());
    EXPECT_NEAR(cake->GetColor().a, 0.5f, 1e-4);
    EXPECT_NEAR(cake->GetTransform().LocalPosition().y, 0, 1e-4);
    EXPECT_NEAR(cake->GetTransform().LocalScale().x, 1, 1e-4);
    EXPECT_TRUE(cake->GetSprite());
    Frames(6);
    Release();
    Frames(40);
    EXPECT_FALSE(cake->Owner().ActiveSelf());
    EXPECT_FALSE(plate->Owner().ActiveSelf());
    // One layer on the base: the ghost sits 1.0 up at 0.4; with two, none is shown.
    CarryLayer("Layer B", {0, 0});
    Press(Cake("Layer C").WorldPosition() + Vec2{0, -0.4f});
    DragTo({2, 0});
    EXPECT_TRUE(cake->Owner().ActiveSelf());
    EXPECT_NEAR(cake->GetTransform().LocalPosition().y, 1.0f, 1e-4);
    EXPECT_NEAR(cake->GetTransform().LocalScale().x, 0.4f, 1e-4);
    DragTo({0, 0.4f});
    Frames(6);
    Release();
    Frames(40);
    Press(Cake("Layer D").WorldPosition() + Vec2{0, -0.4f});
    DragTo({3, 0});
    EXPECT_FALSE(cake->Owner().ActiveSelf());
    Release();
}

TEST_F(CakeStandTest, ACakeOffTheStandIsCutFromTheTopAndItsDecorationsLeaveOnTheirSlices) {
    Open();
    CarryLayer("Layer A", {0, -0.6f});
    CarryLayer("Layer B", {0, 0});
    CarryOnto("Star decoration", {0, 0.6f});
    MWCBakeryCakeHandlerv2& base = Cake("Layer A");
    MWCBakeryCakeHandlerv2& top = Cake("Layer B");
    CarryOnto("Flower decoration 1", top.Socket(top.leftDecoration)->WorldPosition());
    ASSERT_TRUE(Thing("Flower decoration 1").CurrentSocketParent() == top.Socket(top.leftDecoration));
    // Off the stand: only the top layer can be cut.
    CarryLayer("Layer A", {-3.5f, -2.4f});
    ASSERT_FALSE(Thing("Layer A").CurrentSocketParent());
    EXPECT_TRUE(SpawnerOn(top));
    EXPECT_FALSE(SpawnerOn(base));
    Core::MWClickSpawner& slices = *top.SliceSpawner();
    for (int cut = 1; cut <= 5; ++cut) {
        const Engine::Vec3 middle = top.SliceSpawner()->Get<Engine::BoxCollider2D>()->GetBounds().center;
        const Vec2 at{middle.x, middle.y};
        // Each slice is cut by a finger resting on the layer, and carried away to the floor by the stand.
        Press(at);
        RunFor(0.4f);
        DragTo({-1.4f, -2.6f});
        Frames(6);
        Release();
        RunFor(0.5f);
        EXPECT_EQ(slices.itemsLeft, cut < 5 ? 5 - cut : 5) << "cut " << cut << ": a used-up layer comes back whole";
        if (cut == 1) {
            EXPECT_FALSE(Thing("Star decoration").CurrentSocketParent()) << "the top decoration left on the first";
        }
        if (cut == 4) {
            EXPECT_TRUE(Thing("Flower decoration 1").CurrentSocketParent()) << "the left one waits for the last";
        }
    }
    EXPECT_FALSE(Thing("Flower decoration 1").CurrentSocketParent());
    EXPECT_FALSE(top.GetTransform().IsChildOf(&base.GetTransform())) << "the used-up layer is gone";
    EXPECT_EQ(base.accepted, 0);
    EXPECT_TRUE(SpawnerOn(base)) << "the layer below can be cut";
}

TEST_F(CakeStandTest, ASliceIsCutOnlyByAFingerThatRestsOnTheLayerAndOnlyOnceAPress) {
    Open();
    MWCBakeryCakeHandlerv2& layer = Cake("Layer B");
    Core::MWClickSpawner& slices = *layer.SliceSpawner();
    const Engine::Vec3 middle = slices.Get<Engine::BoxCollider2D>()->GetBounds().center;
    const Vec2 at{middle.x, middle.y};
    for (int press = 1; press <= 2; ++press) {
        // A press cuts nothing at once, nor a finger that slides 0.6 away within the rest.
        Press(at);
        Frames(3);
        EXPECT_EQ(slices.itemsLeft, 5) << "press " << press;
        DragTo(at + Vec2{0.6f, 0}, 3);
        RunFor(0.4f);
        EXPECT_EQ(slices.itemsLeft, 5) << "press " << press;
        Release();
        Frames(2);
    }
    // At rest for the delay: one slice, and no more while the finger stays.
    Press(at);
    RunFor(0.2f);
    EXPECT_EQ(slices.itemsLeft, 5);
    RunFor(0.15f);
    EXPECT_EQ(slices.itemsLeft, 4);
    RunFor(0.5f);
    EXPECT_EQ(slices.itemsLeft, 4);
    DragTo({0.5f, -2.6f}); // off the layer, between it and the next
    Release();
    RunFor(0.5f);
    // The next press waits for its own rest too.
    Press(at);
    Frames(3);
    EXPECT_EQ(slices.itemsLeft, 4);
    RunFor(0.4f);
    EXPECT_EQ(slices.itemsLeft, 3);
    Release();
}

TEST_F(CakeStandTest, ABaseTakenOutOfPlayTakesItsLayersAndDecorationsAndComesBackReset) {
    Open();
    CarryLayer("Layer A", {0, -0.6f});
    CarryLayer("Layer B", {0, 0});
    CarryOnto("Star decoration", {0, 0.6f});
    MWCBakeryCakeHandlerv2& base = Cake("Layer A");
    MWCBakeryCakeHandlerv2& layer = Cake("Layer B");
    base.Get<MWDraggableObject>()->DestroyMe();
    RunFor(2);
    pools->CompletePendingAnimations(); // the glide home, which this room does not run
    EXPECT_FALSE(Thing("Star decoration").CurrentSocketParent());
    for (MWCBakeryCakeHandlerv2* cake : {&base, &layer}) {
        EXPECT_FALSE(cake->GetTransform().IsChildOf(&Stand().GetTransform()));
        EXPECT_EQ(cake->accepted, 0);
        EXPECT_NEAR(cake->GetTransform().LocalScale().x, 1, 1e-4);
        EXPECT_TRUE(CollidersOn(cake->Owner()));
        EXPECT_TRUE(SpawnerOn(*cake));
        EXPECT_TRUE(cake->Whole());
    }
    EXPECT_TRUE(Plate(layer).ActiveSelf());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
