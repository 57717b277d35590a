// A roll of toilet paper, full or an empty tube, as the holder on the wall hangs it. A roll back from its box is full
// again.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEToiletPaper : public MWInteractive {
public:
    Ref<Engine::Sprite> fullSprite, emptySprite, holderSprite;
    bool isEmpty = false;
    Ref<Core::MWClickSpawner> spawner; // the sheets it hands out

    void ChangeToEmpty();
    void ChangeToFull();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEToiletPaper);
    void HandleDestroy();
    void Show(const Ref<Engine::Sprite>& picture);
};

} // namespace Mirrowen::Extensions
