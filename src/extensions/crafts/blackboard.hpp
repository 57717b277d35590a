// A blackboard a child draws on with a finger. The piece of chalk tapped last follows the finger over the board and
// leaves a line in its colour; the sponge, tapped instead, wipes what it passes over. The drawing is a picture the
// board owns (texwidth x texheight pixels over the board's touch area) and lasts as long as the board; it is not
// saved. Chalk pieces sit in the tray with MWEChalk: a tap chooses one and makes it hop.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEChalk;

class MWEBlackboard : public Core::MWInteractive {
public:
    // One piece of the tray, as the piece itself describes it.
    struct Chalk {
        Ref<MWEChalk> obj;
        Engine::Color color = Engine::Color::White();
        float scale = 0.002f; // half the stroke's width, as a share of the board's width and height
        bool isSponge = false;
        Engine::Vec3 ogPos; // the piece's local rest place
    };

    Ref<Engine::SpriteRenderer> board; // shows the drawing over the board's touch area
    Chalk mainChalk;                   // the piece in use
    int chalkOrder = 31;               // sorting order of the piece while it draws
    Ref<Engine::AudioClip> drawingSound, deleteSound;
    bool isDrawing = false;
    int texwidth = 300, texheight = 200;

    // Draws a stroke from a to b, in world units from the board's lower-left corner.
    void DrawLine(Vec2 a, Vec2 b, float scale, Engine::Color color, bool smooth);
    Ref<Engine::Texture> Picture() const { return texture; }
    // How much of the picture is not the board's black, 0..1: a measure of what is drawn on it.
    float Covered() const;

protected:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenLoaded() override;
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerDrag(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;

private:
    MW_REFLECTED(MWEBlackboard);
    void FillQuad(const Vec2 corners[4], Engine::Color color);
    // A board whose drawing a texture saver keeps (on it or above it) takes the saved drawing back after a load and
    // shows its own picture again where the saver took it off.
    void TakeBackDrawing();
    Engine::Routine ChalkBack(Ref<MWEChalk> piece, Engine::Vec3 rest, bool sponge);

    Ref<Engine::Texture> texture;
    Ref<Engine::Sprite> picture; // the board's own sprite of texture
    Ref<Engine::BoxCollider2D> box;
    Ref<Core::MWAudioController> acDraw, acDelete;
    Vec2 oldPos{-1, -1};
    static constexpr Vec2 compVect{-1, -1}; // no previous stroke point
    float width = 0, height = 0;
    float minbordx = 0, minbordy = 0, maxbordx = 0, maxbordy = 0;
    Engine::RoutineSlot chalkBack;
};

// A piece of chalk (or the sponge) in the blackboard's tray: a tap makes it the board's piece in use and it hops.
class MWEChalk : public Core::MWInteractive {
public:
    Ref<MWEBlackboard> board;   // the board above it when unset
    MWEBlackboard::Chalk chalk; // this piece's colour, width and kind

    Ref<Engine::SpriteRenderer> Sprite() const { return sprite; }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEChalk);
    void Released();
    Engine::Routine Hop();
    void Wobble(float& w);

    Ref<Engine::SpriteRenderer> sprite;
    Ref<Core::MWClickableObject> click;
    Engine::Vec3 oRot;
    float oY = 0;
    Engine::RoutineSlot hop;
};

} // namespace Mirrowen::Extensions
