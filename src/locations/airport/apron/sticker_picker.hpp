// The paint machine's sticker screen: a row of the unlocked stickers like the colour row, a small on-screen plane
// that wears the sticker under the frame, and the green button that puts that sticker on the aeroplane with a
// little flourish. The aeroplane's skin keeps which sticker it wears; child 0 of each sticker container is "none".
// Which stickers the row offers is the unlock list of MWCAirportStickerUnlockableSaver, kept with the room.
#pragma once

#include <vector>

#include "locations/airport/apron/carousel.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportStickerChanger : public MWBehaviour {
public:
    Ref<MWClickableObject> leftArrow, rightArrow, greenButton;
    Ref<Engine::SceneObject> stickersOnPlane; // the on-screen plane's stickers, one child per sticker
    Ref<Engine::SceneObject> unlockables;     // the sticker container of the row
    std::vector<Ref<Engine::SceneObject>> stickerPoses;
    Ref<Engine::SceneObject> stickersOnBigPlane; // the aeroplane's stickers, in the same order
    Ref<Engine::AudioClip> sound;
    float animDuration = 0.6f;
    Ref<Engine::SceneObject> selector;
    Vec3 parkedAt{0, -60, 0};
    std::vector<int> stickerIndices;

    void RenderStickers();
    void PopulateStickers(int dir);
    void ApplyIndices();
    // Puts the sticker under the frame on the aeroplane.
    void ClickedGreen();
    Carousel& Row() { return row; }
    // The aeroplane wears the skin's sticker, and only it.
    void LoadStickersOnPlanes();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void ClickedLeft() { PopulateStickers(-1); }
    void ClickedRight() { PopulateStickers(+1); }
    void ShowPreview(bool on);
    Routine ChangeSticker(Ref<Engine::SceneObject> sticker);
    Routine Pause();

    Carousel row;
    std::vector<Held> arrowsDeaf;
    RoutineSlot pausing;
    OwnSound stick;
};

class MWCAirportStickerUnlockableSaver : public MWBehaviour {
public:
    std::vector<int> unlockedIndices{1};
    Ref<MWCAirportStickerChanger> sticker;

    bool Unlock(int index);
    void UpdateIndices();

protected:
    void WhenStarted() override { UpdateIndices(); }
    void WhenLoaded() override { UpdateIndices(); }
};

} // namespace Mirrowen::Locations
