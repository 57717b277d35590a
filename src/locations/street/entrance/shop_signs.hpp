// The shop signs over the street's entrance come alive when tapped: the dentist's teeth part while pressed, the
// noodle bowl's chopsticks dip until the next tap, the library's books drop and climb back one after another, the
// hanger flips through its frames, and the posters change their pictures.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCStreetTeethSign : public MWBehaviour {
public:
    Ref<Engine::SceneObject> leftTooth, rightTooth;
    std::vector<Color> colours; // only their number counts, in the move time
    float enumerateTime = 2;
    Vec3 leftPos, rightPos;
    Vec3 leftOrig, rightOrig;

    float MoveTime() const;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetTeethSign);
    void Clicked();
    void Released();
    void Move(Vec3 left, Vec3 right);

    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> coll;
    Ref<Engine::SpriteRenderer> leftSR, rightSR;
    Held deaf;
    TimedCall antiSpam;
};

class MWCStreetNoodleSoupSign : public MWBehaviour {
public:
    Ref<Engine::SceneObject> sticks;
    Vec3 posToGo;
    float eulerRotation = 20;
    float time = 0.6f;
    Vec3 origPos;
    float origRot = 0;
    bool isOn = false;

    void EnableCollider() { deaf.Release(); }

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetNoodleSoupSign);
    void Clicked();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> coll;
    Ref<Engine::SceneObject> stickParent;
    Held deaf;
    TimedCall antiSpam;
};

class MWCStreetLibrarySignBook : public MWBehaviour {
public:
    Vec2 newPositions; // x the stop on the way down and up, y the lowest height
    float speed = 2;
    float startPos = 0;

    void MoveDown();
    void MoveUp();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetLibrarySignBook);
    void MoveTo(float y, std::function<void()> then);
};

class MWCStreetLibrarySign : public MWBehaviour {
public:
    std::vector<Ref<MWCStreetLibrarySignBook>> books;
    float waitBetweenBooks = 0.15f;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetLibrarySign);
    void Clicked();
    Routine MoveBooks();

    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> coll;
    Held deaf;
    RoutineSlot moving;
};

class MWCStreetHangerSign : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> gos; // the frames
    float delay = 0.05f;

    void StopAnimation();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetHangerSign);
    void Clicked();
    Routine Animate();
    void SetFrame(int i, bool on);

    Required<MWClickableObject> clickable{this};
    Ref<Engine::BoxCollider2D> coll;
    Held deaf;
    RoutineSlot animating;
};

class MWCStreetEntrancePosters : public MWBehaviour {
public:
    std::vector<Ref<Engine::Sprite>> topSprites, midSprites, botSprites;
    Ref<Engine::SpriteRenderer> topSR, midSR, botSR;

    void ChangePosters();

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetEntrancePosters);
    Required<MWClickableObject> clickable{this};
};

} // namespace Mirrowen::Locations
