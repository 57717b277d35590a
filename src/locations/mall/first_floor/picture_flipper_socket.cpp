#include "locations/mall/first_floor/picture_flipper_socket.hpp"

#include "core/sockets/mw_socket.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/physics/collider_2d.hpp"
#include "locations/mall/first_floor/picture_flipper.hpp"

namespace Mirrowen::Locations {

void MWCMallOnRemoveResetSprite::WhenStarted() {
    Engine::StartRoutine(*this, Bind());
}

// The switcher may be bound a little later than this starts: a load binds saved references once it has read them.
Routine MWCMallOnRemoveResetSprite::Bind() {
    const auto target = [this] {
        Ref<MWCMallOnClickSprite> s = rOnClickSprite.GetTarget<MWCMallOnClickSprite>();
        if (!s && rOnClickSprite._target) // a scene names the object; the reference holds another of its components
            s = rOnClickSprite._target->Get<MWCMallOnClickSprite>();
        return s;
    };
    co_await Until([&] { return static_cast<bool>(target()); });
    onClickSprite = target();
    if (Ref<Engine::Collider2D> c = onClickSprite->Get<Engine::Collider2D>())
        locked = Hold(c);
    if (socket) {
        socket->OnReceivedObject.Add<&MWCMallOnRemoveResetSprite::Socket_OnReceivedObject>(this);
        socket->OnRemovedObject.Add<&MWCMallOnRemoveResetSprite::Socket_OnRemovedObject>(this);
        socket->OnDiscardObject.Add<&MWCMallOnRemoveResetSprite::Socket_OnRemovedObject>(this);
        // A socket that a restart brings back full keeps its switcher tappable, at the picture it shows.
        if (socket->Count() > 0)
            locked.Release();
    }
    co_await NextFrame();
}

void MWCMallOnRemoveResetSprite::Socket_OnReceivedObject() {
    locked.Release();
    if (autoStart && onClickSprite)
        onClickSprite->SetSprite(1);
}

void MWCMallOnRemoveResetSprite::Socket_OnRemovedObject() {
    if (!onClickSprite)
        return;
    onClickSprite->SetSprite(0);
    if (Ref<Engine::Collider2D> c = onClickSprite->Get<Engine::Collider2D>())
        locked = Hold(c);
}

MW_REGISTER(MWCMallOnRemoveResetSprite, MWBehaviour) {
    MW_FIELDS(MWCMallOnRemoveResetSprite, rOnClickSprite, socket, autoStart);
}

} // namespace Mirrowen::Locations
