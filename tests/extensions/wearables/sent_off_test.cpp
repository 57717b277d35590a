// Pieces that something else sends off a doll (a crown taken into a hand empties the wig socket, pyjamas the shoes),
// and what her hand lets go of, on the floor of a room as locations lay it: a depth with an edge at its back and one
// at its front.
#include <gtest/gtest.h>

#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/extensions_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class SentOff : public ExtensionsTest {
protected:
    SentOff() {
        WakePoses();
        // The room's floor: things stand anywhere on its depth from y 0, the menu line, up to its back edge at 2.3.
        LoadScene(R"(
- name: Floor
  use: rooms/floor
  at: [-7.68, 0]
  children:
    - name: Girl
      use: characters/girl
      at: [7.68, 0.2]
      children:
        - name: Sprites
          children:
            - {name: Wig, children: [{name: Curly wig, use: wearables/curly_wig}]}
            - {name: Hat, children: [{name: Sun hat, use: wearables/sun_hat}]}
            - {name: Right hand, children: [{name: Rattle, use: toys/draggable, with: {picture: "emoji:🪇", id: 0, tags: [{socketTag: {name: Default\CharRightHand}}]}}]}
)");
        Frames(3);
        girl = Find("Floor/Girl").Get<MWECharacterController>().Get();
    }
    static float Bottom(MWDraggableObject& d) { return d.Physics()->SupportCollider()->GetBounds().Min().y; }
    MWECharacterController* girl = nullptr;
};

TEST_F(SentOff, APieceEmptiedFromAStandingDollLandsOnTheFloorInFrontOfIt) {
    auto& s = girl->socketData;
    struct Case {
        const char* name;
        Ref<MWSocket> socket;
    };
    for (const Case& c : {Case{"Rattle", s.rightHand}, Case{"Sun hat", s.hat}, Case{"Curly wig", s.wig}}) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.socket->Count(), 1);
        MWDraggableObject& piece = *c.socket->Owner().GetInChildren<MWDraggableObject>();
        c.socket->DiscardAll();
        RunFor(1.5f);
        // It falls past the floor's back edge, which lies behind her, to just in front of her feet.
        const float feet = Bottom(*girl->DraggableObject());
        EXPECT_LT(Bottom(piece), feet) << "it lies behind her";
        EXPECT_GT(Bottom(piece), feet - 0.1f) << "it fell past her feet";
        ASSERT_NE(piece.GetTransform().Parent(), nullptr);
        EXPECT_EQ(piece.GetTransform().Parent()->Owner().Name(), "Floor");
        EXPECT_GT(piece.SortingOrder(), girl->DraggableObject()->SortingOrder()) << "drawn behind her";
        // Out of the way of the next one, which falls to the same place.
        Engine::Destroy(piece.Owner());
        Frames(1);
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
