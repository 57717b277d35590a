// A roll of toilet paper, full or an empty tube, and the holder on the wall that hangs a full one: tapped there it
// hands out sheets from the roll's own spawner, and when the last sheet is gone the empty tube falls off. A roll back
// from its box is full again.
#pragma once

#include "core/clicking/mw_interactive.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace Mirrowen::Core {
class MWClickSpawner;
class MWSpawnerBase;
} // namespace Mirrowen::Core

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEToiletPaper : public Core::MWInteractive {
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
    void HandleBeforeReceive(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> draggable);
    void HandleSpawned(Ref<MWBehaviour> sender, Ref<Core::MWDraggableObject> sheet);
    void Hang(MWEToiletPaper& roll);
    void RemoveRoll();

    Ref<Core::MWSocket> paper_socket;
    Ref<Engine::SpriteRenderer> _full;
    Ref<Core::MWSpawnerBase> paper_spawn;
    int maxPiece = 0;
};

} // namespace Mirrowen::Extensions
