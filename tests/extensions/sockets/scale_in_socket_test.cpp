// A thing that takes another size in the sockets of a given tag, under real touches: half size in its small
// socket, full size again when taken out, unchanged in a socket of another tag.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "extensions/location_kit/location_kit_fixture.hpp"
#include "extensions/sockets/size_in_sockets.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class ScaleInSocket : public LocationKitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScaleInSocket, HalfSizeInItsSocketFullSizeOutsideAndInOthers) {
    Room(R"(
- {name: Small, use: toys/socket, at: [-4, -2.6], with: {id: 27601, tag: Toys\Small, size: [2, 1.4]}}
- {name: Other, use: toys/socket, at: [4, -2.6], with: {id: 27602, tag: Toys\Other, size: [2, 1.4]}}
)",
         R"(  children:
    - name: Teddy
      use: toys/draggable
      at: [0, 0.7]
      with: {id: 27603, picture: art/props/teddy_bear, tags: [{socketTag: {name: Toys\Small}}, {socketTag: {name: Toys\Other}}]}
      MWEScaleInSocket: {beforeReceive: )" +
             std::string(GetParam() ? "true" : "false") +
             R"(, modules: [{socketTag: {name: Toys\Small}, scale: 0.5}]}
)");
    Core::MWDraggableObject& teddy = *Find("Floor/Teddy").Get<Core::MWDraggableObject>();
    const Vec2 small = Find("Small").Get<Core::MWSocket>()->WorldPosition();
    const Vec2 other = Find("Other").Get<Core::MWSocket>()->WorldPosition();
    const auto size = [&] { return teddy.Sprites()->Scale().x; };

    Carry(teddy.WorldPosition(), small);
    ASSERT_TRUE(teddy.CurrentSocketParent());
    EXPECT_FLOAT_EQ(size(), 0.5f);
    Carry(teddy.WorldPosition(), {0, -2.5f});
    EXPECT_FALSE(teddy.CurrentSocketParent());
    EXPECT_FLOAT_EQ(size(), 1);
    Carry(teddy.WorldPosition(), other);
    ASSERT_TRUE(teddy.CurrentSocketParent());
    EXPECT_FLOAT_EQ(size(), 1);
}

INSTANTIATE_TEST_SUITE_P(BeforeOrAfterTheReceive, ScaleInSocket, ::testing::Bool());

} // namespace
} // namespace Mirrowen::Extensions::Testing
