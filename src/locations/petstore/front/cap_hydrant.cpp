/*
 * Draws a cap at random on each accepted tap and runs its turn and its puddle as routines.
 * RotateHydrant toggles a cap by isOpened, so OnPointerDown calls it for the chosen cap and for
 * others that are open, which it thereby shuts. At the end of a turn it hands the puddle to
 * FadeInOutPuddle. The lists caps and parts run in parallel: index i means the same cap in both.
 */
#include "locations/petstore/front/cap_hydrant.hpp"

#include <algorithm>

#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/time/clock.hpp"
#include "locations/petstore/front/puddle.hpp"

namespace Mirrowen::Locations {

void MWCPetstoreHydrantPuddles::WhenStarted() {
    // parts must keep its size from here on, since caps is indexed by the same numbers.
    caps = std::vector<Running>(parts.size());
    if (hydrantLoop)
        for (Running& cap : caps) {
            cap.tempSound = BorrowSound(*this, hydrantLoop, {.at = this});
            if (cap.tempSound)
                cap.tempSound->SetLoop(true);
        }
}

bool MWCPetstoreHydrantPuddles::OtherOpen(std::size_t i) const {
    // A cap still turning open does not count, because isOpened is set only when its turn ends.
    for (std::size_t j = 0; j < parts.size(); ++j)
        if (j != i && parts[j].isOpened)
            return true;
    return false;
}

void MWCPetstoreHydrantPuddles::StopCap(std::size_t i) {
    if (!caps[i].hasStarted.IsRunning())
        return;
    caps[i].hasStarted.Stop();
    if (parts[i].particleParent)
        parts[i].particleParent->Stop();
}

void MWCPetstoreHydrantPuddles::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    if (isInCooldown || parts.empty())
        return;
    isInCooldown = true;
    After(*this, cooldown, &MWCPetstoreHydrantPuddles::ResetCooldown);
    const int index = Engine::GameRandom().Range(0, static_cast<int>(parts.size()));
    const auto chosen = static_cast<std::size_t>(index);
    if (index == lastRand)
        StopCap(chosen);
    caps[chosen].hasStarted.Restart(this, RotateHydrant(chosen));
    for (std::size_t j = 0; j < parts.size(); ++j)
        if (j != chosen && parts[j].isOpened) {
            StopCap(j);
            caps[j].hasStarted.Restart(this, RotateHydrant(j));
        }
    lastRand = index;
}

Routine MWCPetstoreHydrantPuddles::RotateHydrant(std::size_t i) {
    PlayOnce(*this, hydrantOpens, {.at = this});
    HydrantParts& part = parts[i];
    const bool shutting = part.isOpened;
    if (shutting && !OtherOpen(i) && caps[i].tempSound)
        caps[i].tempSound->Stop();
    if (shutting && part.particleParent)
        part.particleParent->Stop();
    // Reading the present angle lets a turn that replaces an interrupted one go on from where the
    // cap stands.
    const float from = part.cap ? part.cap->GetTransform().EulerAngles().z : 0;
    const float to = shutting ? 0 : part.rotation;
    const float end = Engine::Time() + 1;
    while (end > Engine::Time()) {
        // t runs from 0 to 1 in one second: with 0.75 s left it is 0.25, and a cap going from 0 to
        // 80 stands at 20.
        const float t = std::clamp(1 - (end - Engine::Time()), 0.f, 1.f);
        if (part.cap) {
            Vec3 e = part.cap->GetTransform().EulerAngles();
            e.z = Engine::LerpAngle(from, to, t);
            part.cap->GetTransform().SetEulerAngles(e);
        }
        co_await NextFrame();
    }
    if (shutting) {
        part.isOpened = false;
        caps[i].puddleFade.Restart(this, FadeInOutPuddle(i, false));
    } else {
        if (part.particleParent)
            part.particleParent->Play();
        if (caps[i].tempSound) {
            caps[i].tempSound->Stop();
            caps[i].tempSound->Play();
        }
        part.isOpened = true;
        // If the puddle is still there, its pending fade-out sees isOpened and either gives up or
        // turns into a fade-in itself.
        if (!part.puddleIsOn)
            caps[i].puddleFade.Restart(this, FadeInOutPuddle(i, true));
    }
    co_await NextFrame();
}

Routine MWCPetstoreHydrantPuddles::FadeInOutPuddle(std::size_t i, bool in) {
    HydrantParts& part = parts[i];
    if (in) {
        part.puddleIsOn = true;
        co_await PuddleFade::In(part.puddle);
        co_return;
    }
    co_await Seconds(3);
    if (part.isOpened)
        co_return;
    const float end = Engine::Time() + 2;
    while (Engine::Time() < end) {
        if (part.isOpened) {
            caps[i].puddleFade.Restart(this, FadeInOutPuddle(i, true));
            co_return;
        }
        // Alpha falls from 1 towards 0 over two seconds; with one second left it is 0.5.
        PuddleFade::SetAlpha(part.puddle, (end - Engine::Time()) * 0.5f);
        co_await NextFrame();
    }
    // Reached only by a full fade-out, so puddleIsOn stays true through the wait and the fade.
    part.puddleIsOn = false;
}

MW_STRUCT(MWCPetstoreHydrantPuddles::HydrantParts, cap, particleParent, puddle, rotation, isOpened, puddleIsOn);
MW_REGISTER(MWCPetstoreHydrantPuddles, MWInteractive) {
    MW_FIELDS(MWCPetstoreHydrantPuddles, hydrantOpens, hydrantLoop, cooldown, parts);
    type.Operation<&MWCPetstoreHydrantPuddles::ResetCooldown>("ResetCooldown");
}

} // namespace Mirrowen::Locations
