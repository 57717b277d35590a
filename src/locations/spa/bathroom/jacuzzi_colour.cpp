/*
 * Runs one pour at a time, from a bottle entering the socket to the end of a cooldown. HandleEnter
 * locks the bottle and starts its frames; then either HandlePoured, at the last frame, or
 * HandleLetGo, when the finger lifts, finishes through EndPour. `drag` is set only during a pour
 * and `onCd` only during the rest after it, and HandleEnter turns bottles away while either is
 * set.
 */
#include "locations/spa/bathroom/jacuzzi_colour.hpp"

#include <algorithm>
#include <cctype>
#include <string>

#include "core/objects/mw_draggable_object.hpp"
#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/frame_animation.hpp"
#include "extensions/effects/particle_effect.hpp"

namespace Mirrowen::Locations {

void MWCSpaJacuzziColor::WhenStarted() {
    socket->OnDraggableEnterOverMe.Add<&MWCSpaJacuzziColor::HandleEnter>(this);
    if (pouringSound)
        _audioController = BorrowSound(*this, pouringSound, {.keep = true, .at = this});
    if (_audioController)
        _audioController->SetLoop(true);
}

// Looked up from the current bottle at each call, so it gives null once `drag` is cleared.
Ref<Extensions::MWEObjectAnimation> MWCSpaJacuzziColor::Pour() const {
    return drag ? drag->GetInChildren<Extensions::MWEObjectAnimation>(true) : nullptr;
}

void MWCSpaJacuzziColor::HandleEnter(Ref<MWBehaviour>, Ref<MWDraggableObject> bottle) {
    if (drag || onCd)
        return;
    drag = bottle;
    drag->OnPointerUp.Add<&MWCSpaJacuzziColor::HandleLetGo>(this);
    if (_audioController)
        _audioController->Play();
    drag->lockPosition = true;
    Vec2 at{drag->WorldPosition().x, socket->WorldPosition().y};
    // Over a side table the bottle would pour onto it: it steps one unit aside first.
    const auto over = [&](Vec2 table) { return at.x > table.x && at.x < table.y; };
    // The comparison is strict, so a bottle exactly on an edge does not count as over the table.
    // Only the sign of the random number matters: it picks the side.
    if (over(leftTableLimits) || over(rightTableLimits))
        at.x += Engine::GameRandom().Range(-25, 25) < 0 ? -1.f : 1.f;
    drag->SetWorldPosition(at);
    // A bottle without frames never reaches HandlePoured; it stays locked until it is let go.
    if (const Ref<Extensions::MWEObjectAnimation> anim = Pour()) {
        anim->onEndAnimReached.Add<&MWCSpaJacuzziColor::HandlePoured>(this);
        // Rewound first, so that the pour starts from the first frame wherever the frames stood
        // before.
        anim->ResetAnimation(true);
        anim->PlayTheAnimation();
    }
}

// Undoes what HandleEnter set up. `drag` must still be set, as it is used without a check; both
// callers test it first. It is cleared last, after the lock and the subscription have been taken
// off the bottle.
void MWCSpaJacuzziColor::EndPour(const Ref<Extensions::MWEObjectAnimation>& anim) {
    if (_audioController)
        _audioController->Stop();
    if (anim) {
        anim->StopAnimation(true);
        anim->ResetAnimation(true);
        anim->onEndAnimReached.Remove<&MWCSpaJacuzziColor::HandlePoured>(this);
    }
    drag->lockPosition = false;
    drag->OnPointerUp.Remove<&MWCSpaJacuzziColor::HandleLetGo>(this);
    drag = nullptr;
}

void MWCSpaJacuzziColor::HandlePoured() {
    if (!drag)
        return;
    // Set before EndPour clears `drag`, so that there is no moment between pour and rest when
    // HandleEnter would accept a bottle.
    onCd = true;
    std::string name = drag->Owner().Name();
    // The lambda takes an unsigned char because tolower is undefined for negative values other
    // than EOF.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // The first match wins, in the order blue, green, yellow, red: "RedGreenBottle" gives green. A
    // name with none of them leaves the present colour, yet the bubbles still play and the rest
    // still follows.
    const Color* colour = name.find("blue") != std::string::npos     ? &blue
                          : name.find("green") != std::string::npos  ? &green
                          : name.find("yellow") != std::string::npos ? &yellow
                          : name.find("red") != std::string::npos    ? &red
                                                                     : nullptr;
    if (colour) {
        if (part)
            if (Ref<Engine::ParticleSystem> ps = part->ParticleSystem())
                ps->startColor = *colour;
        for (const Ref<Engine::SceneObject>& b : bubbles)
            if (b)
                if (Ref<Engine::SpriteRenderer> sr = b->Get<Engine::SpriteRenderer>())
                    sr->SetColor(*colour);
    }
    // Has to come after the name is read, since it clears `drag`.
    EndPour(Pour());
    if (part)
        part->Play();
    rest = After(*this, pouredRest, &MWCSpaJacuzziColor::CancelCooldown);
}

void MWCSpaJacuzziColor::HandleLetGo() {
    if (!drag)
        return;
    onCd = true;
    EndPour(Pour());
    rest = After(*this, brokenOffRest, &MWCSpaJacuzziColor::CancelCooldown);
}

MW_REGISTER(MWCSpaJacuzziColor, MWBehaviour) {
    MW_FIELDS(MWCSpaJacuzziColor, pouringSound, bubbles, part, leftTableLimits, rightTableLimits, blue, green, yellow,
              red)
    type.Operation<&MWCSpaJacuzziColor::CancelCooldown>("CancelCooldown");
}

} // namespace Mirrowen::Locations
