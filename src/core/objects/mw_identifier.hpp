// An object's saved identifier. Saved references store it and find the object again after a load; the pool manager
// keeps a registry of every identifier so that an unused instance of a kind can be found by number. 0 means none.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/object/component.hpp"
#include "serialization/containers/int_dictionary.hpp"

namespace Mirrowen::Core {

using Engine::Ref;

class MWIdentifier : public Engine::Behaviour {
public:
    int ID = 0;

    // The creation hook: registers with the pool manager once one exists. Code that sets up an identifier at run
    // time, or that made it before the pool manager, runs it again.
    void Awake();

    // The walks below visit the active scene's roots in order, each depth first, inactive objects included. They are
    // for loading and rare look-ups; everyday look-ups go through the pool manager.

    // Every non-zero identifier; where two objects share one, the first met.
    static SerializerContainers::IntDictionary<Ref<MWIdentifier>> GetIdentifierDictionary();
    static bool TrySlowFind(int id, Ref<MWIdentifier>& result);
    // The first identifier of each number in ids, in walk order. Found numbers are taken out of ids, so what remains
    // afterwards was not found; the walk ends as soon as ids is empty.
    static std::vector<Ref<MWIdentifier>> SlowFind(std::set<int>& ids);

private:
    void WhenCreated() override { Awake(); }
    void WhenDestroyed() override;
    bool _added = false;
};

// The number of an identified object, as editor-set lists hold it.
struct MWIdentifierHolder {
    int _objectId = 0;
    int ID() const { return _objectId; }
    std::string ToString() const { return std::to_string(_objectId); }
};

} // namespace Mirrowen::Core
