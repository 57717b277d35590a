// The smoothie maker: a jug stands on its base, fruit goes into the jug, and a tap on the blender (or, when so set,
// the fruit's arrival) blends the first fruit found into a smoothie of its colour: the other fruit drops out, the
// jug fills, and the blender hums for the length of its sound, while neither the jug nor the blender can be taken.
// Without the lid on the jug the smoothie splashes over the counter; the splash fades away over six seconds.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCSpaSmoothieMaker : public MWBehaviour {
public:
    static constexpr float splashWait = 1, splashTime = 5, splashFade = 1.2f;

    std::vector<Ref<Engine::SceneObject>> onButtons, offButtons; // two each
    Ref<MWSocket> socket;                                        // the jug's place on the base
    Ref<MWSocket> foodSocket;                                    // watched with autoStart
    std::vector<Ref<Engine::SceneObject>> anims;                 // blending looks, by the fruit's number
    Ref<Engine::AudioClip> onSound;                              // a blend lasts its length
    Ref<Engine::SceneObject> splash;
    bool autoStart = false;
    Engine::Event<> OnBlenderDone;

    bool Blending() const { return blending.IsRunning(); }
    void StartMixing();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    Routine WorkingBlender(bool hasLid);
    Routine ResetSplashAlpha();
    void ResetAndEnableColliders();
    void ShowButtons(bool working);
    void SplashAlpha(float alpha);

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> audContr;
    int animNum = 0;
    RoutineSlot blending, fading;
    Held blenderOff, jugOff;
};

} // namespace Mirrowen::Locations
