// The stove under real frames: what is put on it switches it on, what is taken off switches it off, food in its
// pan is cooked after the delay, a teapot steams, also on a stove saved lit; and a machine's lamp that answers
// right or wrong for a moment.
#include <gtest/gtest.h>

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/food/food.hpp"
#include "house_fixture.hpp"
#include "locations/house/kitchen/machine_lamp.hpp"
#include "locations/house/kitchen/stove.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;

class Stove : public HouseTest {
protected:
    Stove() {
        Room(R"(
- name: Stove
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeStove: {cookDelay: 1, rStoveSocket: ./Top, onState: ./Flame}
  children:
    - {name: Flame, active: false}
    - {name: Top, at: [0, 2], layer: 8, BoxCollider2D: {size: [4, 1], isTrigger: true},
       MWSocket: {socketTag: {name: Kitchen\Burner}, maxAcceptedItems: 2, objectsSplits: 2}}
- name: Pan
  use: toys/draggable
  at: [-4, -3]
  with: {id: 1, picture: "emoji:🍳", tags: [{socketTag: {name: Kitchen\Burner}}]}
  MWCHomeStovePan: {socket: ./Inside}
  children:
    - {name: Inside, layer: 8, BoxCollider2D: {size: [1, 1], isTrigger: true}, MWSocket: {socketTag: {name: Cooking\Pan}}}
- name: My teapot
  use: toys/draggable
  at: [4, -3]
  with: {id: 2, picture: "emoji:🫖", tags: [{socketTag: {name: Kitchen\Burner}}]}
  children: [{name: Steam, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]
- {use: food/food, at: [-6, -3.4], with: {name: Egg, cook: CookWithSprite}, MWDraggableObject: {socketTags: [{socketTag: {name: Cooking\Pan}}]}}
- name: Lamp
  at: [6, 3]
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeMachineLight: {spriteRenderer: ./Look, checkSocket: /Stove/Top, lightLifetime: 1,
                        buttons: {right: "emoji:🟢", wrong: "emoji:🔴"}}
  children: [{name: Look, SpriteRenderer: {}}]
)");
        stove = Find("Stove").Get<MWCHomeStove>();
        top = Find("Stove/Top").Get<Core::MWSocket>();
        pan = Find("Pan").Get<Core::MWDraggableObject>();
        teapot = Find("My teapot").Get<Core::MWDraggableObject>();
        egg = Find("Egg").Get<Extensions::MWEFoodItem>();
    }
    Ref<MWCHomeStove> stove;
    Ref<Core::MWSocket> top;
    Ref<Core::MWDraggableObject> pan, teapot;
    Ref<Extensions::MWEFoodItem> egg;
};

TEST_F(Stove, TakingAnythingOffSwitchesItOffThoughOthersRemain) {
    top->Receive(*pan, false, true);
    Frames(1);
    EXPECT_TRUE(stove->isOn);
    top->Receive(*teapot, false, true);
    Frames(1);
    EXPECT_TRUE(teapot->GetInChildren<Engine::ParticleSystem>()->IsPlaying()) << "a teapot on the lit stove steams";
    top->Remove(*teapot);
    Frames(1);
    EXPECT_FALSE(stove->isOn);
    EXPECT_FALSE(Find("Stove/Flame").ActiveSelf());
    EXPECT_FALSE(teapot->GetInChildren<Engine::ParticleSystem>()->IsEmitting());
    Tap({0, 0});
    EXPECT_TRUE(stove->isOn) << "a tap lights it again";
}

TEST_F(Stove, FoodDroppedIntoThePanCooksAfterTheDelayEvenWithTheStoveOff) {
    top->Receive(*pan, false, true);
    Frames(1);
    Tap({0, 0}); // off
    ASSERT_FALSE(stove->isOn);
    pan->Get<MWCHomeStovePan>()->socket->Receive(*egg->DraggableObject(), false, true);
    RunFor(0.5f);
    EXPECT_FALSE(egg->isCooked);
    RunFor(1.f);
    EXPECT_TRUE(egg->isCooked);
}

TEST_F(Stove, TheLampAnswersWrongForAnEmptyMachineAndIgnoresTapsWhileLit) {
    auto look = Find("Lamp/Look").Get<Engine::SpriteRenderer>();
    Tap({6, 3});
    ASSERT_TRUE(look->GetSprite());
    EXPECT_EQ(look->GetSprite()->Name(), Find("Lamp").Get<MWCHomeMachineLight>()->buttons.wrong->Name());
    top->Receive(*pan, false, true);
    Frames(1);
    Tap({6, 3}); // still lit: no effect
    EXPECT_EQ(look->GetSprite()->Name(), Find("Lamp").Get<MWCHomeMachineLight>()->buttons.wrong->Name());
    RunFor(1.1f);
    EXPECT_FALSE(look->GetSprite());
    Tap({6, 3});
    EXPECT_EQ(look->GetSprite()->Name(), Find("Lamp").Get<MWCHomeMachineLight>()->buttons.right->Name());
}

// A room saved with the teapot on the lit stove: it opens with the fire on, the teapot steaming and whistling, and
// taking the teapot off puts it all out.
class RestoredStove : public HouseTest {};

TEST_F(RestoredStove, ComesBackLitWithItsTeapotSteamingAndWhistling) {
    // As in the kitchen, the burners come before the knobs: they take in the teapot before the stove listens.
    Room(R"(
- name: Stove
  children:
    - {name: Flame}
    - name: Top
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [4, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Kitchen\Burner}}
      children:
        - name: My teapot
          use: toys/draggable
          with: {id: 2, picture: "emoji:🫖", tags: [{socketTag: {name: Kitchen\Burner}}]}
          children: [{name: Steam, MWEInstantiateParticleSystem: {sprite: "emoji:💨"}}]
    - name: Knobs
      MWCHomeStove: {cookDelay: 1, rStoveSocket: ../Top, onState: ../Flame, isOn: true,
                     teapotWhistleSound: sounds/teapot_whistle}
)");
    auto& stove = *Find("Stove/Knobs").Get<MWCHomeStove>();
    // The whistle's controller is the stove's own, kept beside it.
    const auto whistling = [&] {
        for (const Ref<Core::MWAudioController>& a : stove.Owner().GetAllInChildren<Core::MWAudioController>(true))
            if (a->IsPlaying())
                return true;
        return false;
    };
    RunFor(0.5f);
    auto& teapot = Thing("My teapot");
    EXPECT_TRUE(stove.isOn);
    EXPECT_TRUE(Find("Stove/Flame").ActiveSelf());
    EXPECT_TRUE(teapot.GetInChildren<Engine::ParticleSystem>()->IsEmitting()) << "steaming without a touch";
    EXPECT_TRUE(whistling());
    Find("Stove/Top").Get<Core::MWSocket>()->Remove(teapot);
    Frames(1);
    EXPECT_FALSE(stove.isOn);
    EXPECT_FALSE(Find("Stove/Flame").ActiveSelf());
    EXPECT_FALSE(teapot.GetInChildren<Engine::ParticleSystem>()->IsEmitting());
    EXPECT_FALSE(whistling());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
