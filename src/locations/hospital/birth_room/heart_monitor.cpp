/*
 * Ties a looping sound and a sprite animation to taps and to the state of a socket. WhenStarted
 * collects the parts and then WaitForSocket holds back the subscriptions until the socket
 * reference is assigned. From then on a tap either starts both or stops both, and a removal from
 * the socket stops them too.
 */
#include "locations/hospital/birth_room/heart_monitor.hpp"

#include "core/sockets/mw_socket.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/animation/sprite_flipbook.hpp"

namespace Mirrowen::Locations {

void MWCHospitalMonitor::WhenStarted() {
    if (sound) {
        aud = BorrowSound(*this, sound, {.keep = true, .at = this});
        if (aud) {
            aud->SetLoop(true);
            // The saved mute setting is applied here, before the loop can first play.
            if (Ref<Engine::AudioSource> source = aud->Source())
                source->SetMute(mute);
        }
    }
    anim = Owner().GetInChildren<Extensions::MWESpriteAnimation>(true);
    click = Owner().GetInChildren<MWClickableObject>(true);
    if (anim)
        sp = anim->spriteRenderer;
    waiting.Restart(this, WaitForSocket());
}

Routine MWCHospitalMonitor::WaitForSocket() {
    while (!R_socket.IsAssigned())
        co_await Engine::EndOfFrame();
    socket = R_socket.GetTarget<MWSocket>();
    if (!socket)
        co_return;
    // An animation that is already running gets its sound to match; otherwise the line is blanked
    // so that no still frame shows.
    if (anim && anim->isPlaying)
        PlaySound();
    else if (sp)
        sp->SetSprite({});
    socket->OnRemovedObject.Add<&MWCHospitalMonitor::HandleRemove>(this);
    if (click)
        click->OnPointerDown.Add<&MWCHospitalMonitor::HandleClick>(this);
}

void MWCHospitalMonitor::HandleClick() {
    if (!anim)
        return;
    // The socket needs no null check, since this handler is added only after it was found. With an
    // empty bed a tap can only stop, never start.
    if (socket->Count() == 0 || anim->isPlaying) {
        StopAnim();
        return;
    }
    PlaySound();
    anim->PlayAnimation();
}

void MWCHospitalMonitor::StopAnim() {
    if (anim)
        anim->StopAnimation();
    if (sp)
        sp->SetSprite({});
    StopSound();
}

void MWCHospitalMonitor::SetMute(bool value) {
    mute = value;
    if (aud)
        if (Ref<Engine::AudioSource> source = aud->Source())
            source->SetMute(value);
}

void MWCHospitalMonitor::PlaySound() {
    // The check lets a loop that is already sounding run on when asked again.
    if (aud && !aud->IsPlaying())
        aud->Play();
}

void MWCHospitalMonitor::StopSound() {
    if (aud)
        aud->Stop();
}

MW_REGISTER(MWCHospitalMonitor, MWBehaviour) {
    MW_FIELDS(MWCHospitalMonitor, R_socket, sound, mute);
    type.Operation<&MWCHospitalMonitor::SetMute>("SetMute");
    type.Operation<&MWCHospitalMonitor::PlaySound>("PlaySound");
    type.Operation<&MWCHospitalMonitor::StopSound>("StopSound");
}

} // namespace Mirrowen::Locations
