// The DJ desk of the catwalk. A disc dropped into its slot sets the show by its name: a red disc the red lights and
// a slow beat, a green one the green lights and a middle beat, a blue one the blue lights and a fast beat. While a
// disc is in, the desk's sliders jump to fresh places on every beat, the speakers pulse and the desk sparkles; taken
// out, the beat stops and the lights keep their colour. The desk's colour buttons set the lights by a tap too.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCFashionShowLightColorChanger;

class MWCFashionShowCdSocketChangeLights : public MWBehaviour {
public:
    // One slider of the desk: the lowest and the highest local x it reaches.
    struct DJButtons {
        Ref<Engine::SceneObject> rButton;
        Vec2 limits;
    };

    Ref<MWCFashionShowLightColorChanger> red, green, blue;
    std::vector<Ref<Extensions::MWEInstantiateParticleSystem>> particles;
    std::vector<Ref<Engine::SceneObject>> speakers;
    std::vector<DJButtons> buttonList;

    void SetPosition();
    float Beat() const { return waitTime; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowCdSocketChangeLights);
    void Socket_OnReceivedObject(Ref<MWDraggableObject> disc);
    void Socket_OnRemovedObject();
    void StartBeat(MWDraggableObject& disc, bool setColour);
    Routine ButtonsMove();

    Ref<MWSocket> socket;
    Ref<Engine::Transform> disk;
    bool sideToGo = true;
    float waitTime = 0;
};

// One colour of the stage lights: sets the lights, the reflectors' beams and the desk's buttons, its own button
// showing as pressed.
class MWCFashionShowLightColorChanger : public MWBehaviour {
public:
    Ref<Engine::SceneObject> lights;
    Color colorToChange{1, 1, 1, 1};
    Ref<Engine::SceneObject> buttons, ownButton;
    Ref<Engine::AudioClip> clickSound;
    std::vector<Ref<Engine::SceneObject>> reflectorLights;

    void ChangeColor();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCFashionShowLightColorChanger);
    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> click;
};

} // namespace Mirrowen::Locations
