// A log of the workshop's bench: it shows whether it lies on the bench, marks which carpentry tools have worked it,
// and turns into a finished piece once both tools of one of its recipes have.
#pragma once

#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"
#include "extensions/workshop/carpentry_tool.hpp"

namespace Mirrowen::Extensions {

class MWECarpentryLog : public MWInteractive {
public:
    using Tools = MWECarpentry::Tools;
    // Two tools that, both done, make the result.
    struct Combinations {
        Tools tool1 = Tools::saw;
        bool hasBeenWorkedTool1 = false;
        Tools tool2 = Tools::saw;
        bool hasBeenWorkedTool2 = false;
        Ref<Engine::Sprite> result;
    };

    Ref<Engine::Sprite> normalSprite, inSocketSprite, treatedSprite;
    std::vector<Combinations> combinations;
    bool canBeWorked = true;

    bool CanBeWorked(Tools tool) const;
    void WorkingOnTheLog(Tools tool);
    void ResetLog();
    Ref<Engine::Sprite> Shown() const;

protected:
    void WhenStarted() override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    void Show(const Ref<Engine::Sprite>& s);
    Ref<Engine::SpriteRenderer> sr;
};

} // namespace Mirrowen::Extensions
