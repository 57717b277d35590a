// The switched cooking place under real taps and frames, and the bedroom's tap-started sprite animation.
#include <gtest/gtest.h>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/animation/mwe_tap_reactions.hpp"
#include "extensions/food/mwe_food_item.hpp"
#include "house_fixture.hpp"
#include "locations/house/bedroom_props.hpp"
#include "locations/house/cooking_place.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;

class CookingPlace : public HouseTest {
protected:
    CookingPlace() {
        Room(R"(
- name: Hob
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOven: {socket: ./Ring, place: ./Ring, delay: 1}
  children:
    - {name: Steam, MWEInstantiateParticleSystem: {sprite: "emoji:✨", duration: 0.5, loop: false}}
    - name: Ring
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [3, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Kitchen\Burner}}
      children:
        - name: Tray
          use: toys/draggable
          with: {id: 1, picture: "emoji:🍳", tags: [{socketTag: {name: Kitchen\Burner}}]}
          children:
            - {use: food/food, with: {name: Bun}}
            - {use: food/food, at: [0.4, 0], with: {name: Roll}}
)");
        hob = Find("Hob").Get<MWCHomeOven>();
    }
    int Copies() {
        int n = 0;
        for (auto& ps : Find("Hob/Ring").GetAllInChildren<Engine::ParticleSystem>(true))
            if (ps->Owner().IsDontSave() && ps->Owner().GetTransform().Parent() &&
                ps->Owner().GetTransform().Parent()->Owner().Get<Extensions::MWEFoodItem>())
                ++n;
        return n;
    }
    Ref<MWCHomeOven> hob;
};

TEST_F(CookingPlace, EveryFoodOnTheLitPlaceSteamsAndTheSteamGoesWhenSwitchedOff) {
    Tap({0, 0});
    ASSERT_TRUE(hob->isOn);
    RunFor(0.5f);
    EXPECT_EQ(Copies(), 0) << "not before its delay";
    RunFor(0.7f);
    EXPECT_EQ(Copies(), 2);
    EXPECT_EQ(hob->RunningEffects(), 2);
    Tap({0, 0});
    EXPECT_EQ(hob->RunningEffects(), 0);
    RunFor(0.8f);
    EXPECT_EQ(Copies(), 0) << "faded out after their duration";
}

TEST_F(CookingPlace, ASaveLeavesNoEffectCopyBehind) {
    Tap({0, 0});
    RunFor(1.2f);
    ASSERT_EQ(Copies(), 2);
    Core::MWSharingHooks::onBeforeSave.Raise();
    Frames(1);
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(hob->RunningEffects(), 0);
}

class SpriteAnimation : public HouseTest {};

TEST_F(SpriteAnimation, AOneShotPlaysToItsEndUntouchedAndALoopStopsAtTheNextTap) {
    Room(R"(
- name: Bird
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🐦"}
  MWESpriteAnimation: {spriteRenderer: ., sprites: ["emoji:🐦", "emoji:🕊️", "emoji:🐦"], frameSpeed: 0.2, loop: false}
  MWCHomeSpriteAnimation: {loop: false}
- name: Fan
  at: [4, 0]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  SpriteRenderer: {sprite: "emoji:🌀"}
  MWESpriteAnimation: {spriteRenderer: ., sprites: ["emoji:🌀", "emoji:💫"], frameSpeed: 0.2, loop: true}
  MWCHomeSpriteAnimation: {loop: true}
)");
    auto& bird = *Find("Bird").Get<Extensions::MWESpriteAnimation>();
    auto& fan = *Find("Fan").Get<Extensions::MWESpriteAnimation>();
    Tap({0, 0});
    EXPECT_TRUE(bird.IsPlaying());
    Tap({0, 0}); // a one-shot plays on
    EXPECT_TRUE(bird.IsPlaying());
    Tap({4, 0});
    EXPECT_TRUE(fan.IsPlaying());
    RunFor(1.f);
    EXPECT_FALSE(bird.IsPlaying()) << "the one-shot came to its end";
    EXPECT_TRUE(fan.IsPlaying());
    Tap({4, 0});
    EXPECT_FALSE(fan.IsPlaying());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
