/*
 * Runs the swing and the light show as separate routines. A hammer entering the hit point makes
 * HandleDragEnter start Swing, which locks it, turns its sprites through the strike, calls Play
 * and hands over to GoBack. `hammer` stays set until GoBack ends, so the same hammer cannot start
 * a second swing before that. LightShow goes on by itself and keeps the hit point's collider off
 * until it is done.
 */
#include "locations/hotel/kids_area/strength_tester.hpp"

#include <algorithm>

#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/world_text.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"
#include "extensions/sockets/labels.hpp"

namespace Mirrowen::Locations {

namespace {

Ref<Engine::ParticleSystem> SystemOf(const Ref<Extensions::MWEInstantiateParticleSystem>& part) {
    return part ? part->ParticleSystem() : nullptr;
}

void SetSpritesAngle(MWDraggableObject& h, float angle) {
    if (Ref<MWSprites> s = h.Sprites())
        s->SetLocalRotation(angle);
}

} // namespace

void MWCHammerGame::WhenStarted() {
    starParticle = SystemOf(starPart);
    smoke = SystemOf(smokePart);
    smoke1 = SystemOf(smoke1Part);
    smoke2 = SystemOf(smoke2Part);
    if (score)
        score->text = "000";
    if (hitPoint) {
        hitPoint->OnDraggableDragOverMe.Add<&MWCHammerGame::HandleDragEnter>(this);
        hitPoint->SetCollider(true);
    }
    SetRows(static_cast<int>(rows.size()), false);
}

void MWCHammerGame::WhenDestroyed() {
    // The routines end with the tester (they are its own); the hammer it held goes back to the finger.
    if (score)
        score->text = "000";
    if (hammer)
        Release(*hammer);
    hammer = nullptr;
}

void MWCHammerGame::WhenSaving() {
    // Free takes only a locked hammer, so one that GoBack has already let go is left as it is.
    aside.Free(hammer, hammer ? hammer->draggableRotation : 0);
}

bool MWCHammerGame::IsHammer(const MWDraggableObject& draggable) const {
    Ref<Extensions::MWEDataHolder> data = draggable.Get<Extensions::MWEDataHolder>();
    // The whole `ints` value must be in ids. A thing without a data holder is no hammer, and with
    // empty ids nothing is.
    return data && std::find(ids.begin(), ids.end(), data->ints) != ids.end();
}

std::string MWCHammerGame::Tag(const MWDraggableObject& h) const {
    Ref<Core::MWIdentifier> id = Core::MWUtilities::GetIdentifier(h);
    // Swing and GoBack of one hammer share this tag, so StopRoutine in HandleDragEnter ends
    // whichever of them is running.
    return "hammergame" + std::to_string(id ? id->ID : 0);
}

void MWCHammerGame::Release(MWDraggableObject& h) {
    h.lockPosition = false;
    SetSpritesAngle(h, h.draggableRotation);
}

void MWCHammerGame::HandleDragEnter(Ref<MWDraggableObject> draggable, Vec2) {
    if (!IsHammer(*draggable))
        return;
    if (hammer) {
        if (Core::MWUtilities::GetIdentifier(*hammer) == Core::MWUtilities::GetIdentifier(*draggable))
            return;
        // A second hammer takes over: the first one's swing ends and it is let go, upright as it is carried,
        // rather than left locked where it stood.
        Engine::StopRoutine(*this, Tag(*hammer));
        Release(*hammer);
    }
    hammer = draggable;
    Engine::StartRoutine(*this, Swing(draggable), Tag(*draggable));
}

Routine MWCHammerGame::Swing(Ref<MWDraggableObject> h) {
    const int strength = Engine::GameRandom().Range(1, 11);
    canHit = false;
    const float r0 = h->LocalRotation();
    h->lockPosition = true;
    if (hitPoint)
        h->SetWorldPosition(hitPoint->WorldPosition() - offset);
    struct Phase {
        bool fromOwn;
        float from, to;
    };
    // Back to -50, further back to -120, then the strike to hitRot. The first phase starts at the
    // rotation read before the lock; the last reads LocalRotation afresh when it begins.
    for (const Phase phase : {Phase{false, r0, -50}, Phase{false, -51, -120}, Phase{true, 0, hitRot}}) {
        const float from = phase.fromOwn ? h->LocalRotation() : phase.from;
        for (float p = 0; p < 1 && !canHit;) {
            // A phase lasts about a sixth of a second: at 60 frames a second p grows by 0.1 a
            // frame. The cap at 1 makes the last step land exactly on phase.to.
            p = std::min(1.f, p + 6 * Engine::DeltaTime());
            h->UpdateSorting(120, Core::SpriteLayer::S_INTERACTIVE);
            SetSpritesAngle(*h, Engine::LerpAngle(from, phase.to, p));
            co_await NextFrame();
        }
    }
    // An aborted swing gives no show, but it still waits and goes on to GoBack, which unlocks the
    // hammer.
    if (!canHit)
        Play(strength);
    co_await Seconds(0.5f);
    Engine::StartRoutine(*this, GoBack(h), Tag(*h));
}

Routine MWCHammerGame::GoBack(Ref<MWDraggableObject> h) {
    h->lockPosition = false;
    canHit = true;
    const float from = h->LocalRotation();
    for (float p = 0; p < 1;) {
        p = std::min(1.f, p + 6 * Engine::DeltaTime());
        SetSpritesAngle(*h, Engine::LerpAngle(from, h->draggableRotation, p));
        co_await NextFrame();
    }
    // Clears only its own hammer, so that one which has taken over stays in use.
    if (hammer == h)
        hammer = nullptr;
}

Ref<Engine::AudioClip> MWCHammerGame::SoundFor(int num) const {
    // Strengths 1 to 3 give hit1, 4 to 7 hit2, 8 and 9 hit3. A testnum above 10 falls to hit3 too.
    if (num == 10)
        return hit4;
    if (num >= 8)
        return hit3;
    if (num >= 4)
        return hit2;
    return hit1;
}

void MWCHammerGame::SetRows(int count, bool on) {
    for (int i = 0; i < count && i < static_cast<int>(rows.size()); ++i)
        if (rows[i])
            rows[i]->SetActive(on);
}

void MWCHammerGame::Play(int num) {
    show.Restart(this, LightShow(num));
}

Routine MWCHammerGame::LightShow(int n) {
    if (testnum >= 1)
        n = testnum;
    if (hitPoint)
        hitPoint->SetCollider(false);
    PlayOnce(*this, SoundFor(n));
    // The lamps stop at the rows there are, the score does not: with 8 rows, a strength of 10
    // lights 8 and still counts to 1000.
    const int lit = std::min(n, static_cast<int>(rows.size()));
    for (int i = 0; i < n; ++i) {
        if (i < lit && rows[i])
            rows[i]->SetActive(true);
        if (score)
            score->text = std::to_string((i + 1) * 100);
        co_await Seconds(0.1f);
    }
    if (n == 10 && starParticle)
        starParticle->Play();
    co_await Seconds(0.5f);
    // Six flips are an even number, so the rows end lit and the loop after this one can put them
    // out from the top.
    for (int k = 0; k < 6; ++k) {
        for (int i = 0; i < lit; ++i)
            if (rows[i])
                rows[i]->SetActive(!rows[i]->ActiveSelf());
        co_await Seconds(0.3f);
    }
    co_await Seconds(0.5f);
    for (int i = lit - 1; i >= 0; --i) {
        if (rows[i])
            rows[i]->SetActive(false);
        co_await Seconds(0.1f);
    }
    if (score)
        score->text = "000";
    if (hitPoint)
        hitPoint->SetCollider(true);
}

MW_REGISTER(MWCHammerGame, MWBehaviour) {
    MW_FIELDS(MWCHammerGame, starPart, smokePart, smoke1Part, smoke2Part, hitPoint, rows, score, testnum, hitRot, hit1,
              hit2, hit3, hit4, ids, offset)
    type.Operation<&MWCHammerGame::Play>("Play");
}

} // namespace Mirrowen::Locations
