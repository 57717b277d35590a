// The waiting room's toilet: the flush handle tilts down and back when tapped, and the toilet brush dipped into the
// bowl sinks behind the rim, follows the finger up and down within limits and scrubs with a looping sound. A tap on
// the lid switches the brush's scrubbing off and on. The paper roll only carries its pictures.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCAirportFlushToilet : public MWInteractive {
public:
    float defaultRotation = 0;
    float targetRotation = 32;
    bool isAnimating = false;

protected:
    void WhenStarted() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCAirportFlushToilet);
    Routine Flush();
    Routine TiltTo(float angle);
};

class MWCAirportToiletBrush : public MWBehaviour {
public:
    static constexpr const char* BrushName = "toiletbrush";

    Ref<Engine::AudioClip> loopSound;
    float minY = 0, maxY = 0; // the brush's world y while it scrubs
    Ref<MWClickableObject> click;
    bool isOver = false;
    bool alreadyCalled = false;
    bool isOn = false; // switched off: brushes are left alone

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCAirportToiletBrush);
    void Toggle();
    void HoldOver(Ref<MWDraggableObject> brush, Vec2 position);
    void Leave(Ref<MWDraggableObject> brush, Vec2 position);
    bool Ignores(const MWDraggableObject& brush) const;

    Required<MWSocket> sock{this};
    Ref<MWAudioController> ac;
};

class MWCAirportToiletPaperSprites : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> sprites;
    std::vector<float> nrOfPieces;
    Ref<MWClickableObject> clickable;

private:
    MW_REFLECTED(MWCAirportToiletPaperSprites);
};

} // namespace Mirrowen::Locations
