// The court's racket hooks: a racket hangs on a hook smaller than itself, while another thing as big is turned away,
// and once the racket has passed on the hook is as strict as before.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "locations/location_fixture.hpp"
#include "locations/school/yard/racket_hook.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

std::string Hanging(const char* name, float x, int id) {
    return std::string("- {name: ") + name + ", use: toys/draggable, at: [" + std::to_string(x) +
           ", -3.3], with: {id: " + std::to_string(id) +
           ", picture: \"emoji:🎾\", size: [0.6, 1.4], tags: [{socketTag: {name: School\\RacketHook}}]}}\n";
}

class RacketHookTest : public LocationTest {
protected:
    RacketHookTest() {
        Room(std::string(R"(
- name: Hook
  at: [0, 1]
  layer: 8
  BoxCollider2D: {size: [0.4, 0.4], isTrigger: true}
  MWSocket: {socketTag: {name: School\RacketHook}, maxAcceptedItems: 1, RemoveIfDraggableIsBigger: true, GoToAnchorX: true, GoToAnchorY: true}
  MWCSchoolRacketsGoBack: {draggableEnters: racket}
)") + Hanging("Tennis Racket", -3, 960) +
             Hanging("Teddy", 3, 961));
    }
    MWSocket& Hook() { return Component<MWSocket>("Hook"); }
};

TEST_F(RacketHookTest, ARacketHangsOnTheHookAndAnythingElseAsBigIsTurnedAway) {
    Carry(Thing("Teddy").WorldPosition(), {0, 1});
    EXPECT_FALSE(Thing("Teddy").HaveASocketParent()) << "bigger than the hook";
    EXPECT_TRUE(Hook().RemoveIfDraggableIsBigger);
    Carry(Thing("Teddy").WorldPosition(), {3, -3.3f});

    // The name is compared in lower case: "Tennis Racket" hangs.
    Carry(Thing("Tennis Racket").WorldPosition(), {0, 1});
    EXPECT_TRUE(Thing("Tennis Racket").CurrentSocketParent() == Ref<MWSocket>(&Hook()));
    Carry(Thing("Tennis Racket").WorldPosition(), {-3, -3.3f});
    EXPECT_FALSE(Thing("Tennis Racket").HaveASocketParent());
    EXPECT_TRUE(Hook().RemoveIfDraggableIsBigger) << "strict again once the racket has gone";
    Carry(Thing("Teddy").WorldPosition(), {0, 1});
    EXPECT_FALSE(Thing("Teddy").HaveASocketParent());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
