// Makes an object that would go back to its pool be destroyed instead: a one-off made at run time, a copy that no
// pool knows. Every running tween is finished first, so nothing goes on animating a dead object.
#include "core/objects/mw_behaviour.hpp"
#include "engine/object/world.hpp"
#include "engine/reflect/register.hpp"
#include "engine/tween/property_tween.hpp"

namespace Mirrowen::Extensions {

using Core::MWBehaviour;
using Engine::Ref;

class MWEDestroyGameObject : public MWBehaviour {
protected:
    void WhenStarted() override {
        for (const Ref<MWBehaviour>& b : Owner().GetAll<MWBehaviour>())
            b->OnDestroyEvent.Add<&MWEDestroyGameObject::Destroyed>(this);
    }

private:
    MW_REFLECTED(MWEDestroyGameObject);
    void Destroyed(Ref<MWBehaviour>) {
        Engine::PropertyTween::KillAll(true);
        Engine::Destroy(Owner());
    }
};

MW_REGISTER(MWEDestroyGameObject, MWBehaviour) {}

} // namespace Mirrowen::Extensions
