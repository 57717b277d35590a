// A roll of toilet paper, full or an empty tube, and the holder on the wall that hangs a full one: tapped there it
// hands out sheets from the roll's own spawner, and when the last sheet is gone the empty tube falls off. A roll back
// from its box is full again.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
class MWSpawnerBase;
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
    void HandleDestroy(Ref<MWBehaviour> sender);
    void Show(const Ref<Engine::Sprite>& picture);
};

class MWEToiletPaperHolder : public MWBehaviour {
public:
    int SheetsLeft() const { return maxPiece; }
    bool HasRoll() const { return static_cast<bool>(paper_spawn); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEToiletPaperHolder);
    void HandleBeforeReceive(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable);
    void HandleSpawned(Ref<MWBehaviour> sender, Ref<MWDraggableObject> sheet);
    void Hang(MWEToiletPaper& roll);
    void RemoveRoll();

    Ref<MWSocket> paper_socket;
    Ref<Engine::SpriteRenderer> _full;
    Ref<Core::MWSpawnerBase> paper_spawn;
    int maxPiece = 0;
};

} // namespace Mirrowen::Extensions
