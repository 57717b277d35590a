// An umbrella: put into a doll's hand it opens (mirrored in the left hand), picked up again it closes, and hung on
// its stand it stays closed. Its colliders follow the picture it shows.
#pragma once

#include "core/tags/mw_socket_tag.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEUmbrella : public MWInteractive {
public:
    Ref<Engine::AudioClip> openingUmbrella, closingUmbrella;
    Core::MWSocketTag leftHand, rightHand, umbrellaHolder;
    Ref<Engine::SceneObject> inHand;
    Ref<Engine::Transform> flipThis;    // the open umbrella
    Ref<Engine::SceneObject> notInHand; // the closed umbrella

    bool IsOpen() const { return flipThis && flipThis->Owner().ActiveSelf(); }

protected:
    void OnPointerDown(Ref<MWBehaviour>, Vec2) override;
    void OnOverSocketRecieve(Ref<MWBehaviour>, Ref<MWSocket>) override;

private:
    MW_REFLECTED(MWEUmbrella);
    void Look(bool open, float mirror);
    void Fit();
};

} // namespace Mirrowen::Extensions
