// The grandparents' old television. A press switches it on: the screen buzzes with static for two seconds while it
// searches, then the first channel comes on. Each further press searches the next channel, and a press on the last
// one switches the set off. Every channel's soundtrack runs silently from the start, so a channel picks up where its
// programme has got to. The antenna on top turns with the finger: the further it leans, the more static shows.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

// The static: its picture flickers between two frames every 0.2 s for as long as it lives, whatever its alpha.
class MWCGrandparentsBuzzingEffect : public MWBehaviour {
public:
    static constexpr float FlickerTime = 0.2f;

    Ref<Engine::Sprite> stage1, stage2;

    // The picture that flickers: its own, or the first one below it.
    Ref<Engine::SpriteRenderer> Renderer();
    // The static tinted white with this alpha.
    void SetAlpha(float alpha);

protected:
    void WhenStarted() override;

private:
    bool second = false;
};

// The set: its channels are its own children, in child order, each with an animation controller that has "Play".
class MWCGrandparentsTVChannel : public MWInteractive {
public:
    static constexpr float SearchTime = 2;

    Ref<Engine::AudioClip> tvOn, tvOff, buzzingSound;
    std::vector<Ref<Engine::AudioClip>> sounds;
    float maximumAngle = 45;
    Ref<Engine::Transform> rotateThisAntena;
    Ref<MWCGrandparentsBuzzingEffect> buzz;
    bool hasBeenClicked = false;
    bool isSearching = false;
    int currentChannel = 0;

    // The controllers of the channels' soundtracks, in channel order.
    const std::vector<Ref<MWAudioController>>& Soundtracks() const { return soundsAc; }
    Ref<MWAudioController> Buzz() const { return buzzingSoundAc; }

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    Routine ChangeChannel();
    void MuteAll();
    // The antenna's lean, -180 to 180 degrees, upright 0.
    float AntennaAngle() const;

    Ref<MWAudioController> buzzingSoundAc;
    std::vector<Ref<MWAudioController>> soundsAc;
    RoutineSlot channel;
};

// The antenna on the set: dragged, it turns towards the finger within its range, and while the set is on and not
// searching the static follows its lean.
class MWCGrandparentsAntena : public MWBehaviour {
public:
    Ref<MWCGrandparentsBuzzingEffect> buzz;
    Ref<MWCGrandparentsTVChannel> tvChannel;
    float minimumAngle = -45, maximumAngle = 45;
    Ref<Engine::Transform> rotateThis;

protected:
    void WhenStarted() override;

private:
    void Turn(Vec2 finger);

    Required<MWClickableObject> co{this};
};

// A random tint for the set's pictures, drawn when the scene asks for it.
class MWCGrandparentsCustomColourTV : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> sprites;
    Color customColor = Color::White();

    void SetColor();
};

} // namespace Mirrowen::Locations
