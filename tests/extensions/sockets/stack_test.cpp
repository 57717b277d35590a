// A socket that piles what it receives, under real frames and touches: the step between piled things, the top one
// alone in physics, and the socket closing when full and opening again when one is taken off.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/sockets/piling_socket.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Loads a mat with a piling socket and six loose blocks, carries blocks onto the mat by touch, and
// checks their spacing, the socket's collider and which blocks are simulated. SetUp() fills the
// socket pointer and the block list that the helpers rely on. Pile() adds one block and
// Simulated() reports the physics state in the order of the socket's list, bottom first.
class Stack : public LocationKitTest {
protected:
    void SetUp() override {
        std::string blocks = "  children:\n";
        for (int i = 0; i < 6; ++i)
            blocks +=
                "    - {name: Block " + std::to_string(i) + ", use: toys/draggable, at: [" + std::to_string(-6 + i) +
                ", 0.6], with: {id: 2740" + std::to_string(i) +
                ", picture: art/props/sockets/block, size: [1.1, 0.5], tags: [{socketTag: {name: Toys\\Stack}}]}}\n";
        Room(R"(
- name: Mat
  use: sockets/stacking_mat
  at: [3, -2.6]
  with: {id: 27410, step: 0.1}
)",
             blocks);
        socket = &*Find("Mat").Get<Core::MWSocket>();
        // The blocks are looked up once while they still lie under Floor; later carries use the
        // kept pointers, wherever a block hangs by then.
        for (int i = 0; i < 6; ++i)
            blocks_.push_back(&*Find("Floor/Block " + std::to_string(i)).Get<Core::MWDraggableObject>());
    }
    Core::MWDraggableObject& Block(int i) { return *blocks_[static_cast<std::size_t>(i)]; }
    void Pile(int i) {
        Carry(Block(i).WorldPosition(), socket->WorldPosition());
        // A failed ASSERT leaves only this helper: the test is marked as failed but its loop goes
        // on with the next block.
        ASSERT_TRUE(socket->Contains(Block(i))) << "block " << i;
    }
    std::vector<bool> Simulated() {
        std::vector<bool> s;
        for (const Ref<Core::MWDraggableObject>& d : socket->DraggablesList())
            s.push_back(d->Physics()->Simulated());
        return s;
    }
    Core::MWSocket* socket = nullptr;
    std::vector<Core::MWDraggableObject*> blocks_;
};

TEST_F(Stack, FivePiledOneStepApartCloseTheSocketAndTakingOneOffOpensIt) {
    for (int i = 0; i < 5; ++i)
        Pile(i);
    // A reference to the socket's own list, so it follows later changes; index 4 is the top block
    // only while five are piled.
    const auto& pile = socket->DraggablesList();
    ASSERT_EQ(pile.size(), 5u);
    // Four steps of 0.1 lie between the first and the fifth block.
    EXPECT_NEAR(pile[4]->LocalPositionY() - pile[0]->LocalPositionY(), 0.4f, 0.001f);
    EXPECT_FALSE(socket->Collider()->Enabled()) << "full";
    EXPECT_EQ(Simulated(), (std::vector<bool>{false, false, false, false, true}));

    // The refusal also keeps the list at five, so that pile[4] below is still the top block.
    Carry(Block(5).WorldPosition(), socket->WorldPosition());
    EXPECT_FALSE(socket->Contains(Block(5))) << "a full pile takes no more";

    Carry(pile[4]->WorldPosition(), {-1, -2.5f});
    EXPECT_EQ(socket->Count(), 4);
    EXPECT_TRUE(socket->Collider()->Enabled());
    EXPECT_EQ(Simulated(), (std::vector<bool>{false, false, false, true})) << "the new top wakes";
}

TEST_F(Stack, OneSecondLaterOnlyTheTopIsStillInPhysics) {
    Pile(0);
    Pile(1);
    Block(0).Physics()->SetSimulated(true); // woken by something else meanwhile
    // Nothing is dropped or taken off in this time, so the woken block has to be put back to sleep
    // by the passing of time alone.
    RunFor(1.1f);
    EXPECT_EQ(Simulated(), (std::vector<bool>{false, true}));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
