// A popcorn box whose heap sinks as popcorn is eaten at a mouth or taken by hand: five portions at most, and when
// the last is gone the box's spawner of the chosen colour hands out no more. Popcorn machines fill it.
#pragma once

#include <cstdint>

#include "core/objects/mw_behaviour.hpp"
#include "core/spawning/mw_click_spawner.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

using Core::MWClickSpawner;

class MWEPopcornBox : public MWBehaviour {
public:
    enum class whatPopCornIsSelected : std::int32_t { blue = 0, red = 1, yellow = 2 };
    static constexpr int MaxLevel = 5;

    Ref<Engine::SpriteRenderer> popcorn; // the heap
    int currLevel = 0;                   // portions left
    Ref<MWClickSpawner> popcornSpawnerBlue, popcornSpawnerYellow, popcornSpawnerRed;
    whatPopCornIsSelected selectedPopcorn = whatPopCornIsSelected::blue;
    Ref<Engine::AudioClip> customConsumeSound;
    float startY = 0.133f; // the heap's local y when empty
    float step = 0.05f;    // how far the heap rises per portion
    float _consumeDelay = 0.3f;
    bool _canBeConsumed = true;

    // Sets the filling level, 0 to 5; a higher one is ignored.
    void popcornState(int level);
    // The collider a finger lifts the box by; none outside a draggable.
    Ref<Engine::Collider2D> DragCollider() const;
    // Full of one colour, the box's parts named after it ("Red", "Yellow", "Blue") answer taps.
    void OpenPartsOf(whatPopCornIsSelected colour);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEPopcornBox);
    void HandleHover(Ref<Core::MWHovering> hover);
    void HandleSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleDestroy();
    void SwitchOff(const Ref<MWClickSpawner>& spawner);
    Engine::Routine YConsumePause();

    Ref<MWDraggableObject> _draggableObject;
    Engine::RoutineSlot pause;
};

} // namespace Mirrowen::Extensions
