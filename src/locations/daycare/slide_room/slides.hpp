// The slides' room's play equipment that carries a figure down by itself once it is put at the top: the big slide
// with its winding chute, the tube slide that swallows a figure and lets it out at the bottom, and the bridge, where
// a ladder or a green slide hung at its end lets figures down from its entrance.
#pragma once

#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

// The big slide: a figure put at the top slides down the winding chute in four quick moves and stays at the bottom.
// Picked up halfway, it stops where the finger took it. Each slide and the bridge put a figure restored in their
// socket at the end of its ride, where it was saved or on its way to.
class MWCBigSlide : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;

protected:
    void WhenStarted() override;

private:
    void Socket_OnBeforeReceivedObject(Ref<MWDraggableObject> figure);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> figure);
    Routine Move(Ref<MWDraggableObject> figure);

    Required<MWSocket> socket{this};
    Ref<MWAudioController> soundCtrl;
    RoutineSlot sliding;
};

// The tube slide: a figure that enters shrinks into the tube, comes out at its exit and slides down growing back to
// full size.
class MWCDaycareTubeSlide : public MWBehaviour {
public:
    static constexpr Vec2 exit{145.63f, 4.58f};

    Ref<MWSocket> socket;
    Ref<Engine::AudioClip> slide;

protected:
    void WhenStarted() override;

private:
    void Socket_OnReceivedObject(Ref<MWDraggableObject> figure);
    void Socket_OnRemovedObject(Ref<MWDraggableObject> figure);
    Routine SlideDown(Ref<MWDraggableObject> figure);
    static void OutAtTheBottom(MWDraggableObject& figure);

    Ref<MWAudioController> slideCtr;
    RoutineSlot sliding;
};

// Where a bridge piece hangs: a ladder ends turned down the bank, the green slide keeps its angle; with a piece in
// place the bridge's entrance takes figures, and when the piece is taken away the figures on the bridge fall.
class MWCBridgeControler : public MWBehaviour {
public:
    Ref<MWSocket> socket2; // the bridge's entrance

protected:
    void WhenStarted() override;

private:
    void Socket_OnReceivedObject(Ref<MWDraggableObject> piece);
    void Socket_OnRemovedObject();

    Required<MWSocket> socket{this};
};

// The bridge's entrance: a figure put there climbs down the ladder or slides down the green slide, whichever hangs
// at the bridge's end; with neither it falls.
class MWCDaycareSlide : public MWBehaviour {
public:
    Ref<Engine::AudioClip> sound;
    Ref<Engine::SceneObject> socket2; // the piece socket's object, whose children name the piece in place

protected:
    void WhenStarted() override;

private:
    void Socket_OnBeforeReceivedObject(Ref<MWDraggableObject> figure);
    Routine Move(Ref<MWDraggableObject> figure);
    bool HasPiece(const char* name) const;

    Required<MWSocket> socket{this};
    Ref<MWAudioController> soundCtrl;
    RoutineSlot sliding;
};

} // namespace Mirrowen::Locations
