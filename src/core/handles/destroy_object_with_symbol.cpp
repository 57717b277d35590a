// Settings for the build: objects to leave out of builds made with, or without, certain compile-time symbols. The
// running game reads them as scene data and does nothing with them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "engine/reflect/register.hpp"

namespace Mirrowen::Core {

enum class SymbolAction : std::uint8_t { DestroyWhenInvalid, DestroyWhenValid };

class DestroyObjectWithSymbol : public Engine::Behaviour {
public:
    SymbolAction _action = SymbolAction::DestroyWhenInvalid;
    std::vector<Engine::Ref<Engine::Object>> _toDestroy;
    std::vector<std::string> _defineConstraints;
};

MW_ENUM(SymbolAction, DestroyWhenInvalid, DestroyWhenValid);
MW_COMPONENT(DestroyObjectWithSymbol, Engine::Behaviour, _action, _toDestroy, _defineConstraints);

} // namespace Mirrowen::Core
