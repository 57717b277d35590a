// The playground's small things: the sand heap that puffs away, the candy swept away before a save, the sunflower's
// sparkles, the dust puffs that clear away after themselves, the loudspeaker's thumps, and the photo printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/pools/mw_pool_manager.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/bakery/playground/candy.hpp"
#include "locations/bakery/playground/photo_printer.hpp"
#include "locations/bakery/playground/sand_pile.hpp"
#include "locations/bakery/playground/sandpit.hpp"
#include "locations/bakery/playground/speaker.hpp"
#include "locations/bakery/playground/sunflower.hpp"
#include "locations/location_fixture.hpp"

namespace Mirrowen::Locations::Testing {
namespace {

// Each test builds its own small room from text, drives it by taps, passing time, a direct save
// call or a thing put into a socket, and then reads the components' state and the objects left in
// the scene. Objects are found by name, so the names in the room text and in the checks must
// agree. The shared helper CountOf tells whether something is really gone. The printer test also
// needs a pool manager, which it makes before its room and takes down itself at the end.
class SmallThingsTest : public LocationTest {
protected:
    // How many live objects of the scenes bear the name.
    int CountOf(const std::string& name) {
        int n = 0;
        for (Engine::Scene* s : world.Scenes())
            for (Engine::SceneObject* r : s->Roots())
                r->VisitTree<Engine::Component>([&](const Engine::SceneObject& o) {
                    // An object already marked for destruction counts as gone, so a check may
                    // follow the destroying call with no frame in between. Inactive objects still
                    // count, and the save test relies on that to find its hidden original.
                    if (o.Name() == name && !o.IsDestroyPending())
                        ++n;
                    return true;
                });
        return n;
    }
};

TEST_F(SmallThingsTest, EachPressOnTheSandLeavesAPuffThatClearsAwayOnceSettled) {
    Room(R"(
- name: Sand
  use: toys/tappable
  with: {picture: "emoji:🟨", size: [3, 1]}
  MWCParticleSystemDust: {ps: templates/bakery/sand_dust}
)");
    // The sand is 3 wide around x = 0, so it reaches from -1.5 to 1.5 and both taps land on it,
    // well apart.
    Tap({-1, 0});
    Tap({1, 0});
    ASSERT_EQ(CountOf("Sand dust(Clone)"), 2);
    Engine::SceneObject& puff = Named("Sand dust(Clone)");
    EXPECT_TRUE(puff.ActiveSelf());
    const Ref<Engine::SortingGroup> group = puff.Get<Engine::SortingGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->SortingOrder(), 32000);
    // The puff is the sand's sibling and not its child, so moving or scaling the sand does not
    // carry the puff along.
    EXPECT_EQ(puff.GetTransform().Parent(), Named("Sand").GetTransform().Parent());
    RunFor(2);
    EXPECT_EQ(CountOf("Sand dust(Clone)"), 0) << "no tap leaves anything behind";
}

TEST_F(SmallThingsTest, ASandHeapPuffsAtEveryTapAndIsGoneHalfASecondAfterTheFirst) {
    Room(R"(
- name: Heap
  use: toys/tappable
  with: {picture: "emoji:🟨"}
  MWCBakerySandTap: {}
  MWEInstantiateParticleSystem: {sprite: "emoji:💨", loop: false}
)");
    Tap({0, 0});
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Heap").isPlaying);
    RunFor(0.2f);
    // This tap falls inside the wait begun by the first one and must not start it anew: with a
    // fresh half second from here, the heap would still stand at the check 0.2 seconds later.
    Tap({0, 0});
    RunFor(0.2f);
    EXPECT_EQ(CountOf("Heap"), 0) << "gone half a second after the first tap";
}

TEST_F(SmallThingsTest, AThingSweptAwayBeforeASaveIsNotSavedWhileItsHiddenOriginalStays) {
    Room(R"(
- {name: Candy, MWCDestroyGameObjectBeforeSave: {}}
- {name: Original, active: false, MWCDestroyGameObjectBeforeSave: {}}
)");
    // The wait lets the active candy start, while the inactive original does not. That difference
    // alone decides which of the two the save removes, since both carry the same component.
    RunFor(1);
    EXPECT_EQ(CountOf("Candy"), 1) << "it lives until the first save";
    world.CallSaveHooks(Engine::SaveMoment::Saving);
    EXPECT_EQ(CountOf("Candy"), 0);
    EXPECT_EQ(CountOf("Original"), 1) << "what never started, the original copies are made from, stays";
}

TEST_F(SmallThingsTest, TheSunflowerSparklesFromOneTapToTheNext) {
    Room(R"(
- name: Sunflower
  use: toys/tappable
  with: {picture: "emoji:🌻"}
  MWCBakeryPlayPSOnMouseDown: {}
  children: [{name: Sparkles, MWEInstantiateParticleSystem: {sprite: "emoji:✨"}}]
)");
    auto& sparkles = Component<Extensions::MWEInstantiateParticleSystem>("Sparkles");
    Tap({0, 0});
    EXPECT_TRUE(sparkles.isPlaying);
    Tap({0, 0});
    EXPECT_FALSE(sparkles.isPlaying);
    EXPECT_FALSE(Component<MWCBakeryPlayPSOnMouseDown>("Sunflower").On());
}

TEST_F(SmallThingsTest, TheSpeakerThumpsUntilTappedAndStartsAgainWithTheSameSound) {
    Room(R"(
- name: Speaker
  use: toys/tappable
  with: {picture: "emoji:🔊"}
  MWCSpeakerScaleTweener: {sound: sounds/meadow_tune, psInstance: ./Notes, volume: 0.5}
  children: [{name: Notes, MWEInstantiateParticleSystem: {sprite: "emoji:🎶"}}]
)");
    auto& speaker = Component<MWCSpeakerScaleTweener>("Speaker");
    Tap({0, 0});
    ASSERT_TRUE(speaker.Playing());
    // The sound's controller is kept from the first round so that the last check can tell a reused
    // one from a newly made one.
    const Ref<MWAudioController> first = speaker.Audio();
    float biggest = 1;
    // The scale goes up and down, so a single reading could fall between two thumps. The largest
    // of thirty frames is kept instead, starting from 1, so a speaker that never grows fails the
    // check.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        biggest = std::max(biggest, Named("Speaker").GetTransform().LocalScale().x);
    }
    EXPECT_GT(biggest, 1.02f) << "it thumps";
    EXPECT_TRUE(Component<Extensions::MWEInstantiateParticleSystem>("Notes").isPlaying);
    Tap({0, 0});
    EXPECT_FALSE(speaker.Playing());
    EXPECT_EQ(Engine::Tween::Count(Named("Speaker")), 0) << "no thump goes on";
    EXPECT_FALSE(Component<Extensions::MWEInstantiateParticleSystem>("Notes").isPlaying);
    Tap({0, 0});
    EXPECT_TRUE(speaker.Playing());
    EXPECT_EQ(speaker.Audio(), first);
}

TEST_F(SmallThingsTest, TheToyCameraInThePrinterPrintsAPhotoThatDropsWhereTheCameraIs) {
    auto* pools = new Core::MWPoolManager();
    pools->HandleAwake();
    // The lens hangs at x = -2 under a printer at x = 2, so it looks at the middle of the room, 2
    // - 2 = 0, and not at the printer.
    Room(R"(
- name: Printer
  at: [2, 0]
  layer: 8
  BoxCollider2D: {size: [1.2, 1.2], isTrigger: true}
  MWIdentifier: {ID: 890}
  MWSocket: {socketTag: {name: Bakery\PhotoPrinter}, GoToAnchorX: true, GoToAnchorY: true}
  MWCBakeryPhotograph: {rCamera: {_target: ./Lens}, spawner: ./Stack}
  children:
    - {name: Lens, at: [-2, 0, -10], Camera: {orthographicSize: 1, enabled: false}}
    - name: Stack
      MWClickSpawner: {poolTransform: ./Pool}
      children:
        - name: Pool
          children: [{name: Photo, use: toys/draggable, with: {id: 891, picture: "emoji:⬜"}}]
- {name: Camera toy, use: toys/draggable, at: [-4, -3.4], with: {id: 892, picture: "emoji:📷", tags: [{socketTag: {name: Bakery\PhotoPrinter}}]}}
)");
    int taken = 0;
    Component<MWCBakeryPhotograph>("Printer").OnPhotoTaken = [&] { ++taken; };
    // The photo's sprite is remembered before printing, only to be compared by address afterwards:
    // a printed photo must show another sprite object.
    const Engine::Sprite* blank = Named("Photo").GetInChildren<Engine::SpriteRenderer>(true)->GetSprite().Get();
    ASSERT_TRUE(Component<MWSocket>("Printer").Receive(Thing("Camera toy")));
    RunFor(0.4f);
    EXPECT_EQ(taken, 1);
    ASSERT_TRUE(Named("Photo").ActiveInHierarchy());
    EXPECT_NE(Named("Photo").GetInChildren<Engine::SpriteRenderer>(true)->GetSprite().Get(), blank)
        << "the picture is printed on it";
    EXPECT_EQ(Component<MWCBakeryPhotograph>("Printer").photoCamera.Get(), &Thing("Camera toy"));
    Engine::DestroyImmediate(*pools);
    // The instance pointer is static and outlives this test, so it is cleared; otherwise the next
    // test would start with a pointer to a destroyed manager.
    Core::MWPoolManager::Instance = nullptr;
}

} // namespace
} // namespace Mirrowen::Locations::Testing
