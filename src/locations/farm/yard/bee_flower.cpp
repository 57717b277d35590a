/*
 * Runs a flower's round from blossom to fruit and back. StartPollenning leads after a short delay
 * to Spawn, the spawner's event leads to Ripen, which wilts the blossom and grows the fruit, and
 * taking the fruit from the socket leads through Picked to Regrow. Whether the blossom is shown,
 * hasBeenPollened and the list of growing fruits carry the state between these steps. Timers and
 * routines are not registered as fields, so WhenStarted brings a half-finished round to a definite
 * point.
 */
#include "locations/farm/yard/bee_flower.hpp"

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "locations/farm/touch_area.hpp"

namespace Mirrowen::Locations {

namespace {

void SetBoxCollider(Engine::Component& on, bool enabled) {
    if (Ref<Engine::BoxCollider2D> box = on.Owner().Get<Engine::BoxCollider2D>())
        box->SetEnabled(enabled);
}

void SetTouchable(MWDraggableObject& fruit, bool on) {
    if (Ref<Engine::Collider2D> touch = TouchArea(fruit))
        touch->SetEnabled(on);
}

Vec3 Uniform(float s, float z = 1) {
    return {s, s, z};
}

} // namespace

// What hangs below the socket, also before the socket has counted it in.
bool MWCFlowerForBees::HasFruit() const {
    return sock && sock->Owner().GetInChildren<MWDraggableObject>();
}

// Remains true through the pollen delay and the wilting, until Ripen hides the blossom;
// hasBeenPollened is what marks a flower already visited in that time.
bool MWCFlowerForBees::Blooming() const {
    return flower && flower->Enabled();
}

void MWCFlowerForBees::WhenStarted() {
    spawner = Get<Core::MWClickSpawner>();
    if (sock)
        sock->OnRemovedObject.Add<&MWCFlowerForBees::Picked>(this);
    if (spawner)
        spawner->OnDraggableSpawned.Add<&MWCFlowerForBees::Spawned>(this);
    // Fruits a save caught growing are ripe now; the list is done with them.
    if (!spawnedItems.empty()) {
        for (const Ref<MWDraggableObject>& fruit : spawnedItems)
            if (fruit) {
                SetTouchable(*fruit, true);
                fruit->GetTransform().SetLocalScale(Uniform(1, fruit->GetTransform().LocalScale().z));
            }
        spawnedItems.clear();
        // Puts the blossom where Ripen would have left it, hidden and at bud size. If none of the
        // listed fruits exists any more, the check below finds the flower bare and lets it regrow.
        if (flower) {
            flower->GetTransform().SetLocalScale(Uniform(Bud, flower->GetTransform().LocalScale().z));
            flower->SetEnabled(false);
        }
    }
    // A flower saved between its fruit being picked and its regrowth would stay bare: it grows again.
    if (flower && !flower->Enabled() && !HasFruit()) {
        hasBeenPollened = false;
        if (sock)
            SetBoxCollider(*sock, false);
        tempCor.Restart(this, Regrow());
    }
}

// The flag is set at once and not when the fruit appears, so a second bee that tests it during the
// half second of delay does not start another fruit. The caller makes that test; this method does
// not.
void MWCFlowerForBees::StartPollenning() {
    hasBeenPollened = true;
    if (partInst)
        partInst->Play();
    pollen = After(*this, PollenDelay, &MWCFlowerForBees::Spawn);
}

void MWCFlowerForBees::Spawn() {
    // The socket's collider was switched off when the last fruit was picked, so it is switched on
    // again before a new fruit is made.
    if (sock)
        SetBoxCollider(*sock, true);
    if (spawner)
        spawner->GenerateNewItem();
}

void MWCFlowerForBees::Spawned(Ref<MWDraggableObject> fruit) {
    fruit->GetTransform().SetLocalScale(Uniform(Bud, fruit->GetTransform().LocalScale().z));
    // The fruit stays listed until Ripen has finished it, so that a start after a save can tell
    // which fruits to complete.
    spawnedItems.push_back(fruit);
    Engine::StartRoutine(*this, Ripen(fruit));
}

Routine MWCFlowerForBees::Ripen(Ref<MWDraggableObject> fruit) {
    // A growing fruit is out of reach; one a save caught growing is finished by the next start.
    co_await Until([&] { return !fruit || !sock || fruit->CurrentSocketParent() == sock; });
    // The fruit can disappear during any wait, so it is tested again after each one before it is
    // touched.
    if (!fruit)
        co_return;
    SetTouchable(*fruit, false);
    if (flower) {
        Engine::Transform& blossom = flower->GetTransform();
        const Vec3 from = blossom.LocalScale();
        co_await Over(WiltTime, [&](float t) { blossom.SetLocalScale(Engine::Lerp(from, Uniform(Bud, from.z), t)); });
        flower->SetEnabled(false);
        // The size is set after hiding, so that Regrow later starts from the bud.
        blossom.SetLocalScale(Uniform(Bud, from.z));
    }
    if (fruit) {
        const Vec3 from = fruit->GetTransform().LocalScale();
        // Grows from bud size to full size: halfway, at t = 0.5, a fruit that began at 0.05 stands
        // at 0.525. Wilting and ripening follow one another, about 1.4 seconds together.
        co_await Over(RipenTime, [&](float t) {
            if (!fruit)
                return false;
            fruit->GetTransform().SetLocalScale(Engine::Lerp(from, Uniform(1, from.z), t));
            return true;
        });
    }
    if (fruit) {
        SetTouchable(*fruit, true);
        fruit->GetTransform().SetLocalScale(Uniform(1, fruit->GetTransform().LocalScale().z));
    }
    std::erase(spawnedItems, fruit);
}

void MWCFlowerForBees::Picked() {
    if (sock)
        SetBoxCollider(*sock, false);
    hasBeenPollened = false;
    regrowing = After(*this, RegrowDelay, [this] { tempCor.Restart(this, Regrow()); });
}

Routine MWCFlowerForBees::Regrow() {
    if (!flower)
        co_return;
    Engine::Transform& blossom = flower->GetTransform();
    // Shown before it grows, so the flower counts as blooming from the first moment of regrowth,
    // not from the end.
    flower->SetEnabled(true);
    const Vec3 from = blossom.LocalScale();
    co_await Over(RegrowTime, [&](float t) { blossom.SetLocalScale(Engine::Lerp(from, Uniform(1, from.z), t)); });
    const Vec3 angles = blossom.LocalEulerAngles();
    // The turn adds to the present angle, so it builds up: after ten regrowths the blossom stands
    // 40 degrees further round.
    const Vec3 turned{angles.x, angles.y, angles.z + TurnStep};
    co_await Over(TurnTime, [&](float t) { blossom.SetLocalEulerAngles(Engine::Lerp(angles, turned, t)); });
    hasBeenPollened = false;
}

MW_COMPONENT(MWCFlowerForBees, MWBehaviour, partInst, flower, sock, hasBeenPollened, spawnedItems);

} // namespace Mirrowen::Locations
