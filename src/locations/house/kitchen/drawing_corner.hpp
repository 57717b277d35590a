// The drawing corner: a preview of the chosen pictures, and a place that tells a drawing it has arrived.
#pragma once

#include <vector>

#include "core/tags/mw_tags_definitions.hpp"
#include "engine/render/sprite.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
class StateMachine;
} // namespace Mirrowen::Engine
namespace Mirrowen::Core {
class MWSocket;
} // namespace Mirrowen::Core

namespace Mirrowen::Locations {

class MWCHomeDrawingPreview : public MWBehaviour {
public:
    std::vector<Ref<Engine::SpriteRenderer>> backgroundSRs, foregroundSRs;

    void SetBackgrounds(Ref<Engine::Sprite> bgSprite, Ref<Engine::Sprite> fgSprite);
    // The form a scene calls, which passes one argument: a sample whose first picture below it is the background
    // and whose second is the foreground (a missing one shows none). A picture card on the wall is such a sample.
    void SetBackgroundsFrom(Ref<Engine::SceneObject> sample);
    void ResetPreviews();
};

// A drawing's state machine hears "ev0" at the end of the frame it arrives in, unless it was taken out already.
class MWCHomeOnReceiveDrawing : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleOnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    void HandleOnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object);
    Engine::Routine SendFSMEvent(Ref<Engine::StateMachine> machine);

    Ref<Core::MWSocket> socket;
};

} // namespace Mirrowen::Locations
