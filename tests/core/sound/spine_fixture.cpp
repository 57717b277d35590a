/*
 * Registers the two test components so scene text can create them and fill in their listed fields.
 */
#include "core/sound/spine_fixture.hpp"

#include "engine/reflect/register.hpp"

namespace Mirrowen::Core::Testing {

MW_COMPONENT(TestRoom, Engine::Behaviour, muted);
MW_COMPONENT(TestCamera, Engine::Behaviour, current);

} // namespace Mirrowen::Core::Testing
