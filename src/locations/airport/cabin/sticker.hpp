// A sticker on the cabin wall that grows to its full size at a tap.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportStickerApplying : public MWBehaviour {
public:
    static constexpr float fullWidth = 5.37f, fullHeight = 4.55f;

    bool apply = false;
    float numberToBe = 0; // the size being grown; it is never reset

protected:
    void WhenStarted() override;

private:
    void Clicked();
    Routine Apply();

    Ref<Engine::SpriteRenderer> spriteR;
    Ref<MWClickableObject> clickable;
};

} // namespace Mirrowen::Locations
