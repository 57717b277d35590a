// Keeps chosen objects out of the room until the game has started, so nothing reacts to a half-loaded room: a
// sprinkler that would run before its save is read, a pet that would wander before its bed is there.
#include <vector>

#include "core/runtime/mw_game_manager.hpp"
#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"
#include "engine/time/routine.hpp"

namespace Mirrowen::Extensions {

using Engine::Ref;

class MWEDisableUntilGameStarts : public Engine::Behaviour {
public:
    std::vector<Ref<Engine::SceneObject>> targets;

protected:
    void WhenCreated() override { SetTargets(false); }
    void WhenStarted() override {
        Engine::StartRoutine(*this, [](Ref<MWEDisableUntilGameStarts> self) -> Engine::Routine {
            co_await Engine::Until([] {
                Ref<Core::MWGameManager> game = Core::MWGameManager::Instance();
                return game && game->GameStarted();
            });
            co_await Engine::NextFrame();
            if (self)
                self->SetTargets(true);
        }(Ref<MWEDisableUntilGameStarts>(this)));
    }

private:
    MW_REFLECTED(MWEDisableUntilGameStarts);
    void SetTargets(bool active) {
        for (const Ref<Engine::SceneObject>& t : targets)
            if (t)
                t->SetActive(active);
    }
};

MW_REGISTER(MWEDisableUntilGameStarts, Engine::Behaviour) {
    type.Field<&MWEDisableUntilGameStarts::targets>("targets");
}

} // namespace Mirrowen::Extensions
