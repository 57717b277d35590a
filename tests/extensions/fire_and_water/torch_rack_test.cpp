// A spawner that hands out torches one at a time: the one fire moves onto the newest torch, which comes out
// touchable and with its holder emptied.
#include <gtest/gtest.h>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/physics/collider_2d.hpp"
#include "extensions/fire_and_water/fire.hpp"
#include "extensions/things_fixture.hpp"

namespace Mirrowen::Extensions::Testing {
namespace {

// Sets up a spawner with two pooled torches, one hook and a single flame, and takes the first
// torch off the hook so that the second comes out. The flame is then looked for under the newest
// torch. The second torch is spoiled beforehand, with its colliders off and a pebble in its
// holder, so the test can tell that coming out puts both right.
class TorchRack : public ThingsTest {
protected:
    TorchRack() {
        Room(R"(
- name: Rack
  at: [0, -1]
  MWConstantSpawner: {poolTransform: ./Pool, spawnTargets: [./Hook], TimeBetweenSpawnsStart: 0.1, TimeBetweenSpawnsEnd: 0.1}
  MWEConstantSpawnerFireExtesion: {constSpawner: ., needsFire: true, fire: {_target: ./Flame}}
  children:
    - {name: Hook, at: [0, 1]}
    - {name: Flame, use: fire_and_water/fire, MWIdentifier: {ID: 30990}}
    - name: Pool
      children:
        - {name: Torch1, use: fire_and_water/candle, with: {id: 30991}}
        - name: Torch2
          use: fire_and_water/candle
          with: {id: 30992}
          children:
            - name: Holder
              use: toys/socket
              with: {id: 30993, tag: Torch\Holder}
              children:
                - {name: Pebble, use: toys/draggable, with: {id: 30994, picture: art/fire_and_water/drop, tags: [{socketTag: {name: Torch\Holder}}]}}
)");
    }
    // Compares the parent itself and not its name, since both torches have a child called Sprites.
    static bool Carries(Engine::SceneObject& torch, Engine::SceneObject& flame) {
        return flame.GetTransform().Parent() == &Named(torch, "Sprites")->GetTransform() &&
               flame.GetTransform().LocalPosition().z == -9;
    }
};

TEST_F(TorchRack, TheFireGoesOntoEachNewTorchWhichComesOutReady) {
    Engine::SceneObject& flame = Thing("Flame");
    Engine::SceneObject& first = Thing("Torch1");
    Engine::SceneObject& second = Thing("Torch2");
    RunFor(0.5f);
    ASSERT_TRUE(first.ActiveInHierarchy());
    ASSERT_FALSE(second.ActiveInHierarchy());
    EXPECT_TRUE(Carries(first, flame));

    // The true takes in inactive objects as well, which is needed because this torch is still
    // waiting in the pool. Without this step the check at the end could pass on colliders that had
    // never been off.
    for (const auto& c : second.GetAllInChildren<Engine::BoxCollider2D>(true))
        c->SetEnabled(false);
    EXPECT_TRUE(Thing("Pebble").GetTransform().IsChildOf(&Named(second, "Holder")->GetTransform()));
    Bring(*first.Get<Core::MWDraggableObject>(), {4, -3});
    RunFor(0.5f);
    ASSERT_TRUE(second.ActiveInHierarchy()) << "the rack put the next torch out";
    EXPECT_TRUE(Carries(second, flame)) << "there is one fire: it sits on the newest torch";
    for (const auto& c : second.GetAllInChildren<Engine::BoxCollider2D>(true))
        EXPECT_TRUE(c->Enabled());
    EXPECT_EQ(Named(second, "Holder")->Get<Core::MWSocket>()->Count(), 0) << "its holder is emptied";
    // The pebble must have left the whole torch, not just moved from the holder to another of its
    // children.
    EXPECT_FALSE(Thing("Pebble").GetTransform().IsChildOf(&second.GetTransform()));
}

} // namespace
} // namespace Mirrowen::Extensions::Testing
