// A bird that flaps for 3 s when touched.
#pragma once

#include <cstdint>
#include <vector>

#include "core/clicking/mw_interactive.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/characters/mwe_character_controller.hpp"

namespace Mirrowen::Extensions {

class MWEBird : public Core::MWInteractive {
public:
    std::string loopAnim, defaultAnim; // states of its animator

    void StopAnimation();

protected:
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEBird);
};

} // namespace Mirrowen::Extensions
