// A manager: a data asset that the game manager drives, in ascending Order, through its hooks.
#pragma once

namespace Mirrowen::Core {

class IManager {
public:
    virtual ~IManager() = default;
    virtual int Order() const = 0;
    // When the game manager is created.
    virtual void HandleAwake() = 0;
    // When the game manager's start routine begins.
    virtual void HandleStart() = 0;
    virtual void HandleUpdate() = 0;
    virtual void HandleLateUpdate() = 0;
    // When the game manager is disabled.
    virtual void HandleDisable() = 0;
};

} // namespace Mirrowen::Core
