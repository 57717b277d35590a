// A counter of the house takes a doll that bumps into it as its own, so that the doll is drawn with the counter;
// anything else that lands on it stays where the room has it.
#include <gtest/gtest.h>

#include <string>

#include "extensions/characters/bumped_by_figure.hpp"
#include "extensions/characters/doll.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

struct LeanCase {
    const char* name;
    const char* thing;
    bool adopted;
};

class LeaningCounter : public ThingsTest, public ::testing::WithParamInterface<LeanCase> {
protected:
    LeaningCounter() {
        Room(R"(
- {name: Counter, use: house/leaning_counter, at: [2, -2.9], with: {size: [3, 1]}}
- {name: Girl, use: characters/girl, at: [-4, -3.4]}
- name: Ball
  use: toys/draggable
  at: [-1, -3]
  with: {id: 35301, picture: art/props/ball, size: [0.6, 0.6]}
)");
    }
};

TEST_P(LeaningCounter, TakesADollThatBumpsIntoItAsItsOwnAndNothingElse) {
    const LeanCase& c = GetParam();
    Engine::SceneObject& thing = Thing(c.thing);
    Engine::SceneObject& counter = Thing("Counter");
    ASSERT_TRUE(counter.Get<MWEUpdateSortingGroupHome>());
    ASSERT_FALSE(thing.GetTransform().IsChildOf(&counter.GetTransform()));
    Bring(*thing.Get<Core::MWBehaviour>(), {2, -1.4f});
    RunFor(1);
    EXPECT_EQ(thing.GetTransform().IsChildOf(&counter.GetTransform()), c.adopted);
}

INSTANTIATE_TEST_SUITE_P(Things, LeaningCounter,
                         ::testing::Values(LeanCase{"Doll", "Girl", true}, LeanCase{"Ball", "Ball", false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Mirrowen::Extensions::Testing
