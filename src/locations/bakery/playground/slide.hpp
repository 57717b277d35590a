// The playground's slide: a doll sat at its top glides down to its foot, stands up there with a splash and a
// whoosh; anything else put there only makes the slide's sound.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Extensions {
class MWECharacterController;
class MWEInstantiateParticleSystem;
} // namespace Mirrowen::Extensions

namespace Mirrowen::Locations {

class MWCBakerySlide : public MWBehaviour {
public:
    static constexpr Vec2 Foot{0.32f, -1.15f}; // where a rider lands, from the top
    static constexpr float RideTime = 1.5f;

    Ref<Engine::AudioClip> slideSound, endSlideSound;

    Ref<Extensions::MWECharacterController> Rider() const { return _character; }
    void SwoopComplete();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakerySlide);
    void Received(Ref<MWDraggableObject> object);
    void Removed(Ref<MWDraggableObject> object);

    Required<MWSocket> _socket{this};
    Ref<MWAudioController> _audioController;
    Ref<Extensions::MWECharacterController> _character;
    Ref<Extensions::MWEInstantiateParticleSystem> _splashPSInstance;
};

} // namespace Mirrowen::Locations
