/*
 * Sends the hive's bees to one flower in bloom and brings them home, with a buzz while they are
 * out. A tap passes the cooldown and bloom checks and starts Dispatch, which chooses the flower
 * and starts a separate Fly routine for each bee. Those routines share beesNumberOut and the two
 * cooldown flags: the first to finish triggers the honey, the last stops the buzz and makes the
 * hive ready again.
 */
#include "locations/farm/yard/beehive.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/machine/state_machine.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "locations/farm/yard/bee_flower.hpp"

namespace Mirrowen::Locations {

void MWCBees::WhenStarted() {
    if (buzzSound) {
        Engine::Transform* parent = GetTransform().Parent();
        ac = BorrowSound(*this, buzzSound,
                         {.keep = true, .at = parent ? static_cast<const Engine::Component*>(parent) : this});
        if (ac) {
            ac->SetLoop(true);
            ac->SetLockZToCamera(true);
        }
    }
    // These are registered fields, but flights are not resumed after a start, so they are reset
    // here. A leftover isOnCooldown would block taps with no bee out to clear it.
    beesNumberOut = 0;
    isOnCooldown = getHoneyCooldown = false;
    if (beginPos)
        for (int i = 0; i < GetTransform().ChildCount(); ++i)
            GetTransform().Child(i)->SetPosition(beginPos->Position());
    ShowBees(false);
}

bool MWCBees::Buzzing() const {
    return ac && ac->IsPlaying();
}

void MWCBees::ShowBees(bool shown) {
    for (const Ref<Engine::SpriteRenderer>& r : Owner().GetAllInChildren<Engine::SpriteRenderer>(true))
        if (r)
            r->SetEnabled(shown);
}

bool MWCBees::AnyInBloom() const {
    for (const Ref<MWCFlowerForBees>& f : flowers)
        if (f && f->Blooming())
            return true;
    return false;
}

void MWCBees::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isOnCooldown)
        return;
    // With no flower in bloom no bee leaves, and the hive stays ready for the next tap.
    if (!AnyInBloom())
        return;
    // Set before Dispatch runs, so a second tap cannot start another outing while this one is
    // still choosing its flower.
    isOnCooldown = true;
    if (ac)
        ac->Play();
    ShowBees(true);
    dispatch.Restart(this, Dispatch());
}

// OnPointerDown has just found a flower in bloom, so the list is not empty here. One flower is
// drawn at random per frame until a blooming one turns up; with one of five in bloom that takes
// five draws on average. All bees of the outing go to that flower.
Routine MWCBees::Dispatch() {
    Engine::Random& random = Engine::GameRandom();
    Ref<MWCFlowerForBees> flower;
    while (true) {
        flower = flowers[static_cast<std::size_t>(random.Range(0, static_cast<int>(flowers.size())))];
        if (flower && flower->Blooming())
            break;
        co_await NextFrame();
    }
    // The bees are gathered first because the loop below waits between them, and the hive's
    // children could change meanwhile.
    std::vector<Ref<Engine::Transform>> bees;
    for (int i = 0; i < GetTransform().ChildCount(); ++i)
        bees.emplace_back(GetTransform().Child(i));
    for (const Ref<Engine::Transform>& bee : bees) {
        if (!bee)
            continue;
        // Counted before the flight starts, since Fly takes the bee off the count at its end. With
        // a flower and beginPos a flight lasts at least 0.8 + 4 × 0.7 + 1.3 = 4.9 seconds, so with
        // departures 0.3 seconds apart the count does not reach zero between two bees.
        ++beesNumberOut;
        Engine::StartRoutine(*this, Fly(bee, flower));
        co_await Seconds(BeeSpacing);
    }
}

// The bee's way is the spherical blend of where it starts and where it goes, seen from the world's origin: a curve.
Routine MWCBees::FlyTo(Ref<Engine::Transform> bee, Vec3 to, float seconds) {
    const Vec3 from = bee->Position();
    co_await Over(seconds, [&](float t) {
        if (!bee)
            return false;
        bee->SetPosition(Engine::Slerp(from, to, t));
        return true;
    });
}

Routine MWCBees::Fly(Ref<Engine::Transform> bee, Ref<MWCFlowerForBees> flower) {
    Engine::Random& random = Engine::GameRandom();
    if (flower)
        co_await FlyTo(bee, flower->GetTransform().Position(), random.Range(0.8f, 1.7f));
    for (int hop = 0; hop < Hops && flower && bee; ++hop) {
        const float seconds = random.Range(0.7f, 1.5f);
        const float dx = random.Range(-HopReach, HopReach);
        const float dy = random.Range(-HopReach, HopReach);
        // Hops count from 0, so this is the third one. StartPollenning sets the flag at once, and
        // bees reaching this hop later skip it.
        if (hop == PollinatingHop && !flower->hasBeenPollened)
            flower->StartPollenning();
        // Each hop is measured from the flower and not from the bee, so the bee stays within 0.3
        // of it on either axis and does not drift off.
        const Vec3 at = flower->GetTransform().Position();
        co_await FlyTo(bee, {at.x + dx, at.y + dy, bee->Position().z}, seconds);
    }
    if (bee && beginPos) {
        co_await FlyTo(bee, beginPos->Position(), HomeFlight);
        if (bee) {
            bee->SetPosition(beginPos->Position());
            if (Ref<Engine::SpriteRenderer> look = bee->Owner().Get<Engine::SpriteRenderer>())
                look->SetEnabled(false);
        }
    }
    // This part also runs for a bee that has vanished; otherwise the count would never reach zero
    // and the hive would stay on cooldown.
    if (!getHoneyCooldown) {
        getHoneyCooldown = true;
        if (honeyPlace)
            honeyPlace->SendEvent("OnTrigger");
    }
    // The comparison uses the value before the decrement: with three bees out, they see 3, 2 and
    // 1, and the last one ends the outing.
    if (beesNumberOut-- == 1) {
        isOnCooldown = getHoneyCooldown = false;
        if (ac)
            ac->Stop();
    }
}

MW_COMPONENT(MWCBees, MWInteractive, flowers, beginPos, buzzSound, honeyPlace, isOnCooldown, getHoneyCooldown,
             beesNumberOut);

} // namespace Mirrowen::Locations
