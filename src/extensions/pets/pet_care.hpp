// A thing for looking after a pet, held to its face for a moment: a pot of mud makes it dirty, a shampoo bottle
// lathers it clean, a paint pot dyes its fur. It acts once each time it is brought to a face. Times are seconds.
#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEPetController;

class MWEPetCare : public Core::MWInteractive {
public:
    enum class Care : std::int32_t { Dirty = 0, Wash = 1, Dye = 2 };

    Care care = Care::Wash;
    float holdTime = 0.4f;            // at the face before it acts
    Ref<Engine::SceneObject> bubbles; // the template of the lather, for washing (templates/<group>/<name>)
    float washTime = 2;               // the lather lasts this long; the pet is clean when it goes
    Ref<Engine::AudioClip> sound;     // with the lather
    int layer = 0;                    // the fur layer a dye paints
    int paletteIndex = 0;             // in the pets' dye colours

    // Does what the thing does to the pet, at once.
    void Apply(MWEPetController& pet);

protected:
    void WhenDestroyed() override;
    void OnOverHoverHold(Ref<Core::MWBehaviour> sender, Ref<Core::MWHovering> hover) override;
    void OnOverHoverExit(Ref<Core::MWBehaviour> sender, Ref<Core::MWHovering> hover) override;

private:
    MW_REFLECTED(MWEPetCare);
    Ref<Engine::SceneObject> lather; // read from its template on first use
    bool done = false;               // acted during this stay at the face
};

} // namespace Mirrowen::Extensions
