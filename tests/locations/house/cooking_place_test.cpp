// The switched cooking place under real taps and frames, also saved lit and brought back, and the bedroom's
// tap-started sprite animation.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/objects/sharing_hooks.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/particles/particle_system.hpp"
#include "extensions/animation/sprite_flipbook.hpp"
#include "extensions/food/food.hpp"
#include "house_fixture.hpp"
#include "locations/house/bedroom/sprite_animation.hpp"
#include "locations/house/kitchen/oven.hpp"
#include "serialization/trees/object_trees.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

using Engine::Ref;

// The shipped assets as a save refers to them: each by a number handed out as it is first written.
class LiveAssets final : public TaggedSerialization::IAssetDatabase {
public:
    // The number is the asset's place in the list plus one: the first gets 1, the second 2, and
    // asking again for the first gives 1 again. No asset gets 0. The list grows inside a const
    // method, hence its mutable mark.
    std::int32_t GetUniqueIdForAsset(Engine::ObjectId id) const override {
        const auto at = std::find(ids.begin(), ids.end(), id);
        if (at == ids.end())
            ids.push_back(id);
        return static_cast<std::int32_t>(std::find(ids.begin(), ids.end(), id) - ids.begin()) + 1;
    }
    // Turns the number back into a place in the list, so 3 reads ids[2]. Zero, negative numbers
    // and those never handed out give null.
    Engine::Object* GetLocalAsset(std::int32_t runtimeId) const override {
        return runtimeId > 0 && runtimeId <= static_cast<std::int32_t>(ids.size())
                   ? Engine::Object::FindById(ids[static_cast<std::size_t>(runtimeId) - 1])
                   : nullptr;
    }
    // Does nothing, because the numbers here come only from the order in which assets are first
    // asked for.
    void SetInstanceId(std::int32_t, Engine::ObjectId) override {}

private:
    // The list is the only link between a number and its asset, so a save must be read with the
    // very instance that wrote it.
    mutable std::vector<Engine::ObjectId> ids;
};

// A hob that starts switched off, with a tray holding two foods on its Ring and a cake lying apart
// from it. One tap drives two things, the MWCHomeOven and the state machine that lights the Glow.
class CookingPlace : public HouseTest {
protected:
    CookingPlace() {
        Room(R"(
- name: Hob
  layer: 8
  BoxCollider2D: {size: [1, 1], isTrigger: true}
  MWClickableObject: {actAsBackground: false}
  MWCHomeOven: {socket: ./Ring, place: ./Ring, delay: 1}
  StateMachine:
    machineName: Hob
    startState: Off
    keepState: true
    states:
      - {name: Off, transitions: [{event: OnPointerDown, to: On}]}
      - {name: On, transitions: [{event: OnPointerDown, to: Off}]}
  ActivateAction: {state: On, target: ./Glow, active: true, undoOnExit: true}
  children:
    - {name: Steam, MWEInstantiateParticleSystem: {sprite: "emoji:✨", duration: 0.5, loop: false}}
    - {name: Glow, active: false}
    - name: Ring
      at: [0, 2]
      layer: 8
      BoxCollider2D: {size: [3, 1], isTrigger: true}
      MWSocket: {socketTag: {name: Kitchen\Burner}}
      children:
        - name: Tray
          use: toys/draggable
          with: {id: 1, picture: "emoji:🍳", size: [2, 0.4], tags: [{socketTag: {name: Kitchen\Burner}}]}
          children:
            - {use: food/food, with: {name: Bun}}
            - {use: food/food, at: [0.4, 0], with: {name: Roll}}
            - name: On the tray
              at: [-0.6, 0.3]
              layer: 8
              BoxCollider2D: {size: [0.8, 0.6], isTrigger: true}
              MWSocket: {socketTag: {name: Kitchen\Tray}}
- {name: Cake, use: food/food, at: [-4, -3.4], with: {name: Cake, size: [0.6, 0.6], middle: [0, 0.3]},
   MWDraggableObject: {socketTags: [{socketTag: {name: Kitchen\Tray}}]}}
)");
        hob = Find("Hob").Get<MWCHomeOven>();
    }
    // Counts the steam copies by three marks: a particle system below the Ring, on an object kept
    // out of saves, whose direct parent is a food. The Steam object itself hangs under the Hob and
    // is not counted.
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
    // Half a second is under the delay of 1, and the next 0.7 s bring the total to 1.2, just past
    // it.
    EXPECT_EQ(Copies(), 0) << "not before its delay";
    RunFor(0.7f);
    EXPECT_EQ(Copies(), 2);
    EXPECT_EQ(hob->RunningEffects(), 2);
    Tap({0, 0});
    // The oven lets go of its effects at once, while the copies stay until their 0.5 s duration
    // has run out. That is why the copies are only counted after another 0.8 s.
    EXPECT_EQ(hob->RunningEffects(), 0);
    RunFor(0.8f);
    EXPECT_EQ(Copies(), 0) << "faded out after their duration";
}

// A save in play takes the copies away and the lit place steams again at once; a game closed with it lit opens with
// the glow and the steam back before any tap, and with the tray's own socket heard again: a cake put on the tray
// steams too.
TEST_F(CookingPlace, ALitPlaceSavedAndBroughtBackSteamsAndGlowsAsBefore) {
    Tap({0, 0});
    RunFor(1.2f);
    ASSERT_EQ(Copies(), 2);
    // Saving has to be raised before the tree is written, so that the copies are gone by then, and
    // Saved after it, so that the steam can return.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Engine::SceneObject* roots[] = {&Find("Hob")};
    TaggedSerialization::ObjectTrees trees;
    LiveAssets assets;
    const std::vector<std::uint8_t> saved = trees.Write(roots, &assets);
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saved);
    Frames(2);
    EXPECT_EQ(Copies(), 2) << "steaming again after a save in play";

    // Removes the hob entirely, so whatever is found by that name later must come from the saved
    // bytes.
    Engine::DestroyImmediate(Find("Hob"));
    Frames(1);
    const auto restored = trees.Read(saved, nullptr, &assets);
    ASSERT_EQ(restored.size(), 1u);
    Frames(3);
    // The earlier reference belonged to the destroyed hob, so it is fetched anew from the restored
    // one.
    hob = Find("Hob").Get<MWCHomeOven>();
    EXPECT_TRUE(hob->isOn);
    EXPECT_TRUE(Find("Hob/Glow").ActiveSelf());
    EXPECT_EQ(Copies(), 2) << "the steam is back without a tap";
    EXPECT_EQ(hob->RunningEffects(), 2);
    // Waits out the oven's delay of 1 s once more. If the restored steam and a newly started one
    // both ran, four copies would be counted here.
    RunFor(1.f);
    EXPECT_EQ(Copies(), 2) << "once each";

    // Asks the restored tray for its place, because the socket lies three levels down and its
    // world position adds up from all its parents.
    const Engine::Vec3 onTray = Find("Hob/Ring/Tray/On the tray").GetTransform().Position();
    Carry({-4, -3.1}, {onTray.x, onTray.y});
    ASSERT_TRUE(Find("Hob/Ring/Tray/On the tray").Get<Core::MWSocket>()->Count() == 1);
    RunFor(1.2f);
    // Bun and Roll account for two copies, and the cake adds the third although it arrived while
    // the place was already lit.
    EXPECT_EQ(Copies(), 3) << "the cake put on the tray steams";

    Tap({0, 0});
    EXPECT_FALSE(hob->isOn);
    EXPECT_FALSE(Find("Hob/Glow").ActiveSelf());
    RunFor(0.8f);
    EXPECT_EQ(Copies(), 0);
}

TEST_F(CookingPlace, ASaveLeavesNoEffectCopyBehind) {
    Tap({0, 0});
    RunFor(1.2f);
    ASSERT_EQ(Copies(), 2);
    // Saved is not raised in this test, so nothing starts the steam again and the zero can be read
    // in peace.
    Core::MWSharingHooks::Raise(Engine::SaveMoment::Saving);
    Frames(1);
    EXPECT_EQ(Copies(), 0);
    EXPECT_EQ(hob->RunningEffects(), 0);
}

class SpriteAnimation : public HouseTest {};

TEST_F(SpriteAnimation, AOneShotPlaysToItsEndUntouchedAndALoopStopsAtTheNextTap) {
    // Each prop sets loop on both of its components to the same value. The two sit 4 apart, so a
    // tap on one can't reach the other's 1 by 1 box.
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
    // Three pictures at 0.2 s each make 0.6 s, so one second sees the bird to its end, while the
    // looping fan must still be turning.
    RunFor(1.f);
    EXPECT_FALSE(bird.IsPlaying()) << "the one-shot came to its end";
    EXPECT_TRUE(fan.IsPlaying());
    Tap({4, 0});
    EXPECT_FALSE(fan.IsPlaying());
}

} // namespace
} // namespace Mirrowen::Locations::Testing
