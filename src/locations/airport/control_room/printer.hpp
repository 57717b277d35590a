// The control room's printer and its pack of paper. A tap on the pack hands out a sheet, and the pack's picture
// shows whether it is full, half used or empty. A blank sheet put into the printer's tray is printed: the lamp
// blinks, the printer whirs through its frames, and the sheet comes out printed; anything else is thrown out
// again. A sheet put back into the pack is blank again.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCAirportPrinter : public MWResponse {
public:
    static constexpr const char* SheetName = "Blank_Paper";

    Ref<Engine::SpriteRenderer> led;
    Ref<Engine::Sprite> ledOn, ledOff;
    Ref<Engine::SpriteRenderer> printerSpr;
    std::vector<Ref<Engine::Sprite>> printAnimSprites;
    Ref<Engine::Sprite> emptySprite;
    Ref<Engine::Sprite> printedPaper;
    Ref<Engine::AudioClip> printingSound;

    static bool IsPrinted(MWDraggableObject& sheet, const Ref<Engine::Sprite>& printed);

protected:
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> object) override;

private:
    MW_REFLECTED(MWCAirportPrinter);
    Routine PrintingProcess(Ref<MWDraggableObject> sheet);
    void Lamp(bool lit);

    RoutineSlot printing;
};

class MWCAirportPaperPack : public MWBehaviour {
public:
    Ref<Core::MWClickSpawner> spawner;
    Ref<Engine::SceneObject> unopenedState, fullState, halfState, emptyState;
    Ref<Engine::Sprite> blankPaper;

    void ChangeSprite();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportPaperPack);
    void ReceivedPaper(Ref<MWBehaviour> sheet);
};

// Marks the control room's printer.
class MWCAirportControlRoomPrinter : public MWBehaviour {};

} // namespace Mirrowen::Locations
