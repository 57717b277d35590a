// The diagnostics overlay: a tester's panel over every scene of a development build, absent from any other. One
// overlay lives for the whole run; a scene that brings another loses that copy at once. Its panels act directly on
// the running game, and those that do not fit the running edition of the app take themselves away.
#pragma once

#include <string_view>
#include <vector>

#include "diagnostics/behaviour.hpp"
#include "engine/object/component.hpp"

namespace Mirrowen::Diagnostics {

// The running app, told by its application identifier.
enum class Edition : std::uint8_t { Arcade, CoreApp, OtherGame };
inline constexpr std::string_view ArcadeID = "arcade";
inline constexpr std::string_view OrlanID = "fennick.orlan";
// "arcade" anywhere in the identifier first, then the core app's identifier, else another game of the family.
Edition EditionOf(std::string_view identifier);
Edition RunningEdition();

// The overlay's root. Kept across scene loads once registered; only a root that carries a canvas registers.
class AutoTest : public Engine::Behaviour {
public:
    static inline Ref<AutoTest> instance;

protected:
    void WhenCreated() override;
};

// A panel that checks, once, whether it belongs in the running app.
class AutoTestBase : public Engine::Behaviour {
public:
    virtual void Verification() = 0;
};

// Asks each listed panel, in order, once before its own first frame.
class AutoTestButtonVerification : public Engine::Behaviour {
public:
    std::vector<Ref<AutoTestBase>> _autoTestVerifications;

protected:
    void WhenStarted() override;
};

// Empty shells of the overlay: nothing reads them, and they do nothing in any frame.
class clos : public Engine::Behaviour {};

class NumberOfMatresses {
public:
    static inline int numOfMat = 0;
};

} // namespace Mirrowen::Diagnostics
