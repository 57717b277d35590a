// The cake stand of the selling room. An uncut cake layer put on the empty stand is the base; up to two more are
// stacked on it, each higher and smaller, while no top decoration closes the cake. A top decoration goes on the top
// tier, a side decoration to the nearest free side of a tier. While a layer is carried, a pale plate and cake show
// where it would land. Nothing on the stand can be cut: taken off, the cake is cut from its top layer.
#pragma once

#include <string>

#include "locations/behaviour.hpp"

namespace Mirrowen::Engine {
class SpriteRenderer;
} // namespace Mirrowen::Engine

namespace Mirrowen::Locations {

class MWCBakeryCakeHandlerv2;

class MWCBakeryCakeSocket : public MWResponse {
public:
    static constexpr int MostLayers = 2; // on a base, whatever maxCakeLevel says

    float distance = 0.5f; // the rise from one tier to the next
    float scaling = 1, scaleDiff = 0.3f;
    int maxCakeLevel = 2;
    Ref<Engine::SpriteRenderer> plate, cake1; // the landing ghost
    Delegate OnCakeReceive;
    std::string topDecoration = "decor_socket_top", centerDecoration = "decor_socket_center",
                leftDecoration = "decor_socket_left", rightDecoration = "decor_socket_right";

    MWSocket& Sock() { return *sock; }
    // The first cake layer on the stand, the base of the cake.
    Ref<MWCBakeryCakeHandlerv2> Base() const;
    bool Handle_DraggableInterogation(Ref<MWDraggableObject> draggable, Vec2 position);
    void EnableCollider();
    void SetCakeSpriteCorrectly(int accepted);
    void ResetCakeSprite();
    // The side socket of a tier nearest to a point; ties go to left, then right.
    Ref<MWSocket> ClosestSocket(MWCBakeryCakeHandlerv2& tier, Vec2 to) const;
    // The nearest side socket over the tiers of the base that is free.
    Ref<MWSocket> ClosestFreeSideSocket(MWCBakeryCakeHandlerv2& base, Vec2 to) const;

protected:
    void WhenCreated() override;
    void OnBeforeReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnReceivedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;
    void OnRemovedObject(Ref<MWBehaviour> sender, Ref<MWDraggableObject> draggable) override;

private:
    MW_REFLECTED(MWCBakeryCakeSocket);
    bool RefusesDecoration(MWDraggableObject& draggable);
    void SwitchOffCollider();
    void ReceiveLayer(MWCBakeryCakeHandlerv2& layer);
    void ReceiveDecoration(MWDraggableObject& decoration);

    Required<MWSocket> sock{this};
    TimedCall colliderBack;
};

// A socket that takes no cake carrying layers.
class MWCBakeryDontAcceptDecoratedCakes : public Engine::Behaviour {
protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWCBakeryDontAcceptDecoratedCakes);
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);
    Ref<MWSocket> sock;
};

// The same rule for the socket of a machine that brings things to life.
class MWCBakeryLifeMachineIgnoreCakes : public MWBehaviour {
protected:
    void WhenCreated() override;

private:
    MW_REFLECTED(MWCBakeryLifeMachineIgnoreCakes);
    bool Refuses(Ref<MWDraggableObject> draggable, Vec2 position);
    Ref<MWSocket> sock;
};

} // namespace Mirrowen::Locations
