// A shop sign or a display that shows its next picture at each tap, round and round; an empty picture shows nothing.
// The picture's tap target is the clickable on its own object unless one is given.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCMallOnClickSprite : public MWBehaviour {
public:
    Ref<MWClickableObject> clickable;
    std::vector<Ref<Engine::Sprite>> sprites;
    int currentSprite = 0;
    Ref<Engine::SpriteRenderer> spriteRenderer;

    // Shows the picture at index; an index outside the pictures changes nothing.
    void SetSprite(int index);

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCMallOnClickSprite);
    void HandlePointerDown();
    void Show();
};

} // namespace Mirrowen::Locations
