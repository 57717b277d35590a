// Grandma's jewellery box in the hallway. A tap opens its lid to a little tune and a place for trinkets; another
// shuts it, and the place takes nothing while it is shut.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWEObjectAnimation;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCGrandparentsJewelryBox : public MWBehaviour {
public:
    static constexpr float MusicVolume = 0.5f;

    Ref<Engine::AudioClip> music;
    bool isOpen = false;

    bool Playing() const;

protected:
    void WhenStarted() override;

private:
    void HandleTap();

    Ref<Extensions::MWEObjectAnimation> lidAnim;
    Ref<MWSocket> socket;
    Ref<MWClickableObject> clickable;
    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
