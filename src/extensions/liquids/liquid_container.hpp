// The base of every container that holds a coloured liquid at a level: bottles, jugs, cups, glasses, bowls. The
// level (scale) runs from 0 empty to maxScale full and is drawn by the water sprite among the container's children.
// Levels change in steps of pouring and filling; colours blend channel by channel. Times are seconds of game time.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEWaterSpriteController;

class MWELiquidItem : public Core::MWInteractive {
public:
    Color color{1, 1, 1, 1};
    float scale = 0.3f; // the level: 0 empty, maxScale full
    float maxScale = 1;
    float minScale = 0;     // at or below it the container counts as empty
    float startTilt = 30;   // degrees a full bottle tilts to while pouring
    float endTilt = 110;    // and an empty one
    float pourSpeed = 0.2f; // per drink; a bottle pouring into this loses this per step, and this gains twice as much
    float drinkLevel = 0;   // per drink when above 0
    bool canDrink = true;
    bool canPour = false;
    bool hasWaterTop = true;
    float waterAngle = 15;
    Ref<Engine::SpriteRenderer> waterSprite;
    Ref<MWSocket> waterSocket; // a bottle pours only into containers whose socket has a glass or bowl tag
    bool fillOnSpawn = false;
    Ref<Engine::AudioClip> drinkSound;
    Ref<Engine::EdgeCollider2D> waterCollider; // follows the liquid's surface
    bool stopWaterCollider = false;

    Delegate OnIsFull, OnisEmtpy;

    bool SetFullOnRespawn() const { return setFullOnRespawn; }
    virtual bool CanBeFilled() const { return canBeFilled; }
    void SetCanBeFilled(bool b) { canBeFilled = b; }

    bool IsFilled() const { return scale >= maxScale; }
    bool IsEmpty() const { return scale <= minScale; }
    float Level() const { return scale * maxScale; }
    Ref<MWEWaterSpriteController> Controller() const { return controller; }
    Ref<MWDraggableObject> Draggable() const { return mwo; }

    void HandleDestroy();
    void SetWaterCollider();
    static float MoveTorwards(float current, float target, float maxDistance);
    static Color CombineColors(Color current, Color target, float maxDist);
    // Full, and of this colour within the 0.01 measure (always so without a water sprite).
    bool FilledWithSameLiquid(Color c) const;
    void OnSpawnedInWaterFiller(Color c);

    virtual void Drink();
    // Takes speed out; whether the whole amount could be taken.
    virtual bool Pour(float speed) = 0;
    // Adds speed and blends towards target; whether it was added below the cap.
    virtual bool Fill(float speed, Color target) = 0;

protected:
    void LiquidSetup();
    // The water sprite shows the level and the colour.
    void ShowLevel();
    void OnPointerDown(Ref<MWBehaviour> sender, Vec2 position) override;

    Ref<MWDraggableObject> mwo;
    Ref<MWEWaterSpriteController> controller;
    float _startDelay = 0;
    float _waterStart = 0, _waterHeight = 0;
    bool setFullOnRespawn = false;

private:
    MW_REFLECTED(MWELiquidItem);
    bool canBeFilled = true;
};

} // namespace Mirrowen::Extensions
