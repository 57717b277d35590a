/*
 * Plays the game as two routines that meet in `isHit`. Play raises one target at a time, opens its
 * socket's collider and waits; a hammer entering that socket reaches HandleEnter, which starts
 * Strike. Strike sets `isHit`, swings the hammer, adds to the score and clears the flag, and Play
 * then shows the struck look and sinks the target. `canHit` means that a game is running, from the
 * tap in HandleUp to the end of the score's blinking. The lists built in WhenStarted share the
 * index of the sockets.
 */
#include "locations/hotel/kids_area/whack_a_mole.hpp"

#include <algorithm>
#include <cmath>

#include "core/clicking/mw_clickable_object.hpp"
#include "core/objects/mw_draggable_object.hpp"
#include "core/objects/mw_identifier.hpp"
#include "core/objects/mw_sprites.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/utilities/mw_utilities.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/world_text.hpp"
#include "engine/time/clock.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

namespace {

int IdOf(const Engine::Component& c) {
    Ref<Core::MWIdentifier> id = Core::MWUtilities::GetIdentifier(c);
    return id ? id->ID : 0;
}

void SetLook(const Ref<Engine::SpriteRenderer>& r, bool on) {
    if (r)
        r->SetEnabled(on);
}

} // namespace

std::string MWCWhackGame::SetText(int i) {
    if (i > 99)
        return std::to_string(i);
    // 7 becomes "007" and 42 becomes "042".
    return (i < 10 ? "00" : "0") + std::to_string(i);
}

void MWCWhackGame::WhenStarted() {
    hitObj.clear();
    particles.clear();
    for (std::size_t i = 0; i < sockets.size(); ++i) {
        Show(i, false);
        Engine::Transform* body = i < hit.size() && hit[i] ? hit[i]->GetTransform().Parent() : nullptr;
        // Added even when null, as is the particle system below, so that entry i still belongs to
        // socket i.
        hitObj.emplace_back(body);
        if (body)
            body->SetLocalPosition({body->LocalPosition().x, 0, 0});
        if (sockets[i]) {
            // Closed until Play has raised this target, so a hammer carried over a sunk one
            // strikes nothing.
            sockets[i]->SetCollider(false);
            sockets[i]->OnDraggableEnterOverMe.Add<&MWCWhackGame::HandleEnter>(this);
        }
        particles.emplace_back(i < psInst.size() && psInst[i] ? psInst[i]->ParticleSystem() : nullptr);
    }
    // No game survives a restart, nor its score.
    if (outText)
        outText->text = SetText(0);
    if (button) {
        button->SetCollider(true);
        button->OnPointerUp.Add<&MWCWhackGame::HandleUp>(this);
    }
}

void MWCWhackGame::WhenDestroyed() {
    // The events forget this game by themselves; a hammer caught mid-swing is given back to the finger.
    if (swinging)
        swinging->lockPosition = false;
}

void MWCWhackGame::Show(std::size_t i, bool struck) {
    if (i < nohit.size())
        SetLook(nohit[i], !struck);
    if (i < hit.size())
        SetLook(hit[i], struck);
}

void MWCWhackGame::HandleUp() {
    // A tap during a game, its closing blink included, is ignored. The flag has to be set before
    // Play starts, because the turn loop there tests it.
    if (canHit)
        return;
    canHit = true;
    game.Restart(this, Play());
}

void MWCWhackGame::HandleEnter(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable, Vec2) {
    if (!sender)
        return;
    const int id = IdOf(*sender);
    // The first socket with the sender's ID wins, so the sockets need different IDs; those without
    // an identifier count as 0.
    for (std::size_t i = 0; i < sockets.size(); ++i)
        if (sockets[i] && IdOf(*sockets[i]) == id) {
            if (swinging && swinging != draggable) {
                // A second hammer takes over: the first is let go upright.
                if (Ref<MWSprites> s = swinging->Sprites()) {
                    s->GetTransform().SetLocalPosition({0, 0, 0});
                    s->SetLocalRotation(0);
                }
                swinging->lockPosition = false;
            }
            strike.Restart(this, Strike(static_cast<int>(i), draggable));
            return;
        }
}

void MWCWhackGame::TurnAbout(MWDraggableObject& hammer, Vec2 pivot, float angle) {
    Ref<MWSprites> s = hammer.Sprites();
    if (!s)
        return;
    // Measured from the hammer's own position, which stays put while the sprites move, so each
    // frame turns them from the same start and no error builds up.
    const Vec2 from = hammer.WorldPosition() - pivot;
    const float r = angle * 3.14159265f / 180;
    const Vec2 turned{from.x * std::cos(r) - from.y * std::sin(r), from.x * std::sin(r) + from.y * std::cos(r)};
    s->SetWorldPosition(pivot + turned);
    s->SetLocalRotation(angle);
}

Routine MWCWhackGame::Strike(int i, Ref<MWDraggableObject> hammer) {
    isHit = true;
    swinging = hammer;
    const Vec2 at = sockets[i]->WorldPosition();
    const Vec2 pivot = at + Vec2{0.88f, 0.324f};
    hammer->lockPosition = true;
    hammer->SetWorldPosition(at + Vec2{0.5f, 0.3f});
    for (float p = 0; p < 1;) {
        p = std::min(1.f, p + 7 * Engine::DeltaTime());
        // The pivot lies to the right of the hammer, so a negative angle lifts the sprites: with
        // the default maxRot of 20 their offset from the pivot goes from (-0.38, -0.024) to about
        // (-0.37, 0.11).
        TurnAbout(*hammer, pivot, Engine::LerpAngle(0, -maxRot, p));
        co_await NextFrame();
    }
    ++hitNum;
    if (outText)
        outText->text = SetText(hitNum);
    for (float p = 0; p < 1;) {
        p = std::min(1.f, p + 7 * Engine::DeltaTime());
        TurnAbout(*hammer, pivot, Engine::LerpAngle(0, minRot, p));
        co_await NextFrame();
    }
    // TurnAbout has moved the sprites away from the hammer; without this they would stay displaced
    // when the finger carries it on.
    if (Ref<MWSprites> s = hammer->Sprites()) {
        s->GetTransform().SetLocalPosition({0, 0, 0});
        s->SetLocalRotation(0);
    }
    PlayParticle(i);
    PlayOnce(*this, hitSound);
    hammer->lockPosition = false;
    swinging = nullptr;
    // Cleared last, because Play is waiting for this before it shows the struck look and sinks the
    // target.
    isHit = false;
}

Routine MWCWhackGame::Play() {
    hitNum = 0;
    isHit = false;
    int previous = -1;
    const int count = static_cast<int>(sockets.size());
    for (int turn = 0; canHit && turn < turns && count > 0; ++turn) {
        int i = Engine::GameRandom().Range(0, count);
        // Keeps a target from rising twice in a row: with four sockets, drawing 3 after 3 gives 0.
        // A single socket does repeat.
        if (i == previous)
            i = (i + 1) % count;
        Engine::Transform* body = i < static_cast<int>(hitObj.size()) ? hitObj[i].Get() : nullptr;
        const float x = body ? body->LocalPosition().x : 0;
        if (body) {
            const Vec3 from = body->LocalPosition();
            for (float p = 0; p < 1;) {
                p = std::min(1.f, p + 4 * Engine::DeltaTime());
                body->SetLocalPosition({from.x, from.y + (topY - from.y) * p, from.z * (1 - p)});
                co_await NextFrame();
            }
        }
        isHit = false;
        if (sockets[i])
            sockets[i]->SetCollider(true);
        const float top = Engine::Time();
        // Ends after 1.5 seconds or as soon as a strike begins. The loop on `isHit` below then
        // waits for the swing to finish, so a hammer that comes at the last moment still scores
        // and the target stays up for it.
        while (Engine::Time() - top < upWindow && !isHit)
            co_await NextFrame();
        bool struck = false;
        while (isHit) {
            struck = true;
            co_await NextFrame();
        }
        if (struck) {
            Show(i, true);
            co_await Seconds(0.2f);
        }
        if (sockets[i])
            sockets[i]->SetCollider(false);
        if (body) {
            const Vec3 from = body->LocalPosition();
            for (float p = 0; p < 1;) {
                p = std::min(1.f, p + 5 * Engine::DeltaTime());
                body->SetLocalPosition({x, from.y * (1 - p), from.z * (1 - p)});
                co_await NextFrame();
            }
        }
        Show(i, false);
        if (body)
            body->SetLocalPosition({x, 0, 0});
        previous = i;
        co_await Seconds(0.5f);
    }
    co_await Seconds(0.5f);
    if (outText) {
        // Eight flips take four seconds and leave the text as visible as it was before.
        for (int k = 0; k < 8; ++k) {
            outText->SetEnabled(!outText->Enabled());
            co_await Seconds(0.5f);
        }
        outText->text = "000";
        outText->SetEnabled(true);
    }
    canHit = false;
}

void MWCWhackGame::GoUp() {
    int n = Engine::GameRandom().Range(1, 5);
    if (n == curNum) {
        // Steps on to a different target: 2 gives 3, while 4 gives 0, which becomes 1.
        n = (n + 1) % 5;
        if (n == 0)
            n = 1;
    }
    curNum = n;
    if (anim)
        anim->SetInteger("num", curNum);
    PlayOnce(*this, popSound);
}

void MWCWhackGame::GoDown() {
    nextUp = After(*this, delay, &MWCWhackGame::GoUp);
}

void MWCWhackGame::PlayParticle(int i) {
    // Can also be called by name with any number, hence the range check.
    if (i >= 0 && i < static_cast<int>(particles.size()) && particles[i])
        particles[i]->Play();
}

MW_REGISTER(MWCWhackGame, MWBehaviour) {
    MW_FIELDS(MWCWhackGame, psInst, sockets, nohit, hit, outText, button, popSound, hitSound, minRot, maxRot, delay,
              anim, curNum)
    type.Operation<&MWCWhackGame::GoUp>("GoUp");
    type.Operation<&MWCWhackGame::GoDown>("GoDown");
    type.Operation<&MWCWhackGame::Hit>("Hit");
    type.Operation<&MWCWhackGame::PlayParticle>("PlayParticle");
}

} // namespace Mirrowen::Locations
