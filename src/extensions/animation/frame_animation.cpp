/*
 * Runs both frame animations through shared templates, to which the classes forward. Play stops
 * what is under way and takes the first step at once; each Step shows the frame at index, moves
 * index on, handles an end and schedules the next GoNext by name. Twins are driven through their
 * own Play, Stop and Reset. The classes differ in how they switch frames, in their sound settings,
 * in the delay after an end and in what starts them.
 */
#include "extensions/animation/frame_animation.hpp"

#include "core/sound/mw_audio_controller.hpp"
#include "core/sound/sounds.hpp"
#include "engine/log/log.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/timed_calls.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

namespace {

// The two frame animations step alike; these run on either.

template <class A>
Ref<Core::MWAudioController> SoundController(A& a, Ref<Core::MWAudioController>& stored,
                                             const Ref<Engine::AudioClip>& clip, bool is3D, float volume) {
    // A stored controller is returned even without a clip, so one set from outside takes
    // precedence. The result may be empty, and callers test it.
    if (stored || !clip)
        return stored;
    stored = BorrowSound(a, clip, {.keep = true, .at = is3D ? &a : nullptr});
    // A negative volume leaves the controller's own; 0 is applied.
    if (stored && volume >= 0)
        stored->SetVolume(volume);
    return stored;
}

template <class A>
void Step(A& a) {
    // A step that was still scheduled after isPlaying was cleared ends here, without scheduling
    // another.
    if (!a.isPlaying)
        return;
    a.ActivateAt(a.index);
    a.index += a.inverse ? -1 : 1;
    const int length = static_cast<int>(a.objects.size());
    bool passedEnd = false;
    // Testing for equality is enough while index starts inside the list, as it moves by one. With
    // 3 frames, showing frame 2 going forward makes it 3.
    if (a.index == length) {
        passedEnd = true;
        if (!a.playAudioAtAnimationStart)
            if (auto c = a.EndSoundController())
                c->Play();
        // Handlers run before index is brought back into range, so here they see it equal to the
        // number of frames.
        a.onEndAnimReached.Raise(Ref<MWBehaviour>(&a));
        if (a.circularPlay)
            a.index = 0;
        else {
            a.inverse = !a.inverse;
            // Of 3 frames the order is 0, 1, 2, 2, 1, 0, 0, 1.
            a.index = length - 1;
        }
    } else if (a.index == -1) {
        passedEnd = true;
        if (!a.playAudioAtAnimationStart)
            if (auto c = a.BeginSoundController())
                c->Play();
        a.onStartAnimReached.Raise(Ref<MWBehaviour>(&a));
        if (a.circularPlay)
            a.index = length - 1;
        else {
            a.inverse = !a.inverse;
            a.index = 0;
        }
    }
    // A run without loop ends after one sweep, with index and inverse already set for the next
    // one. Unless circularPlay is set, the next play therefore runs the other way, as for a door
    // that opens and then closes.
    if (passedEnd && !a.loop) {
        a.isPlaying = false;
        return;
    }
    // The name has to match the one given to CancelInvoke, or Stop would leave the step pending.
    Engine::Invoke(a, "GoNext", a.StepDelay(passedEnd));
}

template <class A>
void Stop(A& a, bool doTwins) {
    a.isPlaying = false;
    Engine::CancelInvoke(a, "GoNext");
    for (auto c : {a.BeginSoundController(), a.EndSoundController()})
        if (c)
            c->Stop();
    // Twins are called with false so that they do not pass the call on; two animations naming each
    // other would otherwise recurse without end.
    if (doTwins)
        for (std::size_t i = 0; i < a.twins.size(); ++i)
            if (auto twin = a.GetTwin(static_cast<int>(i)))
                twin->StopAnimation(false);
}

template <class A>
void Play(A& a, bool doTwins) {
    // Cancels the pending step, so playing again during a run does not leave two chains of steps.
    a.StopAnimation(false);
    a.isPlaying = true;
    a.FlipOriginalState();
    Engine::CancelInvoke(a, "GoNext");
    // Index 0 takes the begin sound, any other index the end sound: a prop left on its last frame
    // starts its way back with the end sound.
    if (auto c = a.index != 0 ? a.EndSoundController() : a.BeginSoundController()) {
        if (c->IsPlaying() && !a.persistentAudio)
            c->Stop();
        if (a.playAudioAtAnimationStart)
            c->Play();
    }
    // Needs isPlaying set above, or Step would return at once.
    a.GoNext();
    if (doTwins)
        for (std::size_t i = 0; i < a.twins.size(); ++i)
            if (auto twin = a.GetTwin(static_cast<int>(i)))
                twin->PlayAnimation(false);
}

template <class A>
void Reset(A& a, bool doTwins) {
    // Direction and isPlaying are left alone. In a backward run the next step shows frame 0 again,
    // index becomes -1 and the start counts as reached.
    a.ActivateAt(0);
    a.index = 0;
    if (doTwins)
        for (std::size_t i = 0; i < a.twins.size(); ++i)
            if (auto twin = a.GetTwin(static_cast<int>(i)))
                twin->ResetAnimation(false);
    a.onResetAnim.Raise(Ref<MWBehaviour>(&a));
}

template <class T, class A>
Ref<T> Twin(const A& a, int i) {
    // An index out of range or an unassigned entry gives an empty reference, which the loops over
    // twins skip.
    if (i < 0 || i >= static_cast<int>(a.twins.size()) || !a.twins[i].IsAssigned())
        return {};
    return a.twins[i].template GetTarget<T>();
}

template <class A>
void Loaded(A& a) {
    a.ActivateAt(a.index);
    // Cancelling first leaves at most one pending step. It comes after frameSpeed, without any
    // endLoopDelay, and shows the frame at index once more before moving on.
    Engine::CancelInvoke(a, "GoNext");
    if (a.isPlaying)
        Engine::Invoke(a, "GoNext", a.frameSpeed);
}

} // namespace

// --- Played by code.

void MWEObjectAnimation::WhenStarted() {
    ActivateAt(index);
    if (playFromStart || isPlaying)
        PlayAnimation(true);
}

// Switches every frame off before switching one on, so an index out of range hides them all.
void MWEObjectAnimation::ActivateAt(int i) {
    for (const Ref<Engine::SceneObject>& o : objects)
        if (o)
            o->SetActive(false);
    if (i >= 0 && i < static_cast<int>(objects.size()) && objects[i])
        objects[i]->SetActive(true);
}

void MWEObjectAnimation::GoNext() {
    Step(*this);
}
void MWEObjectAnimation::PlayAnimation(bool doTwins) {
    Play(*this, doTwins);
}
void MWEObjectAnimation::StopAnimation(bool doTwins) {
    Stop(*this, doTwins);
}
void MWEObjectAnimation::ResetAnimation(bool doTwins) {
    Reset(*this, doTwins);
}
Ref<MWEObjectAnimation> MWEObjectAnimation::GetTwin(int i) const {
    return Twin<MWEObjectAnimation>(*this, i);
}
void MWEObjectAnimation::LoadedStaticData() {
    Loaded(*this);
}
Ref<Core::MWAudioController> MWEObjectAnimation::BeginSoundController() {
    return SoundController(*this, beginSoundController, beginSound, true, -1);
}
Ref<Core::MWAudioController> MWEObjectAnimation::EndSoundController() {
    return SoundController(*this, endSoundController, endSound, true, -1);
}

void MWEObjectAnimation::PlayTheAnimation() {
    PlayOnce(*this, clickSound);
    if (!isPlaying)
        PlayAnimation(true);
    else if (loop && stopIfLooping)
        StopAnimation(true);
    else
        PlayAnimation(true);
}

// --- Played by a tap.

void MWEClickObjectAnimation::WhenStarted() {
    // With no frames, neither playFromStart nor isPlaying starts a run here.
    if (objects.empty()) {
        Engine::LogError("Please assign the object's array");
        return;
    }
    ActivateAt(index);
    if (playFromStart || isPlaying)
        PlayAnimation(true);
}

void MWEClickObjectAnimation::ActivateAt(int i) {
    const bool inRange = i >= 0 && i < static_cast<int>(objects.size());
    for (int k = 0; k < static_cast<int>(objects.size()); ++k)
        if (objects[k] && k != i)
            objects[k]->SetActive(false);
    // The frame that stays shown is not switched off and on again.
    if (inRange && objects[i])
        objects[i]->SetActive(true);
}

void MWEClickObjectAnimation::OnPointerDown(Ref<MWBehaviour>, Vec2) {
    // A 3D click sound has no place of its own: it sounds where the pool keeps its controllers.
    if (Ref<Core::MWAudioController> click = PlayOnce(*this, clickSound); click && is3DSound)
        click->SetIs3D(true);
    if (!isPlaying) {
        PlayAnimation(true);
    } else if (stopIfLooping) {
        StopAnimation(true);
        if (!loop)
            index = 0;
    }
}

void MWEClickObjectAnimation::GoNext() {
    Step(*this);
}
void MWEClickObjectAnimation::PlayAnimation(bool doTwins) {
    Play(*this, doTwins);
}
void MWEClickObjectAnimation::StopAnimation(bool doTwins) {
    Stop(*this, doTwins);
}
void MWEClickObjectAnimation::ResetAnimation(bool doTwins) {
    Reset(*this, doTwins);
}
Ref<MWEClickObjectAnimation> MWEClickObjectAnimation::GetTwin(int i) const {
    return Twin<MWEClickObjectAnimation>(*this, i);
}
void MWEClickObjectAnimation::LoadedStaticData() {
    Loaded(*this);
}
Ref<Core::MWAudioController> MWEClickObjectAnimation::BeginSoundController() {
    // Place and volume are applied when the controller is first borrowed; changing is3DSound or
    // volume later does not reach a stored one.
    return SoundController(*this, beginSoundController, beginSound, is3DSound, volume);
}
Ref<Core::MWAudioController> MWEClickObjectAnimation::EndSoundController() {
    return SoundController(*this, endSoundController, endSound, is3DSound, volume);
}

MW_REGISTER(MWEObjectAnimation, Core::MWBehaviour) {
    using A = MWEObjectAnimation;
    type.Event<&A::onEndAnimReached>("onEndAnimReached");
    type.Event<&A::onStartAnimReached>("onStartAnimReached");
    type.Event<&A::onResetAnim>("onResetAnim");
    MW_FIELDS(A, objects, frameSpeed, loop, circularPlay, playFromStart, stopIfLooping, clickSound, beginSound,
              endSound);
    MW_FIELDS(A, playAudioAtAnimationStart, persistentAudio, twins, index, isPlaying, inverse);
    type.Operation<&A::PlayTheAnimation>("PlayTheAnimation");
    type.Operation<&A::StopAnimation>("StopAnimation");
    type.Operation<&A::ResetAnimation>("ResetAnimation");
    type.Operation<&A::GoNext>("GoNext");
}

MW_REGISTER(MWEClickObjectAnimation, Core::MWInteractive) {
    using A = MWEClickObjectAnimation;
    type.Event<&A::onEndAnimReached>("onEndAnimReached");
    type.Event<&A::onStartAnimReached>("onStartAnimReached");
    type.Event<&A::onResetAnim>("onResetAnim");
    MW_FIELDS(A, objects, frameSpeed, loop, circularPlay, playFromStart, stopIfLooping, clickSound, beginSound,
              endSound, volume);
    MW_FIELDS(A, playAudioAtAnimationStart, persistentAudio, is3DSound, twins, index, isPlaying, inverse, endLoopDelay);
    type.Field<&A::_isInOriginalState>("_isInOriginalState").Private();
    type.Operation<&A::PlayAnimation>("PlayAnimation");
    type.Operation<&A::StopAnimation>("StopAnimation");
    type.Operation<&A::ResetAnimation>("ResetAnimation");
    // The same name that Step and Loaded schedule.
    type.Operation<&A::GoNext>("GoNext");
}

} // namespace Mirrowen::Extensions
