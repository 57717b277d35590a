// Small behaviours that scenes put on objects: one that keeps its object across scene loads, one that hides its object
// whenever it is switched on, and a logger of an object's life for finding out who switches or destroys it.
#pragma once

#include "core/objects/mw_behaviour.hpp"

namespace Mirrowen::Features {

class DontDestroyOnLoadBehaviour : public Core::MWBehaviour {
protected:
    void WhenCreated() override;
};

class DisableStatewrightGUIBehaviour : public Core::MWBehaviour {
protected:
    void WhenEnabled() override;
};

class DestroyChecker : public Core::MWBehaviour {
protected:
    void WhenStarted() override { Tell("Start"); }
    void WhenEnabled() override { Tell("Enable"); }
    void WhenDisabled() override { Tell("Disable"); }
    void WhenDestroyed() override { Tell("Destroy"); }

private:
    void Tell(const char* moment) const;
};

} // namespace Mirrowen::Features
