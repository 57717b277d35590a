// The holder for film reels: a reel put in shows its wound-up pictures and stacks no more; taken out, it shows its
// loose pictures and stacks again. What is not a plain reel falls out.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// A reel's clickable part, found below its own object; while the reel is a pile, the reels on it lie below it.
Ref<MWClickableObject> ReelClickablePart(const Engine::SceneObject& reel);

class MWCCinemaFilmSocket : public MWBehaviour {
protected:
    void WhenStarted() override;

private:
    void HandleReceived(Ref<MWDraggableObject> reel);
    void HandleRemoved(Ref<MWDraggableObject> reel);

    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
