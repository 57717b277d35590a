// The paint machine's colour screen: a row of the unlocked colour swatches, a small preview plane in the colour
// under the frame, and the green button that mixes it. The mixer churns for a while, its base keeps the colour, and
// the tank of the paint gun waiting in its holder fills with it; then the gun can be carried off to paint the
// aeroplane. Which colours the row offers is the unlock list of MWCAirportPaintUnlockableSaver, kept with the room;
// a colour the gift parachute unlocks joins the end of the row at once.
#pragma once

#include <vector>

#include "core/objects/mw_draggable_object.hpp"
#include "locations/airport/apron/carousel.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Locations {

class MWCAirportPaintSelector : public MWBehaviour {
public:
    Ref<MWClickableObject> leftArrow, rightArrow, greenButton;
    Ref<Engine::SpriteRenderer> miniPlane;            // the preview
    Ref<Engine::SceneObject> mixingAnim;              // a frame animation whose first three children take the colour
    Ref<Engine::SpriteRenderer> mixerBase;            // keeps the last mixed colour
    Ref<Engine::AudioClip> pourSound;                 // as the tank fills
    Ref<Engine::SceneObject> unlockables;             // the swatch container: one child per colour
    std::vector<Ref<Engine::SceneObject>> colorPoses; // the five slots, left to right
    std::vector<Ref<Engine::Collider2D>> topButtonColliders; // the machine's screen buttons, deaf while mixing
    Ref<MWSocket> gunSocket;                                 // the paint gun's holder
    Ref<Engine::SpriteRenderer> bigPlane, bigPlaneMask;
    Ref<Engine::SceneObject> selector; // the frame
    Vec3 parkedAt{0, -60, 0};
    float mixTime = 2, fillTime = 2;
    std::vector<int> colorIndices; // the unlocked colours, from the saver

    Color paintColor = Color::White(); // of the last mix

    void RenderColors();
    void PopulateColors(int dir);
    int RewardIndex() const { return row.RewardIndex(); }
    // The colour a swatch stands for: white when the swatch is switched off.
    Color SwatchColor(int child) const;
    // The row as it stands: set from colorIndices by the saver.
    Carousel& Row() { return row; }
    void ApplyIndices();

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    void ClickedLeft() { PopulateColors(-1); }
    void ClickedRight() { PopulateColors(+1); }
    void ClickedGreen();
    Routine Mix();
    Routine Pause();
    Ref<MWDraggableObject> Gun() const;
    void Preview();

    Carousel row;
    std::vector<Held> arrowsDeaf, buttonsDeaf;
    Held greenDeaf, gunDeaf;
    RoutineSlot mixing, pausing;
    OwnSound pour;
};

// The unlocked colours, in the order they were unlocked; the room keeps the list.
class MWCAirportPaintUnlockableSaver : public MWBehaviour {
public:
    std::vector<int> unlockedIndices{0};
    Ref<MWCAirportPaintSelector> paint;

    // Adds a colour unless it is there already; true when it was new.
    bool Unlock(int index);
    void UpdateIndices();

protected:
    void WhenStarted() override { UpdateIndices(); }
    void WhenLoaded() override { UpdateIndices(); }
};

// The paint gun: while it is carried over the aeroplane with paint in its tank, it paints the aeroplane that colour,
// and the aeroplane's skin keeps it.
class MWCAirportPaintGun : public MWBehaviour {
public:
    Ref<Engine::SpriteRenderer> tank;                // its colour is the paint; empty while its x scale is small
    std::vector<Ref<Engine::SpriteRenderer>> planes; // what it paints: the aeroplane and its mask
    Ref<Engine::Collider2D> planeArea;               // where over the aeroplane it paints
    Ref<Engine::AudioClip> spraySound;

    bool HasPaint() const;
    // Paints when the gun's middle is over the aeroplane; true when it did.
    bool PaintHere();

protected:
    void WhenStarted() override;

private:
    void Dragged();
    Required<MWDraggableObject> draggable{this};
    OwnSound spray;
};

} // namespace Mirrowen::Locations
