// A plate: its socket takes food, turns a ladle of soup into a plate of soup that spoons take five spoonfuls from,
// and, held over the trash for a moment and a half, tips everything on it into the trash one thing at a time.
#pragma once

#include <vector>

#include "core/objects/mw_behaviour.hpp"
#include "core/sockets/mw_socket.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"
#include "extensions/food/food.hpp"

namespace Mirrowen::Extensions {

class MWEPlate : public MWBehaviour {
public:
    static constexpr float soupYOffset = 0.075f; // the soup sits this far below the socket
    static constexpr float TrashDelay = 1.5f;    // seconds over the trash before it tips
    static constexpr float TrashStep = 0.5f;     // seconds between two things tipped

    Ref<MWSocket> plateSocket;
    std::vector<CulteryType> canTakeWith, canPutWith;
    int soupPortions = 5;
    Ref<MWDraggableObject> mwo; // the plate that is carried
    Engine::Vec3 _soupScale{0.8f, 0.7f, 0};
    int _consumedPortions = 0;
    bool hasSoup = false;

    Ref<MWSocket> PlateSocket() const { return plateSocket; }
    Ref<Engine::SceneObject> soupInstance() const { return _soupInstance; }
    bool CheckType(CulteryType type, bool take) const;
    // One spoonful less; the last takes the soup away.
    void scaleSoup();
    void CheckSoup();
    bool Tipping() const { return throwing.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenLoaded() override;

private:
    MW_REFLECTED(MWEPlate);
    bool IgnoreDraggable(Ref<MWDraggableObject> draggable, Vec2 position);
    void HandleRecieve(Ref<MWDraggableObject> draggable);
    void HandleHold(Ref<MWSocket> socket);
    void Draggable_OnDestroyEvent();
    void RemoveSoup();
    Engine::Routine YThrow(Ref<MWSocket> trash);

    Ref<Engine::SceneObject> _soupInstance;
    Engine::RoutineSlot throwing;
};

} // namespace Mirrowen::Extensions
