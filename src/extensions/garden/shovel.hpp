// A garden shovel: held over a closed seed hole's socket it wiggles its blade, and a quarter of a second after it
// arrived it digs the hole open, once per visit. Times are seconds of game time, the wiggle in local units.
#pragma once

#include "core/tags/mw_tags_definitions.hpp"
#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWEShovel : public MWInteractive {
public:
    Core::SensitiveType sockTag;     // the hole sockets it digs
    Ref<Engine::Transform> moveThis; // the blade
    bool _isOver = false, _alreadyCalled = false;
    Ref<MWSocket> _currentSocket;
    float deltaTime = 1; // game time of the dig

    bool IsDigging() const { return digging.IsRunning(); }

protected:
    void WhenStarted() override;
    void WhenSaving() override {
        if (HasStarted())
            Leave();
    }
    void OnPointerUp(Ref<MWBehaviour> sender, Vec2 position) override;
    void OnOverSocketHold(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;
    void OnOverSocketExit(Ref<MWBehaviour> sender, Ref<MWSocket> socket) override;

private:
    MW_REFLECTED(MWEShovel);
    // Also before every room save, so the blade is saved at rest.
    void Leave();
    Routine Wiggle();
    RoutineSlot digging;
};

} // namespace Mirrowen::Extensions
