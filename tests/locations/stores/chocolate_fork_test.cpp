// The big fork: held over a strawberry it skewers it; held in the fountain for a whole second it dips it once, and a
// moment less dips nothing. The fruit bowl gives each strawberry back its plain look.
#include <gtest/gtest.h>

#include "core/sockets/mw_hovering.hpp"
#include "core/spawning/mw_constant_spawner.hpp"
#include "extensions/food/food.hpp"
#include "locations/stores/candy_store/chocolate_fork.hpp"
#include "locations/stores/stores_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Tests the fork by raising its hover and socket events directly, so no drag has to be simulated
// and the time spent in the fountain is exact. A dip shows in the strawberry's list of sprites,
// which becomes equal to the fork's chocolateBlob, and in a sound playing on the fork or below it.
// Skewer has to come before IntoFountain, because a fork with empty tines leaves the strawberry as
// it was.
constexpr const char* Fork = R"(
- name: Fork
  use: toys/draggable
  at: [-3, -3.4]
  with: {id: 71381, picture: "emoji:🔱", size: [0.8, 1.4], tags: [{socketTag: {name: Food\ChocolateFountain}}]}
  MWDraggableObject: {hoverTags: [{hoverTag: {name: change\change234}}]}
  MWCStoresForkForChocolateFruit: {chocolateBlob: [art/stores/candy_store_2/chocolate_strawberry, art/stores/candy_store_2/chocolate_strawberry_bitten], dipping: sounds/bubbling}
  children:
    - {name: Tines, use: toys/socket, at: [0, 0.5], with: {id: 71382, tag: Food\ForkTines, size: [0.6, 0.5]}}
- {name: Fountain, use: toys/socket, at: [3, 1], with: {id: 71383, tag: Food\ChocolateFountain, size: [1.6, 1.4]}}
- name: Strawberry
  use: food/food
  at: [0, -3.4]
  with: {name: Strawberry, picture: art/stores/candy_store_2/strawberry, bites: [art/stores/candy_store_2/strawberry, art/stores/candy_store_2/strawberry_bitten]}
  MWIdentifier: {ID: 71384}
  MWDraggableObject: {socketTags: [{socketTag: {name: Food\ForkTines}}]}
  children:
    - {name: Skewer spot, at: [0, 0.4], layer: 8, BoxCollider2D: {size: [0.6, 0.6], isTrigger: true}, MWHovering: {hoverTag: {name: change\change234}}}
)";

class ChocolateForkTest : public StoresTest {
protected:
    void SetUp() override {
        Room(Fork);
        Frames(2);
    }
    MWDraggableObject& TheFork() { return Thing("Fork"); }
    MWCStoresForkForChocolateFruit& Dipper() { return Component<MWCStoresForkForChocolateFruit>("Fork"); }
    // Returns the food's own list by reference, so each call sees the sprites as they are at that
    // moment.
    std::vector<Ref<Engine::Sprite>>& Look() { return Component<Extensions::MWEFoodItem>("Strawberry").foodSprites; }
    void Skewer() {
        // The event names the spot above the strawberry, not the strawberry itself. The wait that
        // follows gives the fruit time to reach the tines.
        TheFork().OnOverHoverEnter.Raise(Ref<MWBehaviour>(&TheFork()),
                                         Ref<MWHovering>(&Component<MWHovering>("Skewer spot")));
        RunFor(0.6f);
    }
    void IntoFountain(float seconds) {
        auto& fountain = Component<MWSocket>("Fountain");
        TheFork().OnOverSocketEnter.Raise(Ref<MWBehaviour>(&TheFork()), Ref<MWSocket>(&fountain));
        RunFor(seconds);
        // Leaving is part of the helper, so two calls make two separate visits and not one long
        // one.
        TheFork().OnOverSocketExit.Raise(Ref<MWBehaviour>(&TheFork()), Ref<MWSocket>(&fountain));
    }
};

TEST_F(ChocolateForkTest, ASkeweredStrawberryHeldInTheFountainForASecondIsDippedOnce) {
    Skewer();
    // Stops the test here if nothing was skewered, since the check after the short visit would
    // then pass for the wrong reason.
    ASSERT_EQ(Dipper().Tines()->FirstChild().Get(), &Thing("Strawberry"));
    IntoFountain(0.8f);
    EXPECT_NE(Look(), Dipper().chocolateBlob) << "taken out before the second was over";
    IntoFountain(1.1f);
    EXPECT_EQ(Look(), Dipper().chocolateBlob);
    // The count is taken about 0.1 s after the dip, while its sound should still be playing. Two
    // sources playing at once would mean two dips.
    int dips = 0;
    for (const Ref<Engine::AudioSource>& s : Named("Fork").GetAllInChildren<Engine::AudioSource>(true))
        dips += s->IsPlaying() ? 1 : 0;
    EXPECT_EQ(dips, 1);
    // A dipped strawberry is not dipped again.
    RunFor(2.f);
    // The two seconds before this visit let the first sound end, so a source playing afterwards
    // would belong to a second dip.
    IntoFountain(1.1f);
    for (const Ref<Engine::AudioSource>& s : Named("Fork").GetAllInChildren<Engine::AudioSource>(true))
        EXPECT_FALSE(s->IsPlaying());
}

TEST_F(ChocolateForkTest, AnEmptyForkDipsNothing) {
    IntoFountain(1.1f);
    // The plain and the chocolate list both have two sprites, so the size only shows that the list
    // is intact; the comparison below tells them apart.
    EXPECT_EQ(Look().size(), 2u);
    EXPECT_NE(Look(), Dipper().chocolateBlob);
}

} // namespace
} // namespace Mirrowen::Locations::Testing
