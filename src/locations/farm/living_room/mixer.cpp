/*
 * Plays a stand mixer's cycle as timed turns: MoveDown turns the head to 0 degrees and books
 * MoveUp through rise, and MoveUp turns it back to 90. When that last turn completes, Raised frees
 * the clickable's collider and the cup's body, both held since the cycle began. Apart from the
 * cycle, a cup arriving in the socket is watched until it is ready, and the whisk then moves from
 * the head to the cup's sprites. HasCup joins the two, deciding whether a cycle starts the motor
 * and turns the whisk.
 */
#include "locations/farm/living_room/mixer.hpp"

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/physics/mw_physics.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

namespace {
constexpr float OnSoundAfter = 0.9f, LoopAfter = 1.3f, GrowWait = 1;
} // namespace

void MWCFarmHouseMixer::WhenStarted() {
    socket = GetInChildren<MWSocket>(true);
    clickable = Get<MWClickableObject>();
    if (socket) {
        socket->OnReceivedObject.Add<&MWCFarmHouseMixer::HandleReceivedObject>(this);
        socket->OnRemovedObject.Add<&MWCFarmHouseMixer::HandleRemovedObject>(this);
    }
    if (clickable)
        clickable->OnPointerDown.Add<&MWCFarmHouseMixer::HandlePointerDown>(this);
    ac = BorrowSound(*this, loopSound, {.keep = true, .at = this});
    if (ac)
        ac->SetLockZToCamera(true);
    // No cup stands in an empty place, whatever the flag says.
    if (!HasCup())
        isCupInside = false;
}

bool MWCFarmHouseMixer::HasCup() const {
    // The flag is set by MoveMixer, so a cup that is still growing in the socket does not count
    // yet.
    return isCupInside && socket && socket->FirstChild();
}

void MWCFarmHouseMixer::HandlePointerDown() {
    if (isUp)
        MoveDown();
    else
        MoveUp();
}

void MWCFarmHouseMixer::StartMixer() {
    if (isUp)
        MoveDown();
}

void MWCFarmHouseMixer::HoldCup() {
    if (!HasCup())
        return;
    if (const Ref<Core::MWPhysics> physics = socket->FirstChild()->Physics())
        if (const Ref<Engine::Rigidbody2D> body = physics->Get<Engine::Rigidbody2D>())
            cupStill = Hold(*body);
}

void MWCFarmHouseMixer::Turn(Engine::Transform& t, float z, Engine::Ease ease, bool raise) {
    // A turn still running on the same object is stopped first, or two tweens would drive one
    // angle.
    Engine::Tween::Stop(t.Owner());
    Engine::Tween tween = Engine::Tween::Turn(t.Owner(), {0, 0, z}, TurnTime).Local().Ease(ease);
    // Only the head's upward turn asks for this; the whisk's turn and the way down must not free
    // the mixer.
    if (raise)
        tween.OnComplete([this] { Raised(); });
}

void MWCFarmHouseMixer::MoveDown() {
    const bool cup = HasCup();
    HoldCup();
    if (clickable)
        if (const Ref<Engine::BoxCollider2D> box = clickable->Get<Engine::BoxCollider2D>())
            lock = Hold(*box);
    if (cup) {
        // The head needs one second to come down, so onSound at 0.9 s and loopSound at 1.3 s fall
        // around its arrival; it starts back up at 3.3 s.
        PlayOnce(*this, onSound, {.delay = OnSoundAfter, .at = this});
        if (ac)
            ac->Play(LoopAfter);
        if (mixerhand)
            Turn(*mixerhand, Down, Engine::Ease::InBack, false);
        rise = After(*this, RiseWithCup, &MWCFarmHouseMixer::MoveUp);
    } else {
        // At 1.1 s the one-second turn down has just ended, so MoveUp does not cut it short.
        rise = After(*this, RiseWithoutCup, &MWCFarmHouseMixer::MoveUp);
    }
    isUp = false;
    if (top)
        Turn(*top, Down, Engine::Ease::InBack, false);
}

void MWCFarmHouseMixer::MoveUp() {
    const bool cup = HasCup();
    HoldCup();
    if (clickable)
        if (const Ref<Engine::BoxCollider2D> box = clickable->Get<Engine::BoxCollider2D>())
            lock = Hold(*box);
    PlayOnce(*this, offSound, {.at = this});
    if (cup && mixerhand)
        Turn(*mixerhand, Up, Engine::Ease::OutBack, false);
    // The flag changes as the head sets off, not when it arrives; until then the held collider
    // keeps taps away.
    isUp = true;
    if (top)
        Turn(*top, Up, Engine::Ease::OutBack, true);
    else
        Raised();
}

void MWCFarmHouseMixer::Raised() {
    cupStill.Release();
    lock.Release();
}

// A save meanwhile finds the cycle over: the head up, the whisk where it belongs and the mixer free.
void MWCFarmHouseMixer::WhenSaving() {
    // A mixer without a clickable or box collider takes no lock, so a pending rise is also a sign
    // of a running cycle.
    if (!lock.Holding() && !rise.Pending())
        return;
    // The booked MoveUp goes first, or it could start a fresh turn after the angles below are set.
    rise.Cancel();
    if (ac)
        ac->Stop();
    isUp = true;
    if (top) {
        Engine::Tween::Stop(top->Owner());
        top->SetLocalEulerAngles({0, 0, Up});
    }
    if (mixerhand) {
        Engine::Tween::Stop(mixerhand->Owner());
        if (HasCup())
            mixerhand->SetLocalEulerAngles({0, 0, Up});
    }
    Raised();
}

void MWCFarmHouseMixer::HandleReceivedObject(Ref<MWDraggableObject> cup) {
    check.Restart(this, Check(cup));
}

Routine MWCFarmHouseMixer::Check(Ref<MWDraggableObject> cup) {
    co_await Engine::EndOfFrame();
    if (!cup)
        co_return;
    const Ref<MWSprites> sprites = cup->Sprites();
    // Sprites that are already active mean a finished cup, which takes the whisk at once;
    // otherwise the cup is given time to grow.
    if (sprites && sprites->IsActiveAndEnabled()) {
        MoveMixer(cup);
        co_return;
    }
    co_await WaitForItemToSpawn(cup);
}

Routine MWCFarmHouseMixer::WaitForItemToSpawn(Ref<MWDraggableObject> cup) {
    co_await Seconds(GrowWait);
    // The wait ends at a scale of exactly 1 by 1, but also when the cup or its sprites are gone,
    // so the cup is tested again afterwards.
    co_await Until([cup] {
        const Ref<MWSprites> s = cup ? cup->Sprites() : nullptr;
        if (!s)
            return true;
        const Vec3 scale = s->GetTransform().LocalScale();
        return scale.x == 1 && scale.y == 1;
    });
    if (cup)
        MoveMixer(cup);
}

void MWCFarmHouseMixer::MoveMixer(Ref<MWDraggableObject> cup) {
    isCupInside = true;
    if (!mixerhand)
        return;
    if (const Ref<MWSprites> sprites = cup->Sprites()) {
        mixerhand->SetParent(&sprites->GetTransform(), false);
        mixerhand->SetLocalPosition({mixerHandInCup.x, mixerHandInCup.y, 0});
    }
}

void MWCFarmHouseMixer::HandleRemovedObject() {
    // Without this, a cup taken out while it was still growing would later be marked as inside.
    check.Stop();
    isCupInside = false;
    cupStill.Release();
    if (mixerhand && top) {
        mixerhand->SetParent(top.Get(), false);
        mixerhand->SetLocalPosition({mixerHandOnMixer.x, mixerHandOnMixer.y, 0});
    }
}

MW_COMPONENT(MWCFarmHouseMixer, Extensions::MWEStandMixer, top, mixerhand, mixerHandInCup, mixerHandOnMixer, offSound,
             onSound, loopSound, isUp, isCupInside);

} // namespace Mirrowen::Locations
