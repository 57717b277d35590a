// A dinosaur bone of the museum's dig. It lies dirty in the mud; brushing or washing it shows it cleaner, one look
// at a time, from the dirtiest (the first of `states`) to clean (the last). Its place in the skeleton, a washing place
// that holds a target for this very bone, takes it only once it is clean; washing places without a target take it as
// it is. Going back to its pool it is dirty again. Times are seconds of game time.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEDinoBones : public Core::MWInteractive {
public:
    bool hasBeenMoved = false; // picked up since it last lay in mud
    Core::SensitiveType mudTag;
    Core::SensitiveType washingTag; // the washing places and the skeleton's places
    std::vector<Ref<Engine::Sprite>> states;
    float changingSpeed = 0.5f; // per look while washing
    int curr = 0;
    bool hasBeenWashed = false;

    // Steps through the looks every changingSpeed seconds until clean; StopWashing holds it where it is.
    void StartWashing();
    void StopWashing();
    // One look cleaner; on the clean look it counts as washed.
    void CleaningWithBrush();
    // Shows a look without making it the current one.
    void SetToState(int index);
    // The veto of a skeleton's place while the bone is not on its clean look.
    bool HasNotBeenWashed(Ref<MWSocket> socket);
    bool IsClean() const { return hasBeenWashed; }

protected:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEDinoBones);
    void DraggableDestroy();
    Engine::Routine Washing();

    Ref<Core::MWDraggableObject> draggable;
};

} // namespace Mirrowen::Extensions
