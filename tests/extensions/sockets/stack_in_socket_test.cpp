// A socket that holds one pile: plates dropped there join the pile instead of lying beside it, and a thing that piles
// with other things is refused.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/sockets/socket_for_one_pile.hpp"
#include "extensions/stacking/pile.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Carries two plates and a bowl by touch onto a shelf socket that also has a MWEStackInSocket,
// then compares the socket's own list with the pile on the bottom plate. The constructor builds
// the room and stores the socket, so a test can start carrying at once.
class StackInSocket : public ThingsTest {
protected:
    // The three things share one template and one socket tag, so the tag alone would let each of
    // them in. Only the stackable ID of the bowl differs, and that is what must keep it out.
    StackInSocket() {
        Room(R"(
- name: Cupboard shelf
  at: [3, -2.8]
  layer: 8
  BoxCollider2D: {size: [2, 1], isTrigger: true}
  MWSocket: {socketTag: {name: Kitchen\PlateShelf}, maxAcceptedItems: -1, GoToAnchorX: true, GoToAnchorY: true}
  MWEStackInSocket: {}
- {name: Plate 1, use: food/stack_plate, at: [-5, -3], with: {id: 35401}, MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\PlateShelf}}]}}
- {name: Plate 2, use: food/stack_plate, at: [-3, -3], with: {id: 35402}, MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\PlateShelf}}]}}
- {name: Bowl, use: food/stack_plate, at: [-1, -3], with: {id: 35403}, MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\PlateShelf}}]}, MWEStackable: {ID: bowl}}
)");
        shelf = Find("Cupboard shelf").Get<Core::MWSocket>().Get();
    }
    // Searches by name through the whole room, so it still finds a thing that now hangs under
    // another one, and throws when there is none.
    Core::MWDraggableObject& D(const char* n) { return *Thing(n).Get<Core::MWDraggableObject>(); }
    Core::MWSocket* shelf = nullptr;
};

TEST_F(StackInSocket, PlatesOfOneKindMakeOnePileAndOtherKindsStayOut) {
    Carry(D("Plate 1").WorldPosition(), shelf->WorldPosition());
    ASSERT_TRUE(shelf->Contains(D("Plate 1")));
    // 0.4 to the side is still over the shelf, which reaches 1 unit either way from its middle.
    Carry(D("Plate 2").WorldPosition(), shelf->WorldPosition() + Vec2{0.4f, 0});
    EXPECT_EQ(shelf->Count(), 1) << "the second plate joins the pile, not the shelf's list";
    const Ref<MWEStackable> bottom = D("Plate 1").Get<MWEStackable>();
    // The list on the bottom plate leaves that plate out: a pile of two has one entry.
    ASSERT_EQ(bottom->stack.size(), 1u) << "one plate on the bottom one";
    Carry(D("Bowl").WorldPosition(), shelf->WorldPosition());
    EXPECT_FALSE(shelf->Contains(D("Bowl"))) << "another kind of thing";
    EXPECT_EQ(bottom->stack.size(), 1u);
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
