/*
 * Starts and stops one ping-pong tween per blob, along with a looped sound. WhenStarted records
 * where each blob rests, before a tap moves it, and Tapped uses that record to bring the blobs
 * back. The record is matched by child index, so the blobs must keep their order under
 * lavaLampAnim.
 */
#include "locations/grandparents/kids_room/lava_lamp.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "engine/math/random.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

namespace Mirrowen::Locations {

void MWCGrandparentsLavaLamp::WhenStarted() {
    animPositions.clear();
    if (lavaLampAnim)
        for (int i = 0; i < lavaLampAnim->ChildCount(); ++i)
            animPositions.push_back(lavaLampAnim->Child(i)->LocalPosition());
    clickable->OnPointerUp.Add<&MWCGrandparentsLavaLamp::Tapped>(this);
    if (lavaLampSoundLoop && !lavalLampAc) {
        lavalLampAc = BorrowSound(*this, lavaLampSoundLoop, {.keep = true, .at = this});
        if (lavalLampAc)
            lavalLampAc->SetLoop(true);
    }
}

void MWCGrandparentsLavaLamp::Tapped() {
    isOn = !isOn;
    // The sprite is turned over from however it stands, so it keeps in step with isOn as long as
    // nothing else flips it.
    if (Ref<Engine::SpriteRenderer> r = GetInChildren<Engine::SpriteRenderer>(true))
        r->SetFlipY(!r->FlipY());
    PlayOnce(*this, lavaLampSwitch);
    if (!lavaLampAnim)
        return;
    if (isOn) {
        if (lavalLampAc)
            lavalLampAc->Play();
        Engine::Random& draw = Engine::GameRandom();
        for (int i = 0; i < lavaLampAnim->ChildCount(); ++i) {
            Engine::Transform& blob = *lavaLampAnim->Child(i);
            const Vec3 p = blob.LocalPosition();
            // A random delay for each blob keeps them from moving in step. A blob resting at y 0.3
            // goes between 0.3 and 0.2.
            Engine::Tween::Move(blob, {p.x, p.y - BobDepth, p.z}, BobTime)
                .Local()
                .Delay(draw.Value())
                .Ease(Engine::Ease::Linear)
                .PingPong()
                .Name(BobName);
        }
    } else {
        if (lavalLampAc)
            lavalLampAc->Stop();
        Engine::Tween::StopByName(BobName);
        // The second bound covers children added since the start, which have no recorded place.
        for (int i = 0; i < lavaLampAnim->ChildCount() && i < static_cast<int>(animPositions.size()); ++i) {
            Engine::Transform& blob = *lavaLampAnim->Child(i);
            const Vec3 p = blob.LocalPosition();
            Engine::Tween::Move(blob, {p.x, animPositions[i].y, p.z}, BobTime).Local().Ease(Engine::Ease::Linear);
        }
    }
}

MW_COMPONENT(MWCGrandparentsLavaLamp, MWBehaviour, lavaLampAnim, lavaLampSwitch, lavaLampSoundLoop);

} // namespace Mirrowen::Locations
