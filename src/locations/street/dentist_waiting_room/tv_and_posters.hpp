// The waiting room's small toys: the television that jumps to a random channel at each tap; the posters that shake
// or show another picture for a moment when tapped; the steps, on which a sitting figure is drawn smaller; and the
// newspaper holder, which puts each thing it takes in its first free place, newspapers turned on their side.
#pragma once

#include <vector>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class Sprite;
}

namespace Mirrowen::Locations {

class MWCStreetTV : public MWBehaviour {
public:
    std::vector<Ref<Engine::SceneObject>> screens;
    int index = 0;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetTV);
    void Clicked();
    Required<MWClickableObject> clickable{this};
};

class MWCStreetPosterShaker : public MWBehaviour {
public:
    float shakeAmount = 8;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPosterShaker);
    void Clicked();
    Required<MWClickableObject> clickable{this};
};

class MWCStreetPosterChangeSprite : public MWBehaviour {
public:
    float timeToWait = 1;
    float waitBefore = 0;
    Ref<Engine::Sprite> sprite;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetPosterChangeSprite);
    void Clicked();
    Routine Wait();
    Required<MWClickableObject> clickable{this};
    Required<Engine::SpriteRenderer> sR{this};
    Ref<Engine::Sprite> origSprite;
    RoutineSlot waitCoroutine;
};

class MWCStreetWaitingRoomStairSit : public MWBehaviour {
public:
    float scale = 0.8f;

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWCStreetWaitingRoomStairSit);
    void SocketReceive(Ref<MWDraggableObject> draggable);
    void SocketRemove(Ref<MWDraggableObject> draggable);
    Required<MWSocket> socket{this};
};

class MWCStreetNewspaperHolder : public MWBehaviour {
public:
    std::vector<Ref<Engine::Transform>> positions;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWCStreetNewspaperHolder);
    void Receive(Ref<MWDraggableObject> draggable);
    Required<MWSocket> socket{this};
};

} // namespace Mirrowen::Locations
