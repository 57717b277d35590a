// A blender: a cup (a bottle or a tumbler) goes into its mixer socket and food into the cup, or into the machine's
// own jug beside it; a tap on the machine, or with autoStart the arrival of the cup or of food, mixes. The foods go,
// the machine runs in their mixed colour for the length of its sound, and the cup fills with a drink of that colour.
// While it runs neither the machine nor the cup can be touched. Other machines (a cup filler) listen to OnStartMixing
// and OnEndMixing, raised first and last.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/math/vec.hpp"
#include "engine/time/routine.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
}
namespace Mirrowen::Core {
class MWAudioController;
class MWClickableObject;
class MWSocket;
} // namespace Mirrowen::Core
namespace Mirrowen::Extensions {
class MWELiquidItem;
class MWEFoodItem;
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCSmoothieMachine : public MWBehaviour {
public:
    Engine::Event<> OnStartMixing, OnEndMixing;
    Ref<Engine::SceneObject> rSplashRenderer;  // a splash picture, kept clear
    Ref<Engine::SceneObject> rRuningAnimation; // the running look, tinted in the drink's colour
    Ref<Core::MWSocket> mixerSocket;           // takes the cup
    Ref<Core::MWSocket> foodSocket;            // whose arrivals also start a mix
    Ref<Engine::AudioClip> onSound;            // a mix lasts its length
    bool autoStart = true;

    bool IsMixing() const { return mixing; }

protected:
    void WhenStarted() override;
    void WhenSaving() override;
    void WhenDestroyed() override;

private:
    void HandleMixerSoketOnReceivedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object);
    void HandleMixerSoketOnRemovedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object);
    void HandleFoodSoketOnReceivedObject(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> object);
    void HandleOnPointerDown(Ref<MWBehaviour> sender, Engine::Vec2 position);
    void HandleOnBeforeSave();
    bool CupHasFood();
    void EnableColliders(bool on);
    Engine::Routine StartMixing();
    Engine::Routine FadeOutSplashRenderer();

    Ref<Core::MWClickableObject> clickable;
    Ref<Core::MWAudioController> audioController;
    Ref<Extensions::MWELiquidItem> smoothieCup; // a bottle or a cup
    Ref<Core::MWDraggableObject> smoothieCupDraggable;
    std::vector<Ref<Extensions::MWEFoodItem>> _foodItems;
    Engine::Color _foodColor;
    Ref<Extensions::MWEObjectAnimation> runningAnimation;
    Ref<Engine::SpriteRenderer> splashRenderer;
    bool mixing = false;
};

} // namespace Mirrowen::Locations
