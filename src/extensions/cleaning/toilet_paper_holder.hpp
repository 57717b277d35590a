// The holder on the wall that hangs a full roll of toilet paper: tapped there the roll hands out sheets from its own
// spawner, and when the last sheet is gone the empty tube falls off.
#pragma once

#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWSpawnerBase;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

class MWEToiletPaper;

class MWEToiletPaperHolder : public MWBehaviour {
public:
    int SheetsLeft() const { return maxPiece; }
    bool HasRoll() const { return static_cast<bool>(paper_spawn); }

protected:
    void WhenStarted() override;

    // The hotel's holder: the roll on it is drawn in the roll's own colour (white without one), a tap on it pulls a
    // sheet at once, and an empty roll drops in the holder's order.
    bool tintsRoll = false;

private:
    MW_REFLECTED(MWEToiletPaperHolder);
    void HandleBeforeReceive(Ref<MWDraggableObject> draggable);
    void HandleSpawned(Ref<MWDraggableObject> sheet);
    void Hang(MWEToiletPaper& roll);
    void RemoveRoll();

    Ref<MWSocket> paper_socket;
    Ref<Engine::SpriteRenderer> _full;
    Ref<Core::MWSpawnerBase> paper_spawn;
    int maxPiece = 0;
};

} // namespace Mirrowen::Extensions
