/*
 * Drives a television from presses and drags. A press on the set restarts the ChangeChannel
 * routine, which steps through the child objects, switches static and soundtracks, and spends the
 * search in a timed wait. The antenna's drags set the static's alpha as well, reading the set's
 * hasBeenClicked and isSearching flags so that they do not disturb a search or bring static to a
 * set that is off. The flicker runs on its own timer, and SetColor tints its own list of sprites.
 */
#include "locations/grandparents/bedroom/television.hpp"

#include <algorithm>
#include <cmath>

#include "core/camera/mw_camera_bounds.hpp"
#include "core/sound/mw_audio_controller.hpp"
#include "engine/animation/animator.hpp"
#include "engine/math/random.hpp"
#include "engine/math/scalar.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/object/transform.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Locations {

namespace {

// Hangs a controller of the set's own under the set's parent, at the camera's depth, fully spatial.
void HangAtTheSet(MWAudioController& c, Engine::Transform& set) {
    // The parent is set first, so that the local zero means the parent's origin; after that only
    // the world z is replaced, and x and y stay with the set's parent.
    c.SetParent(set.Parent());
    c.GetTransform().SetLocalPosition({0, 0, 0});
    c.Set3D(1);
    if (Ref<Core::MWCameraBounds> bounds = Core::MWCameraBounds::Instance()) {
        Vec3 p = c.GetTransform().Position();
        p.z = bounds->GetTransform().Position().z;
        c.GetTransform().SetPosition(p);
    }
}

float SignedAngle(float degrees) {
    // Turns the upper half of the circle into negative leans: 315 gives -45, while 180 stays 180.
    const float a = Engine::NormalizeAngle(degrees);
    return a > 180 ? a - 360 : a;
}

} // namespace

// --- The static.

Ref<Engine::SpriteRenderer> MWCGrandparentsBuzzingEffect::Renderer() {
    return GetInChildren<Engine::SpriteRenderer>(true);
}

void MWCGrandparentsBuzzingEffect::SetAlpha(float alpha) {
    if (Ref<Engine::SpriteRenderer> r = Renderer())
        r->SetColor({1, 1, 1, alpha});
}

void MWCGrandparentsBuzzingEffect::WhenStarted() {
    Every(*this, FlickerTime, [this] {
        second = !second;
        if (Ref<Engine::SpriteRenderer> r = Renderer())
            r->SetSprite(second ? stage2 : stage1);
    });
    second = true; // the first flicker shows stage1
}

// --- The set.

void MWCGrandparentsTVChannel::WhenStarted() {
    Engine::Transform& set = GetTransform();
    buzzingSoundAc = BorrowSound(*this, buzzingSound);
    if (buzzingSoundAc)
        HangAtTheSet(*buzzingSoundAc, set);
    soundsAc.clear();
    for (const Ref<Engine::AudioClip>& clip : sounds) {
        Ref<MWAudioController> c = BorrowSound(*this, clip);
        if (c) {
            c->SetLoop(true);
            c->Play();
            c->SetVolume(0);
            HangAtTheSet(*c, set);
        }
        // A null controller is stored too, so that each index keeps belonging to the same channel.
        soundsAc.push_back(c);
    }
}

void MWCGrandparentsTVChannel::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    channel.Stop();
    // A press in mid-search abandons the routine during its wait, before it reaches its own Stop,
    // so the buzz has to be silenced here.
    if (buzzingSoundAc)
        buzzingSoundAc->Stop();
    channel.Restart(this, ChangeChannel());
}

void MWCGrandparentsTVChannel::MuteAll() {
    for (const Ref<MWAudioController>& c : soundsAc)
        if (c)
            c->SetVolume(0);
}

float MWCGrandparentsTVChannel::AntennaAngle() const {
    return rotateThisAntena ? SignedAngle(rotateThisAntena->LocalEulerAngles().z) : 0.f;
}

Routine MWCGrandparentsTVChannel::ChangeChannel() {
    Engine::Transform& set = GetTransform();
    const int n = set.ChildCount();
    // The press that switches on does not advance the channel. With three channels, the first
    // three presses search for 0, 1 and 2; the fourth raises the index to 3, which switches the
    // set off and returns it to 0.
    if (!hasBeenClicked) {
        PlayOnce(*this, tvOn);
        hasBeenClicked = true;
    } else {
        // The index moves on even if the last search was cut short, so a press during a search
        // passes over the channel that was about to show.
        if (currentChannel < n) {
            set.Child(currentChannel)->Owner().SetActive(false);
            ++currentChannel;
        }
        if (currentChannel >= n) {
            hasBeenClicked = false;
            currentChannel = 0;
            MuteAll();
            PlayOnce(*this, tvOff);
            if (buzz)
                buzz->SetAlpha(0);
            co_return;
        }
    }
    if (currentChannel >= n)
        co_return; // a set without channels only clicks
    if (buzz)
        buzz->SetAlpha(1);
    isSearching = true;
    if (buzzingSoundAc)
        buzzingSoundAc->Play();
    // Silences the previous channel, whose volume would otherwise stay at 1 under the buzz and the
    // next soundtrack.
    MuteAll();
    co_await Seconds(SearchTime);
    if (buzzingSoundAc)
        buzzingSoundAc->Stop();
    isSearching = false;
    // The lean decides how much static remains: 15 degrees of 45 leaves an alpha of about 0.33. A
    // maximumAngle of 0 cannot be divided by and counts as no static.
    if (buzz)
        buzz->SetAlpha(maximumAngle != 0 ? std::fabs(AntennaAngle()) / maximumAngle : 0.f);
    Engine::SceneObject& shown = set.Child(currentChannel)->Owner();
    shown.SetActive(true);
    // There may be fewer sounds than children; a channel without one is shown in silence.
    if (currentChannel < static_cast<int>(soundsAc.size()) && soundsAc[currentChannel])
        soundsAc[currentChannel]->SetVolume(1);
    if (Ref<Engine::Animator> a = shown.Get<Engine::Animator>())
        a->Play("Play");
}

// --- The antenna.

void MWCGrandparentsAntena::WhenStarted() {
    co->OnPointerDrag.Add<&MWCGrandparentsAntena::Turn>(this);
}

// The finger's place comes with the drag: the clickable's own record of it is brought up to date after the drag.
void MWCGrandparentsAntena::Turn(Vec2 finger) {
    if (!rotateThis)
        return;
    const Vec3 pivot = rotateThis->Position();
    // Passing x before y measures the angle from straight up, and the minus makes a lean to the
    // right negative: a finger at (1, 1) from the pivot gives -45.
    float a = -std::atan2(finger.x - pivot.x, finger.y - pivot.y) * 180 / 3.14159265f;
    // A finger below the pivot is held at a limit: at (1, -1) the angle is -135, which the default
    // range turns into -45. std::clamp requires that minimumAngle is not above maximumAngle.
    a = std::clamp(a, minimumAngle, maximumAngle);
    // During a search the static keeps its full alpha, and on a set that is off it is held at 0;
    // the antenna itself turns in either case.
    if (buzz && tvChannel && !tvChannel->isSearching)
        buzz->SetAlpha(tvChannel->hasBeenClicked && maximumAngle != 0 ? std::fabs(a) * (1 / maximumAngle) : 0.f);
    rotateThis->SetLocalEulerAngles({0, 0, a});
}

// --- The tint.

void MWCGrandparentsCustomColourTV::SetColor() {
    Engine::Random& draw = Engine::GameRandom();
    // Separate declarators fix the order of the draws as r, g, b; the sprites then all share the
    // one opaque colour.
    const float r = draw.Value(), g = draw.Value(), b = draw.Value();
    customColor = {r, g, b, 1};
    for (const Ref<Engine::SpriteRenderer>& s : sprites)
        if (s)
            s->SetColor(customColor);
}

MW_COMPONENT(MWCGrandparentsBuzzingEffect, MWBehaviour, stage1, stage2);
MW_COMPONENT(MWCGrandparentsTVChannel, Core::MWInteractive, tvOn, tvOff, buzzingSound, sounds, maximumAngle,
             rotateThisAntena, buzz);
MW_COMPONENT(MWCGrandparentsAntena, MWBehaviour, buzz, tvChannel, minimumAngle, maximumAngle, rotateThis);
MW_REGISTER(MWCGrandparentsCustomColourTV, MWBehaviour) {
    MW_FIELDS(MWCGrandparentsCustomColourTV, sprites);
    type.Operation<&MWCGrandparentsCustomColourTV::SetColor>("SetColor");
}

} // namespace Mirrowen::Locations
