// The tap spawner under real frames and touches: a toy box hands a toy to the tapping finger and takes it back.
#include <gtest/gtest.h>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/objects/r_game_object.hpp"
#include "core/objects/sharing_hooks.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "core/spawning/mw_click_spawner_saver.hpp"
#include "core/spawning/spawn_fixture.hpp"

namespace Mirrowen::Core::Testing {
namespace {

using Engine::TouchScript;
using Strings = std::vector<std::string>;
// Has to equal the box's `at` in the scene texts below: taps, drops and expected positions are all
// worked out from it.
constexpr Vec2 BoxAt{-3, 2};

// Tests share the `events` list: Box() hooks up listeners that write short texts to it, and
// TakeEvents() hands over what came since the last call, so each check covers just the steps
// before it.
struct ClickSpawner : SpawnTest {
    MWClickSpawner* box = nullptr;

    // A toy box with a place-back socket; `settings` goes into the spawner, `pool` lists the pool's children, `more`
    // adds roots and `beside` components of the box.
    void Box(const std::string& settings, const std::string& pool, const std::string& more = {},
             const std::string& beside = {}) {
        // The arguments are pasted into the text as they are. `settings` and `pool` land inside
        // brackets, so their entries are separated by commas; `beside` needs two spaces of indent
        // to count as a component of the box, and `more` has to start with "- " to become a root.
        LoadScene(R"(
- name: Box
  layer: 8
  at: [-3, 2]
  BoxCollider2D: {size: [1.6, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWSocket: {socketTag: {name: ToyBox}, GoToAnchorX: true, GoToAnchorY: true}
  MWClickSpawner: {)" +
                  settings + "}\n" + beside + R"(
  children:
    - {name: Pool, MWIdentifier: {ID: 70}, children: [)" +
                  pool + "]}\n" + more);
        box = Find("Box").Get<MWClickSpawner>().Get();
        // Hooked up after the scene has loaded, so the lists in the tests hold nothing raised
        // while loading.
        box->OnRanOutOfItems.Add(nullptr, [this](Ref<MWBehaviour>) { events.push_back("out"); });
        box->OnHaveItemsAgain.Add(nullptr, [this](Ref<MWBehaviour>) { events.push_back("again"); });
        box->OnDraggableSpawned.Add(nullptr, [this](Ref<MWBehaviour>, Ref<MWDraggableObject> d) {
            events.push_back("spawned " + d->Owner().Name());
        });
        box->OnDraggableAdded.Add(
            nullptr, [this](Ref<MWBehaviour>, Ref<MWBehaviour> o) { events.push_back("added " + o->Owner().Name()); });
        box->OnDraggableAddedByUser.Add(
            nullptr, [this](Ref<MWDraggableObject> d) { events.push_back("placed back " + d->Owner().Name()); });
        // The spawner needs these frames to set up its pool; the tests count on the toys being
        // inactive from here on.
        Frames(2);
    }
    // Looked up by path on each call, so it still finds the pool after a test has cleared the
    // spawner's own `poolTransform`.
    Engine::Transform* PoolTransform() { return &Find("Box/Pool").GetTransform(); }
};

TEST_F(ClickSpawner, ASpawnerHandsOutAThingAndGetsItBack) {
    Box("generateInPointer: true, TimeBetweenSpawnsEnd: 0", Toy("Ball", 5, "ToyBox"));
    // Fetched while the ball is still in the pool. The reference is kept for the whole test, since
    // this path stops finding the ball once it has been handed out.
    MWDraggableObject& ball = Draggable("Box/Pool/Ball");
    ASSERT_FALSE(ball.Owner().ActiveSelf()) << "waits hidden in the pool";

    // The tap hands the ball to the finger, which carries it away without lifting.
    TouchScript::Down(1, Pixel(BoxAt));
    Frames(1);
    // "out" comes first: taking the single ball empties the pool before the spawn is announced.
    EXPECT_EQ(TakeEvents(), (Strings{"out", "spawned Ball"}));
    EXPECT_TRUE(ball.Owner().ActiveInHierarchy());
    EXPECT_TRUE(Held(ball));
    EXPECT_TRUE(ball.IsMoving());
    Move(1, BoxAt, {1, 3});
    EXPECT_NEAR(ball.WorldPositionX(), 1, 0.05f);
    // No parent means the ball is a root while carried, so it does not move with the box or the
    // pool.
    EXPECT_EQ(ball.GetTransform().Parent(), nullptr);

    // Nothing left in the box: another finger's tap gives nothing.
    Tap(2, BoxAt);
    // Finger 1 is still holding the ball here, so this also shows that a second finger cannot pull
    // it out of the first one's hand.
    EXPECT_TRUE(TakeEvents().empty());

    // Put back into the box, it goes back into the pool, and the box has something again.
    Move(1, {1, 3}, BoxAt + Vec2{0, 0.2f});
    // The finger rests over the box before it lifts. The drop point is 0.2 above the box's centre,
    // inside a collider that reaches 0.5 up.
    Frames(5);
    TouchScript::Up(1, Pixel(BoxAt + Vec2{0, 0.2f}));
    Frames(30);
    // "again" is raised because the pool was empty, and "placed back" because a finger brought the
    // ball. A return through DestroyMe, as in the next test, lacks the last one.
    EXPECT_EQ(TakeEvents(), (Strings{"again", "added Ball", "placed back Ball"}));
    EXPECT_FALSE(ball.Owner().ActiveSelf());
    EXPECT_EQ(ball.GetTransform().Parent(), PoolTransform());
    EXPECT_EQ(box->AvailItemsCount(), 1);
    // The socket is just the way in: once the ball is in the pool, the socket must have let go of
    // it, or its place would stay taken.
    EXPECT_FALSE(box->PlaceBackSocket()->Contains(ball));
    EXPECT_EQ(camera->GetNumberOfInputs(), 0u);

    // And it can be handed out again.
    TouchScript::Down(1, Pixel(BoxAt));
    Frames(1);
    EXPECT_TRUE(Held(ball));
    EXPECT_EQ(TakeEvents(), (Strings{"out", "spawned Ball"}));
    TouchScript::Up(1, Pixel(BoxAt));
    Frames(2);
}

TEST_F(ClickSpawner, ADroppedThingFallsAndComesBackWhenTakenOutOfPlay) {
    Box("generateInPointer: true", Toy("Ball", 5, "ToyBox") + ", " + Toy("Cube", 6, "ToyBox"));
    MWDraggableObject& ball = Draggable("Box/Pool/Ball");

    // The offset counts from the box: (-3, 2) plus (3, 1) puts the ball at (0, 3). The position is
    // checked before a frame has run, so it has not begun to fall.
    ASSERT_TRUE(box->GenerateNewItemOffsetedAndDrop(3, 1));
    EXPECT_TRUE(box->generateInPointer) << "kept for the taps";
    EXPECT_EQ(camera->GetNumberOfInputs(), 0u) << "no finger took it";
    EXPECT_NEAR(ball.WorldPositionX(), BoxAt.x + 3, 1e-4f);
    EXPECT_NEAR(ball.WorldPositionY(), BoxAt.y + 1, 1e-4f);
    Frames(90);
    EXPECT_LT(ball.WorldPositionY(), 0.6f) << "fell onto the floor";

    MWDraggableObject& cube = Draggable("Box/Pool/Cube");
    // Without the drop the cube is still at (-1.5, 1.5) after 30 frames, while the ball was left
    // to gravity.
    ASSERT_TRUE(box->GenerateNewItemOffseted(1.5f, -0.5f));
    Frames(30);
    EXPECT_NEAR(cube.WorldPositionX(), BoxAt.x + 1.5f, 1e-4f) << "stays at the offset";
    EXPECT_NEAR(cube.WorldPositionY(), BoxAt.y - 0.5f, 1e-4f);
    // Spawning the ball raises no "out", as the cube was still in the pool; the cube was the last
    // one.
    EXPECT_EQ(TakeEvents(), (Strings{"spawned Ball", "out", "spawned Cube"}));

    // Taken out of play anywhere, a thing of the box goes back into its pool.
    ball.DestroyMe();
    EXPECT_EQ(TakeEvents(), (Strings{"again", "added Ball"}));
    EXPECT_FALSE(ball.Owner().ActiveSelf());
    EXPECT_EQ(ball.GetTransform().Parent(), PoolTransform());
    // The ball is already back, so the pool is not empty and this return gives "added" without
    // "again".
    cube.DestroyMe();
    EXPECT_EQ(box->AvailItemsCount(), 2);
    EXPECT_EQ(TakeEvents(), (Strings{"added Cube"}));
}

TEST_F(ClickSpawner, TapsAreSpacedAndCounted) {
    // Equal limits fix the pause at 0.5, which the RunFor calls below wait out. `itemsLeft` is 2
    // against four toys, so the count runs out before the pool does.
    Box("TimeBetweenSpawnsStart: 0.5, TimeBetweenSpawnsEnd: 0.5, itemsLeft: 2",
        Toy("A", 5, "ToyBox") + ", " + Toy("B", 5, "ToyBox") + ", " + Toy("C", 6, "ToyBox") + ", " +
            Toy("D", 6, "ToyBox"));
    // The list was not given in the settings; it is filled from the numbers of the pool's
    // children, and repeated numbers stay in it.
    EXPECT_EQ(box->prefabsToSpawn, (std::vector<int>{5, 5, 6, 6})) << "the pool's children, in child order";
    // The box is 1.6 wide, so it reaches 0.8 to each side and a tap 0.65 from the centre still
    // hits it.
    const Vec2 edge = BoxAt + Vec2{0.65f, 0}; // beside what the box put out
    // Reading the events empties the list, so each call counts the spawns since the one before;
    // "out" and the other events add nothing.
    const auto spawned = [&] {
        int n = 0;
        for (const std::string& e : TakeEvents())
            n += e.starts_with("spawned");
        return n;
    };

    Tap(1, edge);
    Tap(1, edge);
    EXPECT_EQ(spawned(), 1) << "a tap within the pause after a spawn does nothing";
    RunFor(0.5f);
    Tap(1, edge);
    RunFor(0.5f);
    // The pause is over and two toys are left, so it is the used-up count alone that stops this
    // tap.
    Tap(1, edge);
    EXPECT_EQ(spawned(), 1) << "two spawns allowed";
    EXPECT_EQ(box->itemsLeft, 0);

    // From 0 the count goes to 3, but two toys are left: the third tap finds the pool empty and
    // uses up nothing, which leaves 3 - 2 = 1.
    box->Refill(3);
    for (int i = 0; i < 3; ++i) {
        Tap(1, edge);
        RunFor(0.5f);
    }
    EXPECT_EQ(spawned(), 2) << "then the pool is empty";
    EXPECT_EQ(box->itemsLeft, 1);

    struct Case {
        std::int16_t left, bonus, expected;
    };
    // A sum below zero or out of range ends at -1: 2 - 5 would be -3, and 32767 + 1 does not fit
    // into std::int16_t. The sum -1 + 2 is plain addition and gives 1.
    for (const Case c : {Case{-1, 2, 1}, Case{0, 3, 3}, Case{2, -5, -1}, Case{32767, 1, -1}}) {
        box->itemsLeft = c.left;
        box->Refill(c.bonus);
        EXPECT_EQ(box->itemsLeft, c.expected) << c.left << " + " << c.bonus;
    }
}

TEST_F(ClickSpawner, ThePlaceBackSocketTakesOnlyItsOwnKinds) {
    // The stranger has the same tag as the box's own toys and differs in its number, 9, which is
    // not among the box's kinds. So a matching tag is not enough to be let in.
    Box("", Toy("Ball", 5, "ToyBox"), "- " + Toy("Stranger", 9, "ToyBox", "at: [2, 0.4], "));
    MWDraggableObject& stranger = Draggable("Stranger");
    TouchScript::Down(1, Pixel({2, 0.4f}));
    Frames(1);
    Move(1, {2, 0.4f}, BoxAt + Vec2{0, 0.2f});
    Frames(5);
    TouchScript::Up(1, Pixel(BoxAt + Vec2{0, 0.2f}));
    Frames(60);
    EXPECT_FALSE(box->PlaceBackSocket()->Contains(stranger));
    EXPECT_TRUE(stranger.Owner().ActiveSelf());
    EXPECT_LT(stranger.WorldPositionY(), 0.6f) << "fell to the floor instead";
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ClickSpawner, AThingOfItsKindComingHomeGoesIntoThePool) {
    // With an empty pool there are no children to take the kinds from, so they are given in the
    // settings.
    Box("prefabsToSpawn: [5]", "",
        "- " + Toy("Visitor", 5, "ToyBox",
                   "at: [2, 0.4], MWShareItem: {shareInformations: {originGame: "
                   "elsewhere, objectID: 5}}, "));
    EXPECT_EQ(box->AvailItemsCount(), 0);
    MWShareItem& visitor = *Find("Visitor").Get<MWShareItem>();
    visitor.Owner().Get<MWPhysics>()->SetSimulated(false); // as it was while held
    // The box reacts inside this call: the checks below run without a frame in between.
    MWSharingHooks::onLoadedFromRestore.Raise(Ref<MWShareItem>(&visitor));
    EXPECT_EQ(TakeEvents(), (Strings{"again", "added Visitor"}));
    EXPECT_EQ(visitor.GetTransform().Parent(), PoolTransform());
    EXPECT_FALSE(visitor.Owner().ActiveSelf());
    EXPECT_EQ(box->AvailItemsCount(), 1);
    // Simulation was switched off above, so this shows that going into the pool switches it on
    // again, ready for the next time the toy is handed out.
    EXPECT_TRUE(visitor.Owner().Get<MWPhysics>()->Simulated());

    // The same toy is announced again with just this number changed, and the box has to stay
    // silent.
    visitor.shareInformations.objectID = 6; // not a kind of this box
    MWSharingHooks::onLoadedFromRestore.Raise(Ref<MWShareItem>(&visitor));
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(ClickSpawner, TheSaverPointsALostPoolAndTargetAtTheirObjectsAgain) {
    // The saver's ids have to match the scene: 70 is the pool inside Box(), 71 the tray added
    // here.
    Box("spawnTarget: /Tray", Toy("Ball", 5, "ToyBox"), "- {name: Tray, at: [3, 2], MWIdentifier: {ID: 71}}\n",
        "  MWClickSpawnerSaver: {poolTarget: {_objectId: 70}, spawnTarget: {_objectId: 71}}");
    // As after a load that made the room anew: the spawner's own references are lost, the saved ones bound again.
    box->poolTransform = nullptr;
    box->spawnTarget = nullptr;
    // Binding comes before the Loaded hook, so the saved ids already lead to objects when the
    // saver reads them.
    RGameObject::AssignAllGameObjects(MWIdentifier::GetIdentifierDictionary());
    MWSharingHooks::Raise(Engine::SaveMoment::Loaded);
    EXPECT_EQ(box->poolTransform.Get(), PoolTransform());
    EXPECT_EQ(box->spawnTarget.Get(), &Find("Tray").GetTransform());
    // Uses both restored references at once: the toy is taken from the pool and ends up as a child
    // of the tray, at its origin.
    ASSERT_TRUE(box->GenerateNewItem());
    EXPECT_EQ(Find("Tray/Ball").GetTransform().LocalPosition(), (Vec3{0, 0, 0}));
}

TEST_F(ClickSpawner, TheToyBoxOfTheContentHandsOutItsToysAndTakesThemBack) {
    // Loads the box from the content instead of through Box(), so `box` stays null and no events
    // are recorded; the checks look at the ball itself.
    LoadScene(R"(
- name: Box
  use: toys/spawner
  at: [-3, 2]
  children:
    - name: Pool
      children: [)" +
              Toy("Ball", 5, "Toys\\Box") + "]\n");
    Frames(2);
    MWDraggableObject& ball = Draggable("Box/Pool/Ball");
    EXPECT_FALSE(ball.Owner().ActiveSelf());
    TouchScript::Down(1, Pixel(BoxAt));
    Frames(1);
    ASSERT_TRUE(Held(ball));
    Move(1, BoxAt, {1, 3});
    Move(1, {1, 3}, BoxAt + Vec2{0, 0.2f});
    Frames(5);
    TouchScript::Up(1, Pixel(BoxAt + Vec2{0, 0.2f}));
    Frames(30);
    EXPECT_FALSE(ball.Owner().ActiveSelf());
    EXPECT_EQ(ball.GetTransform().Parent(), &Find("Box/Pool").GetTransform());
}

TEST_F(ClickSpawner, AFailedSetUpIsTold) {
    // These texts must follow the spawner's own wording, so a change there has to be made here
    // too.
    AllowError("prefabsTransform could not be auttomaticaly assigned");
    AllowError("There are no items to pool from!");
    // Bare has no pool child at all; Empty has one, but the thing in it carries no components that
    // would make it a toy. Each gives one of the two errors.
    LoadScene(R"(
- {name: Bare, MWClickSpawner: {}}
- name: Empty
  MWClickSpawner: {}
  children: [{name: Pool, children: [{name: Nameless}]}]
)");
    Frames(2);
    EXPECT_EQ(Errors().size(), 2u);
    Ref<MWDraggableObject> none;
    // A spawner whose setup failed can still be called, and answers false.
    EXPECT_FALSE(Find("Empty").Get<MWClickSpawner>()->GenerateNewItem(none));
}

} // namespace
} // namespace Mirrowen::Core::Testing
