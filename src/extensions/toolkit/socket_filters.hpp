// Filters between sockets and carried things, by the other object's scene tag or by the values of its
// MWEDataHolder: MWEAllowDraggable on a socket ignores some things, MWEAllowSocket on a thing ignores some sockets.
// An ignore flag makes its list a deny list; without it the holder's lists are allow lists, while a listed tag only
// spares the thing the holder's tests (so turning things away by tag takes ignoreTag). Tags and texts are compared
// in lower case, so the lists are written in lower case; an integer matches the text of its decimal form.
#pragma once

#include "engine/reflect/register.hpp"
#include <string>
#include <vector>

#include "core/objects/mw_behaviour.hpp"

namespace Mirrowen::Extensions {

// The rules both filters share.
class MWEAllowFilter : public Core::MWBehaviour {
public:
    bool useTag = false;
    std::vector<std::string> tagName;
    bool ignoreTag = false;
    bool useInt = false;
    std::vector<std::string> intVal;
    bool ignoreInt = false;
    bool useString = false;
    std::vector<std::string> stringVal;
    bool ignoreString = false;

    // Whether to ignore the other object.
    bool Ignores(const Engine::SceneObject& other) const;

private:
    MW_REFLECTED(MWEAllowFilter);
};

class MWEAllowDraggable : public MWEAllowFilter {
public:
    Engine::Ref<Core::MWSocket> socket;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEAllowDraggable);
    bool Veto(Engine::Ref<Core::MWDraggableObject> draggable, Engine::Vec2 position);
};

class MWEAllowSocket : public MWEAllowFilter {
public:
    Engine::Ref<Core::MWDraggableObject> draggable;

protected:
    void WhenStarted() override;

private:
    MW_REFLECTED(MWEAllowSocket);
    bool Veto(Engine::Ref<Core::MWSocket> socket);
};

} // namespace Mirrowen::Extensions
