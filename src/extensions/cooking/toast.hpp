// A slice of bread for the toaster. Only a whole slice goes in: one with a bite taken is thrown out of any socket at
// once. Toasted, it shows its toasted pictures.
#pragma once

#include <string>
#include <vector>

#include "core/tags/mw_socket_tag.hpp"
#include "engine/animation/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEToast : public Core::MWInteractive {
public:
    // The toasted pictures, entry by entry like the food's bite pictures.
    std::vector<Ref<Engine::Sprite>> toastedStates;
    std::string animationName;
    Core::MWSocketTag toastSocket; // its tag is the toaster's slot
    bool canBetoasted = false;

    // Whether the food is whole.
    bool CheckIfStage();
    // Shows the toasted pictures, now and for every later bite.
    void ChangeSprites();

protected:
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEToast);
};

} // namespace Mirrowen::Extensions
