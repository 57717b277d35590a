// The window blind's buttons: holding one rolls the blind up or down, with a looping whirr, until it is let go or the
// blind reaches its end.
#pragma once

#include <cstdint>

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportJalousieBtn : public MWInteractive {
public:
    enum class JalousieBtnType : std::int32_t { up = 1, down = -1 };

    Ref<Engine::SceneObject> jalousie;
    float topPos = 0, botPos = 0; // the blind's highest and lowest world y
    JalousieBtnType direction = JalousieBtnType::up;
    float time = 1; // the larger, the slower it rolls
    Ref<Engine::AudioClip> jalousieLoopSound;

    void MoveJalousie();

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnPointerHold(Ref<MWBehaviour>, Vec2) override;
    void OnPointerUp(Ref<MWBehaviour>, Vec2) override;

private:
    bool CanMove() const;
    void StopSound();

    Ref<MWAudioController> ac;
};

} // namespace Mirrowen::Locations
