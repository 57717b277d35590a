// The classroom's slide projector: a tap switches it on, with its fan humming, its screen rolling down and its remote
// coming into view; the remote's arrows page the animal slides round and round, and its sound button plays the
// animal's call. Another tap rolls the screen up and puts the remote away. It takes no tap while the screen rolls,
// and a save finds it switched off.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCSchoolProjector : public MWBehaviour {
public:
    static constexpr float RollTime = 1.5f, SettleTime = 0.5f, ScreenDown = 13.5f;
    static constexpr Vec2 RemoteOut{1.93f, 1.71f}, RemoteSettled{1.54f, 1.32f}, RemoteAway{-1.56f, -1.36f};

    std::vector<Ref<Engine::Sprite>> animals;
    std::vector<Ref<Engine::AudioClip>> animalSounds;
    Ref<Engine::SceneObject> whiteCanvas; // the screen: local y scale 1 rolled up, 13.5 rolled down
    Ref<Engine::SceneObject> onState, offState;
    Ref<Engine::SpriteRenderer> slide;
    Ref<Engine::SceneObject> projectorController; // the remote
    Ref<MWClickableObject> leftArrow, rightArrow, soundClick;
    Ref<Engine::AudioClip> projectorRunning;

    bool IsOn() const { return isOn; }
    int Slide() const { return i; }
    bool IsRolling() const { return rolling.Holding(); }

    void TurnOnRemote();
    void TurnOffRemote();
    void ReEnableBoxCol();

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    void Clickable_OnPointerDown();
    void LeftArrow_OnPointerDown();
    void RightArrow_OnPointerDown();
    void SoundClick_OnPointerDown();
    void HandleBeforeSave();
    void ShowSlide();
    void SetSlideShown(bool shown);
    void SetLooks(bool on);

    Required<MWClickableObject> clickable{this};
    bool isOn = false;
    int i = 0;
    Ref<MWAudioController> audContr, runningContr;
    Held rolling;
};

} // namespace Mirrowen::Locations
