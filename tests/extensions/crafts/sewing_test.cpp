// The sewing machine given its three parts by touch, in any order: the last one starts it, and half a second later
// the parts are gone and a rag doll sits in the fabric place.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/crafts/sewing_machine.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Lays out a machine and its loose parts, drags them into place one at a time, and reads the
// result from the sockets and the scene. The constructor builds the room and keeps the machine;
// Put then does each drag. The order of the test matters, since the third part is what sets the
// machine going.
class Sewing : public ThingsTest {
protected:
    Sewing() {
        Room(R"(
- {name: Machine, use: crafts/sewing_machine, at: [0, -3.4], with: {stuffing: 25901, thread: 25902, fabric: 25903}}
- {name: Stuffing, use: crafts/sewing_part, at: [-5, -3], with: {name: Stuffing, id: 25904, tag: Sewing\Stuffing, picture: art/crafts/stuffing}}
- {name: Thread, use: crafts/sewing_part, at: [5, -3], with: {name: Thread, id: 25905, tag: Sewing\Thread, picture: art/crafts/thread}}
- {name: Fabric doll, use: crafts/fabric_doll, at: [-3, -2.8], with: {id: 25906, doll: 25907}}
)");
        machine = Find("Machine").Get<MWESewingMachine>().Get();
    }
    // The place is given by its first word: "Fabric" becomes "Machine/Fabric place". The drop aims
    // 0.4 above that point.
    void Put(const char* part, const char* place) {
        Core::MWDraggableObject& d = *Thing(part).Get<Core::MWDraggableObject>();
        Bring(d, At(std::string("Machine/") + place + " place") + Vec2{0, 0.4f});
    }
    MWESewingMachine* machine = nullptr;
};

TEST_F(Sewing, TheLastPartStartsItAndARagDollComesOut) {
    Put("Thread", "Thread");
    // The room text names no "Cut-out" or "Rag doll"; both are looked up by name once the fabric
    // doll is built.
    Put("Cut-out", "Fabric");
    EXPECT_FALSE(machine->Sewing()) << "two of three";
    EXPECT_FALSE(Thing("Rag doll").ActiveSelf()) << "the doll waits hidden";
    Put("Stuffing", "Stuffing");
    RunFor(0.7f);
    // False here means finished, while the same check after two parts meant not yet started.
    EXPECT_FALSE(machine->Sewing());
    const Ref<Core::MWSocket> fabric = Find("Machine/Fabric place").Get<Core::MWSocket>();
    Core::MWDraggableObject& doll = *Thing("Rag doll").Get<Core::MWDraggableObject>();
    EXPECT_TRUE(doll.Owner().ActiveInHierarchy());
    EXPECT_TRUE(fabric->Contains(doll)) << "the doll sits in the fabric place";
    // A count of one shows that the doll took the place of the cut-out and does not share the
    // socket with it.
    EXPECT_EQ(fabric->Count(), 1);
    EXPECT_EQ(Find("Machine/Stuffing place").Get<Core::MWSocket>()->Count(), 0) << "the stuffing is used up";
    EXPECT_EQ(Find("Machine/Thread place").Get<Core::MWSocket>()->Count(), 0);
    // Looking up a name that is gone throws, so the throw itself is the proof.
    EXPECT_THROW(Thing("Cut-out"), std::runtime_error) << "the cut-out is gone for good";
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
