// Scissors held over a bush under real frames and touches: they settle on it, wait, snip three times and trim a wild
// bush into shape; a grown plant that is no bush gets the snips and stays as it is; taken off before the snips, they
// cut nothing; let go while snipping, they finish the cut.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "engine/math/scalar.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/crafts/scissors.hpp"
#include "extensions/garden/sprout.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

class Scissors : public ThingsTest {};

TEST_F(Scissors, TrimAWildBushOnlyAfterTheirSnips) {
    struct Case {
        const char* what;
        bool isBush;
        float heldFor; // seconds over the plant
        bool movedOff; // then taken away from it, or let go there
        bool cut;
    };
    const Case cases[] = {
        {"a wild bush", true, 2.6f, false, true},
        {"a bush let go while they snip", true, 1.5f, false, true},
        {"a grown plant that is no bush", false, 2.6f, false, false},
        {"a bush moved off before the snips end", true, 1.5f, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Room(std::string(R"(
- {name: Bush, use: garden/bush, at: [0, -3.4], MWESprout: {isBush: )") +
             (c.isBush ? "true" : "false") + R"(}}
- {name: Scissors, use: crafts/scissors, at: [-4, -3], with: {id: 31980}}
)");
        MWESprout& bush = *Find("Bush").Get<MWESprout>();
        MWEScissors& scissors = *Thing("Scissors").Get<MWEScissors>();
        Hold(scissors.WorldPosition(), {0, -1.2f});
        Frames(2);
        EXPECT_TRUE(scissors.isOver);
        EXPECT_NEAR(scissors.WorldPositionY(), -3.4f + 0.9f, 0.6f) << "they settle on the bush";
        RunFor(c.heldFor);
        if (c.movedOff)
            HoldThingAt(scissors, {4, 1});
        Release();
        RunFor(2);
        EXPECT_EQ(bush.hasBeenCut, c.cut);
        EXPECT_EQ(Find("Bush/Looks/Wild").Get<Engine::SpriteRenderer>()->Enabled(), !c.cut);
        const int shapes = (Find("Bush/Cut/Round").Get<Engine::SpriteRenderer>()->Enabled() ? 1 : 0) +
                           (Find("Bush/Cut/Heart").Get<Engine::SpriteRenderer>()->Enabled() ? 1 : 0);
        EXPECT_EQ(shapes, c.cut ? 1 : 0);
        EXPECT_NEAR(Engine::DeltaAngle(scissors.scissorSprite->GetTransform().LocalEulerAngles().z, 0), 0, 1e-3f);
        Engine::DestroyImmediate(Find("Bush"));
        Engine::DestroyImmediate(Thing("Scissors"));
    }
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
