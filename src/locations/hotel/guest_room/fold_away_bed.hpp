// The fold-away bed: a sofa that a tap turns into a bed with two sleeping places and a seat, and the next tap back
// into a sofa, each only while nobody is on it. A second finger that carries something keeps it as it is. Its
// companion gets up whoever was left in the sleeping places once they are folded away.
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Animator;
class SceneObject;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCHotelFoldableBed : public MWBehaviour {
public:
    Ref<Engine::Animator> anim;
    std::string openBed = "Open", closeBed = "Close";
    Ref<Engine::SceneObject> sleepGo;
    Ref<MWSocket> sitSocketUnfolded, sitSocketFolded;
    Ref<MWSocket> sleepSocket1, sleepSocket2;
    Ref<Engine::AudioClip> open, close;
    bool isOut = false;

    void DoAfterLoad();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHotelFoldableBed);
    void Clickable_OnPointerDown();

    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> openContr, closeContr;
};

class MWCHotelFixFoldingSleepSocket : public MWBehaviour {
public:
    Ref<MWSocket> sleep1, sleep2;

    void DiscardSleepingBastard();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCHotelFixFoldingSleepSocket);
    void Clickable_OnPointerDown();

    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
