// A newspaper with its lying, held and tucked-under-the-arm looks; tucked away, it takes the hands out of play.
#pragma once

#include "core/sockets/mw_socket.hpp"
#include "core/tags/mw_socket_tag.hpp"
#include "engine/object/scene_object.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWENewspaper : public Core::MWInteractive {
public:
    Core::MWSocketTag inHandRightSock, inHandLeftSock, inAccessoriesSock;
    Ref<Engine::SceneObject> lying, inHand, inAccessories; // its three looks, one shown

protected:
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketRecieve(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketEnter(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnRemovedFromSocket(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWENewspaper);
    bool IsHand(const MWSocket& s) const;
    bool IsTucked(const MWSocket& s) const { return s.socketTag.name == inAccessoriesSock.socketTag.name; }
    void Show(const Ref<Engine::SceneObject>& look);
    void InSocket(MWSocket& socket);
    void ToggleHands(MWSocket& socket, bool enable);
    void Fit();
};

} // namespace Mirrowen::Extensions
