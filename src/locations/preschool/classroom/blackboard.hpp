// The classroom's blackboard. A tap on a piece of chalk in the tray picks it up with a little hop; a finger dragged
// over the board then carries the piece, kept on the board, and writes a line behind it; lifting the finger sends the
// piece gliding back to the tray. The sponge is a piece too: it writes the board's own black, which wipes the chalk
// away. The drawing lives in the board's picture while the room stands; it is not saved, so a new board is blank.
#pragma once

#include "engine/math/vec.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class AudioClip;
class RenderTarget;
class Sprite;
class Texture;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCPreschoolChalk;

class MWCPreschoolBlackboard : public MWInteractive {
public:
    // What one piece writes with.
    struct Chalk {
        Ref<MWCPreschoolChalk> obj; // the piece; it fills this in when it starts
        Color color{1, 1, 1, 1};
        float scale = 0.002f; // half a stroke's width, the board being 1 across and 1 high
        bool isSponge = false;
        Vec3 ogPos{0, 0, 0}; // where the piece rests in the tray, locally
    };

    Ref<Engine::SpriteRenderer> board; // shows the drawing, spread over the drawing area
    Chalk mainChalk;                   // the piece in hand
    int chalkOrder = 31;               // the sorting order of the piece while it writes
    Ref<Engine::AudioClip> drawingSound, deleteSound;
    int texwidth = 300, texheight = 200;

    // One stroke segment between two points of the drawing area, measured from its lower left corner.
    void DrawLine(Vec2 localStart, Vec2 localEnd, float scale, Color drawcol, bool smooth);
    void SimulatePointerUp(Ref<MWBehaviour> sender, Vec2 position) { OnPointerUp(sender, position); }

    Ref<Engine::RenderTarget> Texture() const { return texture; }
    Ref<MWAudioController> DrawSound() const { return acDraw; }
    Ref<MWAudioController> DeleteSound() const { return acDelete; }
    bool Stroking() const { return oldPos != compVect; }

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWCPreschoolBlackboard);
    Routine YGoBack(Chalk chalk);
    void FindBounds();

    Ref<MWAudioController> acDraw, acDelete;
    Vec2 oldPos{-1, -1};
    const Vec2 compVect{-1, -1};
    Ref<MWClickableObject> click;
    Ref<Engine::BoxCollider2D> box;
    Ref<Engine::RenderTarget> texture;
    Ref<Engine::Texture> shown; // what the board shows: the drawing as it stood at the last frame's end
    Ref<Engine::Sprite> shownSprite;
    bool changed = false;
    float width = 1, height = 1;
    float minbordx = 0, maxbordx = 0, minbordy = 0, maxbordy = 0;
    RoutineSlot chalkBack; // at most one piece glides home at a time, and none outlives the board
};

// A piece of chalk, or the sponge, in the board's tray.
class MWCPreschoolChalk : public MWInteractive {
public:
    Ref<MWCPreschoolBlackboard> board;
    MWCPreschoolBlackboard::Chalk chalk;

    Ref<Engine::SpriteRenderer> Sprite() const { return sprite; }
    bool Hopping() const { return hop.IsRunning(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCPreschoolChalk);
    void HandleClick(Vec2 position);
    Routine Animate();

    Ref<Engine::SpriteRenderer> sprite;
    Ref<MWClickableObject> click;
    Vec3 oRot;
    float oY = 0;
    RoutineSlot hop;
};

} // namespace Mirrowen::Locations
