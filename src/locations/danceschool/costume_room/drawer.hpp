// A drawer of the costume room: a tap slides it open, and its socket comes within reach; the next tap slides it shut
// and the socket goes out of reach. It takes no tap while it slides, and a save during a slide finds it done.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/tween/tween.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCDanceSchoolDrawer : public MWBehaviour {
public:
    static constexpr float SlideTime = 0.3f;

    Ref<Engine::SceneObject> socket;
    Ref<Engine::AudioClip> open, close;
    Vec2 openLimits, closedLimits; // the drawer's local x and y
    float socketPosOpen = 0;       // the socket's local y while open
    bool isOpen = false;

    void SetThings();
    bool Sliding() const { return slide.IsActive(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override;

private:
    MW_REFLECTED(MWCDanceSchoolDrawer);
    void Clickable_OnPointerDown();
    void PlaceSocket(float y);

    Required<MWClickableObject> clickable{this};
    Held deaf;
    Engine::Tween slide;
};

} // namespace Mirrowen::Locations
