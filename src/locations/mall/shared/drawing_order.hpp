// How a socket is drawn while it holds something: a seat drawn before or behind whoever sits in it by the kind of
// doll (a baby in a pram shows inside its hood, a grown-up in front); a shelf drawn at one order while empty and at
// another while it holds a thing; and a cover (a pram's blanket, a basket's front) that moves onto a received thing
// and is drawn just above its lowest picture.
#pragma once

#include <vector>

#include "core/sockets/mw_response.hpp"
#include "extensions/characters/character_kinds.hpp"
#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCMallSocketOrderByCharacter : public Core::MWResponse {
public:
    struct Item {
        Extensions::CharacterBodyType body = Extensions::CharacterBodyType::Adult;
        int order = 0;
    };

    int defaultOrder = 11;
    std::vector<Item> items;
    Ref<MWSocket> socket;

    void Remove();

protected:
    void WhenStarted() override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
};

class MWCMallSocketSortOrder : public Core::MWResponse {
public:
    int defaultSortOrder = 0;
    int onReceiveSortOrder = 0;

    void SetReceivedSortingOrder();
    void SetDefaultSortingOrder();

protected:
    void WhenStarted() override;
    void OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnDiscardObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    bool HoldsSomething();
};

class MWCMallMaskOrder : public MWBehaviour {
public:
    enum class Position : std::int32_t { behind = 0, between = 1, front = 2 };
    static constexpr int Highest = 32000;

    Ref<MWSocket> socket;
    Ref<Engine::SpriteRenderer> mask;
    Ref<Engine::Transform> maskDefaultParent;
    Position position = Position::between; // kept for the scene; the cover always goes just above the lowest picture

    void Socket_OnReceivedObject(Ref<MWDraggableObject> draggable);
    void Socket_OnRemovedObject();
    // One above the lowest order among the thing's shown pictures (from Highest).
    static int GetMin(MWDraggableObject& draggable);

protected:
    void WhenStarted() override;
};

} // namespace Mirrowen::Locations
