/*
 * Runs two separate reactions, the moo and the milking. Taps are gated by isPlaying, which a timed
 * call clears again. Each hold event from the udder socket moves the bucket into place and raises
 * its milk a little, and the first one also starts the looping sound and the jets routine. A full
 * bucket or the exit event ends in StopMilking, which undoes all of that, so a new hold can start
 * it afresh.
 */
#include "locations/farm/barn/cow.hpp"

#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float MooQuiet = 3;
constexpr float JetPause = 0.3f;
constexpr float UnderUdder = 0.2f;

// The bucket's splashes whose names hold the text.
void Splashes(const MWDraggableObject& bucket, const char* name, bool play) {
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p :
         bucket.Owner().GetAllInChildren<Extensions::MWEInstantiateParticleSystem>(true))
        if (p->Owner().Name().find(name) != std::string::npos) {
            if (play)
                p->Play();
            else
                p->Stop();
        }
}
} // namespace

bool FarmBucket::Is(const MWDraggableObject& draggable) {
    return draggable.Owner().Name().find("Bucket") != std::string::npos;
}

Ref<Engine::Transform> FarmBucket::Level(const MWDraggableObject& bucket) {
    const Engine::Transform& t = bucket.GetTransform();
    // The first test must come first, since the second reads the first child. A bucket built
    // otherwise gives null, which callers have to check.
    if (t.ChildCount() < 1 || t.Child(0)->ChildCount() < 3)
        return nullptr;
    return Ref<Engine::Transform>(t.Child(0)->Child(2));
}

// A moo or a milking saved under way is over by the time the room comes back.
void MWCFarmHouseCow::WhenStarted() {
    isPlaying = false;
    isPlayingMilking = false;
    udderSocket = GetInChildren<MWSocket>(true);
    cow->OnPointerDown.Add<&MWCFarmHouseCow::Cow_OnPointerDown>(this);
    if (udderSocket) {
        udderSocket->OnDraggableHoldOverMe.Add<&MWCFarmHouseCow::UdderSocket_OnDraggableHoldOverMe>(this);
        udderSocket->OnDraggableExitOverMe.Add<&MWCFarmHouseCow::UdderSocket_OnDraggableExitOverMe>(this);
    }
    milkingAC = BorrowSound(*this, milkingSound, {.keep = true, .at = this});
    if (milkingAC) {
        // The loop has no end of its own, so the sound goes on until StopAC is called.
        milkingAC->SetLoop(true);
        milkingAC->SetLockZToCamera(true);
    }
}

void MWCFarmHouseCow::Cow_OnPointerDown() {
    if (isPlaying)
        return;
    isPlaying = true;
    PlayOnce(*this, Engine::GameRandom().Range(0, 2) == 0 ? sound : sound2, {.at = this});
    quiet = After(*this, MooQuiet, &MWCFarmHouseCow::NotPlaying);
}

void MWCFarmHouseCow::Fill(Engine::Transform& level) {
    Vec3 s = level.LocalScale();
    s.y += Step;
    level.SetLocalScale(s);
}

void MWCFarmHouseCow::StopAC() {
    isPlayingMilking = false;
    if (milkingAC)
        milkingAC->Stop();
}

void MWCFarmHouseCow::UdderSocket_OnDraggableHoldOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    if (!FarmBucket::Is(*draggable))
        return;
    // The bucket is put just below the udder but keeps its own z, so its depth does not change.
    // This happens even for a bucket without a level, which is then not filled.
    Vec3 at = udderSocket->GetTransform().Position();
    at.y -= UnderUdder;
    at.z = draggable->GetTransform().Position().z;
    draggable->GetTransform().SetPosition(at);
    milk = FarmBucket::Level(*draggable);
    if (!milk)
        return;
    // The level grows by Step per hold event, not per second: an empty bucket at 0.01 needs about
    // a hundred events to reach 1. A level of exactly 1 still gets one more step, and the next
    // event takes the other branch.
    if (milk->LocalScale().y <= 1) {
        Fill(*milk);
        // Hold events keep coming, so this flag lets only the first of them start the sound and
        // the jets; without it both would begin again at each event.
        if (!isPlayingMilking) {
            isPlayingMilking = true;
            if (milkingAC)
                milkingAC->Play();
            jets.Restart(this, DelayParticles(draggable));
        }
    } else {
        StopMilking(*draggable);
    }
}

void MWCFarmHouseCow::UdderSocket_OnDraggableExitOverMe(Ref<MWBehaviour>, Ref<MWDraggableObject> draggable) {
    StopMilking(*draggable);
}

void MWCFarmHouseCow::StopMilking(MWDraggableObject& bucket) {
    StopAC();
    for (const Ref<Extensions::MWEInstantiateParticleSystem>& p : {part1, part2, part3})
        if (p)
            p->Stop();
    // Ends the routine while it waits between jets. A bucket taken away after 0.4 seconds would
    // otherwise still set off the third jet at 0.6.
    jets.Stop();
    // The name without a number is part of all three splash names, so one call stops them all.
    Splashes(bucket, "splashBucket", false);
}

Routine MWCFarmHouseCow::DelayParticles(Ref<MWDraggableObject> bucket) {
    const std::pair<Ref<Extensions::MWEInstantiateParticleSystem>, const char*> jets[] = {
        {part1, "splashBucket1"}, {part2, "splashBucket2"}, {part3, "splashBucket3"}};
    for (std::size_t i = 0; i < 3; ++i) {
        // The first jet starts at once, the second after 0.3 seconds and the third after 0.6.
        if (i > 0)
            co_await Seconds(JetPause);
        // The bucket may have gone during the pause, so it is tested again before its splashes are
        // looked up.
        if (!bucket)
            co_return;
        if (jets[i].first)
            jets[i].first->Play();
        Splashes(*bucket, jets[i].second, true);
    }
}

MW_COMPONENT(MWCFarmHouseCow, MWBehaviour, sound, sound2, milkingSound, part1, part2, part3, isPlaying,
             isPlayingMilking);

} // namespace Mirrowen::Locations
