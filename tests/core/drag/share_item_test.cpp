// Share items under real touches: who is stamped as holding a thing, and the clean removal of a figure with what
// it carries.
#include <gtest/gtest.h>

#include "core/drag/drag_fixture.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_share_item.hpp"
#include "core/runtime/save_folder_name_behaviour.hpp"

namespace Mirrowen::Core::Testing {
namespace {

// Checks that share items are stamped with the current save folder when things are lifted or
// change sockets, and that a figure can be removed without losing what it holds. The fixture names
// the folder "house" while the items begin as "farm", so a changed stamp shows at once. The first
// test switches the shared isLoading flag between steps to tell lifts from socket events. The
// second removes a figure and looks at the scene twice, straight after the call and again after a
// frame, because parts of the figure go at different times.
constexpr Vec2 InHand{3, 1.8f}; // a finger here holds a lifted thing over the hand at (3, 2)

struct Sharing : DragTest {
    Sharing() {
        auto& o = Make("SaveFolder");
        // Inactive while the folder name is filled in, so that it is already "house" when the
        // object becomes active.
        o.SetActive(false);
        o.Add<SaveFolderNameBehaviour>()._defaultGameSaveFolder = "house";
        o.SetActive(true);
    }
    // The flag is static and outlives the fixture, so it is cleared here even when a failed ASSERT
    // leaves a test early with it set.
    ~Sharing() override { MWSharingHooks::isLoading = false; }

    static MWShareItem& Share(Engine::SceneObject& o, std::string currentGame) {
        auto& s = o.Add<MWShareItem>();
        s.shareInformations.currentGame = std::move(currentGame);
        return s;
    }
    // A figure with a hand at (3, 2) that holds toys.
    MWSocket& Doll(Engine::SceneObject* parent = nullptr) {
        auto& doll = Make("Doll", parent);
        doll.GetTransform().SetPosition({3, 2, 0});
        Share(doll, "farm");
        // The socket is the doll's child, which is why the tests reach the doll through the parent
        // of the hand's transform.
        return Socket({3, 2}, "Toys\\Hold", 1, &doll);
    }
    static const std::string& Stamp(Engine::SceneObject& o) {
        return o.Get<MWShareItem>()->shareInformations.currentGame;
    }
};

TEST_F(Sharing, LiftingOrMovingAThingBetweenSocketsStampsItAndItsHolderOnceTheRestoreIsOver) {
    MWSharingHooks::isLoading = true;
    MWSocket& hand = Doll();
    Engine::SceneObject& doll = hand.GetTransform().Parent()->Owner();
    MWDraggableObject& teddy =
        Toy("Teddy", {0, 0.4f}, {"Toys\\Hold"}, [](Engine::SceneObject& o, MWDraggableObject&) { Share(o, "farm"); });
    Frames(5);
    Place(1, teddy, InHand);
    Frames(30);
    ASSERT_TRUE(hand.Contains(teddy));
    EXPECT_EQ(Stamp(teddy.Owner()), "farm") << "nothing is stamped while the restore runs";

    MWSharingHooks::isLoading = false;
    Frames(3); // listening starts two frames after the restore
    // Set again after listening has begun, so this one move tests both cases: the lift still
    // stamps the teddy, while its leaving the hand leaves the doll at "farm".
    MWSharingHooks::isLoading = true;
    Place(1, teddy, {1, 1});
    EXPECT_EQ(Stamp(teddy.Owner()), "house") << "a lift stamps the thing";
    EXPECT_EQ(Stamp(doll), "farm") << "a socket event during a restore stamps nobody";

    MWSharingHooks::isLoading = false;
    Frames(60);
    Place(1, teddy, InHand);
    Frames(30);
    ASSERT_TRUE(hand.Contains(teddy));
    // The teddy was "house" already, so only the doll's stamp can show that this receive counted.
    EXPECT_EQ(Stamp(doll), "house") << "the holder of the socket is stamped with it";
}

TEST_F(Sharing, ProperDestroyWakesAHiddenFigureSendsWhatItCarriesHomeAndFreesItsIdentifiersAtOnce) {
    auto& bag = Make("Bag");
    MWSocket& hand = Doll(&bag);
    Engine::SceneObject& doll = hand.GetTransform().Parent()->Owner();
    doll.Add<MWIdentifier>().ID = 11;
    hand.Owner().Add<MWIdentifier>().ID = 12;
    MWDraggableObject& cup = Toy(
        "Cup", {3, 2}, {"Toys\\Hold"},
        [](Engine::SceneObject&, MWDraggableObject& d) {
            // A start place at x 5, well away from the hand at x 3, lets the end of the test tell
            // the two apart.
            d.startXPos = 5;
            d.startYPos = 0.4f;
        },
        &hand.Owner());
    Frames(2);
    ASSERT_TRUE(hand.Contains(cup)) << "the hand takes in what it holds when it starts";
    ASSERT_EQ(cup.startSocket, 12);
    Place(1, cup, {1, 1});
    Frames(60);
    Place(1, cup, InHand);
    Frames(30);
    ASSERT_TRUE(hand.Contains(cup));

    // Hides the doll through its parent, so the doll has to leave the bag before it can be active
    // in the scene.
    bag.SetActive(false);
    int removed = 0;
    // Added after the cup's earlier trip out and back, so that only the removal made by
    // ProperDestroy is counted.
    hand.OnRemovedObject.Add(nullptr, [&](Ref<MWBehaviour>, Ref<MWDraggableObject>) { ++removed; });
    const Ref<MWIdentifier> dollId = doll.Get<MWIdentifier>(), handId = hand.Owner().Get<MWIdentifier>();
    const Ref<Engine::SceneObject> dollRef(&doll);
    MWShareItem& item = *doll.Get<MWShareItem>();
    item.ProperDestroy();
    // The second call comes in the same frame, while the item still exists, and must change
    // nothing.
    item.ProperDestroy();

    EXPECT_TRUE(item.ImDone());
    EXPECT_EQ(removed, 1) << "the steps run once";
    EXPECT_TRUE(doll.ActiveSelf()) << "woken to be emptied";
    EXPECT_EQ(doll.GetTransform().Parent(), nullptr);
    EXPECT_FALSE(hand.Contains(cup));
    EXPECT_NE(cup.GetTransform().Parent(), &hand.GetTransform());
    EXPECT_NEAR(cup.WorldPositionX(), 5, 1e-4f) << "back at its start place, not in its start socket";
    EXPECT_FALSE(dollId);
    EXPECT_FALSE(handId);
    EXPECT_TRUE(dollRef) << "the object itself goes at the end of the frame";
    // The doll goes in this frame, so item, hand and doll may not be used below; the references
    // and the cup still can be.
    Frames(1);
    EXPECT_FALSE(dollRef);
    Frames(60);
    ASSERT_TRUE(Ref<MWDraggableObject>(&cup));
    EXPECT_LT(cup.WorldPositionY(), 0.6f) << "it fell to the floor";
}

} // namespace
} // namespace Mirrowen::Core::Testing
