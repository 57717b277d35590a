// Pieces that something else sends off a doll (a crown taken into a hand empties the wig socket, pyjamas the shoes),
// on the floor of a room as locations lay it: a depth with an edge at its back and one at its front.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class SentOff : public ExtensionsTest {
protected:
    SentOff() {
        WakePoses();
        // The room's floor: things stand anywhere on its depth from y -3.6 up, and land on its front edge.
        LoadScene(R"(
- name: Floor
  use: rooms/floor
  at: [-7.68, -3.6]
  children:
    - name: Girl
      use: characters/girl
      at: [7.68, 0.4]
      children:
        - name: Sprites
          children:
            - {name: Wig, children: [{name: Curly wig, use: wearables/curly_wig}]}
            - {name: Hat, children: [{name: Sun hat, use: wearables/sun_hat}]}
)");
        Frames(3);
        girl = Find("Floor/Girl").Get<MWECharacterController>().Get();
    }
    MWECharacterController* girl = nullptr;
};

TEST_F(SentOff, APieceEmptiedFromAStandingDollLandsOnTheFloorBehindIt) {
    auto& s = girl->socketData;
    struct Case {
        const char* name;
        Ref<MWSocket> socket;
    };
    for (const Case& c : {Case{"Sun hat", s.hat}, Case{"Curly wig", s.wig}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.socket->Count(), 1);
        MWDraggableObject& piece = *c.socket->Owner().GetInChildren<MWDraggableObject>();
        c.socket->DiscardAll();
        RunFor(1.5f);
        // It falls behind the doll, onto the back of the floor.
        EXPECT_GT(piece.WorldPositionY(), -1.4f) << "it fell through the floor";
        EXPECT_LT(piece.WorldPositionY(), 0.f) << "it hangs in the air";
        ASSERT_NE(piece.GetTransform().Parent(), nullptr);
        EXPECT_EQ(piece.GetTransform().Parent()->Owner().Name(), "Back");
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
