// A carried thing that fades away and goes back to its pool: a used tissue, a popped bubble, a diaper once worn.
// It fades on start, on a tap, on release, or when it enters sockets of chosen tags (each rule with its own wait
// and length, or one that stops any fade). Times are seconds of game time; the alpha runs down over fadeTime, so a
// socket rule of shorter length starts part-way down.
#pragma once

#include "engine/reflect/register.hpp"
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_tags_definitions.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Core {
class MWSprites;
}

namespace Mirrowen::Extensions {

class MWEFadeObject : public Core::MWInteractive {
public:
    struct mySockets {
        Core::MWTagsDefinitions::SensitiveType tag;
        float fadeDelayTime = 0;
        float fadeTime = 0;
        bool noFade = false;           // stops any fade and starts none
        bool disableColliders = false; // every collider below the thing is off while it fades
    };

    Engine::Ref<Core::MWDraggableObject> draggable;
    float fadeDelayTime = 2;
    float fadeTime = 2;
    bool fadeOnStart = false, fadeOnClick = false, stopOnClick = false;
    bool disableOnFade = false; // the body leaves the physics simulation while it fades
    std::vector<mySockets> inSocketFade;
    Engine::Ref<Core::MWSprites> sprites;
    bool hasSocket = false;
    bool isFading = false;

    // A fade with the defaults, when the object is active.
    void StartFade();
    void StopFade();

protected:
    void WhenStarted() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    MW_REFLECTED(MWEFadeObject);
    void Fade(float delay, float duration, bool disableColliders);
    Engine::Routine YFade(float delay, float duration, bool disableColliders);
    void SetColliders(bool on);
    void Pressed(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position);
    void Released(Engine::Ref<Core::MWBehaviour> sender, Engine::Vec2 position);
    void Received(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket);
    void Removed(Engine::Ref<Core::MWBehaviour> sender, Engine::Ref<Core::MWSocket> socket);
    void Pooled(Engine::Ref<Core::MWBehaviour> sender);
    void ResetColors();

    Engine::RoutineSlot fade;
};

} // namespace Mirrowen::Extensions
