// Registrations of the engine's own object types.
#include "engine/object/scene_object.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Engine {

MW_REGISTER(Object, NoBase) {}
MW_REGISTER(SceneObject, Object) {}
MW_REGISTER(Component, Object) {}
MW_REGISTER(Behaviour, Component) {}
MW_REGISTER(Transform, Component) {}

} // namespace Mirrowen::Engine
