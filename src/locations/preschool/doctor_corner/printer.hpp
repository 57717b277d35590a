// The doctor corner's result printer: each examination prints the card of the trouble found into the tray, with a
// printing animation. A card still lying in the tray drops out first; taking a card out plays the animation back.
// Each trouble has its own stack of cards, under its spawner's "pool".
#pragma once

#include <vector>

#include "core/objects/r_component.hpp"
#include "core/objects/r_game_object.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCPreschoolPrinter : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> frames;
    float animationSpeed = 0.1f; // seconds a picture
    Ref<Engine::AudioClip> sound;
    Core::RComponent rSocket;
    Ref<MWSocket> socket;
    std::vector<Core::RComponent> rPrintSpawners; // one a condition code, in code order
    std::vector<Ref<MWClickableObject>> printSpawners;
    Core::RGameObject rPrinter;
    Ref<Engine::SpriteRenderer> spr;

    void Spawn(int index);

protected:
    void WhenStarted() override { StartRoutine(*this, SetUp()); }

private:
    MW_REFLECTED(MWCPreschoolPrinter);
    Routine SetUp();
    Routine PlayAnim(bool first);
    void TakePrint();
    Ref<MWDraggableObject> CardInTray() const;
    RoutineSlot anim;
};

} // namespace Mirrowen::Locations
