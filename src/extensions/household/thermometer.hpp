// A thermometer a child puts to a figure's mouth or forehead: let go there it clips on tilted by rotateToZ degrees
// and its liquid column rises with a rising sound; picked up again it stands up and the column falls. In a hand it
// is held at the hand's angle with the column at rest. Times are seconds.
#pragma once

#include "engine/object/scene_object.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/toys/sticks_where_dropped.hpp"

namespace Mirrowen::Extensions {

class MWEThermometer : public MWEOnHoverUpAttach {
public:
    Ref<Engine::AudioClip> increaseTempSound, decreaseTempSound;
    Ref<Engine::SceneObject> scaleLiquid; // the column; its x scale is the reading
    int rotateToZ = 60;
    float duration = 1;
    float minScaleX = 0.07f;
    float maxScaleX = 1;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnOverHoverUp(Ref<MWBehaviour> sender, Ref<MWHovering> hover) override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    void Attached();
    void Detached();
    void Received(Ref<MWSocket> socket);
    void PlayTemperature(const Ref<Engine::AudioClip>& clip);
    void TurnTo(float degrees, float seconds);

    Ref<MWAudioController> _audio;
    int _originalSortingOrder = 0;
    Ref<MWDraggableObject> _draggable;
    bool listening = false;
};

} // namespace Mirrowen::Extensions
