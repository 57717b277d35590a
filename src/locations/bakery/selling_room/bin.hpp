// The selling room's bin: its lid opens when something is carried over it, and what is dropped in goes away, back to
// where it came from.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBakerySellingTrash : public MWBehaviour {
public:
    Ref<MWSocket> sock;
    Ref<Engine::SpriteRenderer> trash; // the open bin

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakerySellingTrash);
    void Entered();
    void Received(Ref<MWDraggableObject> draggable);
};

// The little bin by the decoration tray: a tap on it throws away what lies on the tray, with a puff.
class MWCBakeryTrash : public MWBehaviour {
public:
    Ref<MWSocket> decorSocket;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCBakeryTrash);
    void Tapped();
};

} // namespace Mirrowen::Locations
