// The poses of a few transforms as they were last read, for a behaviour that works something out from them every
// frame and can leave it as it is while none of them moved: whether they all stand is told from their entries in the
// table of versions, a few lines for all of them, without a read of any transform. The keeping also stands only while
// no component came or went anywhere, so that every reference read while keeping still finds what it found then.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/component_changes.hpp"
#include "engine/object/transform.hpp"

namespace Mirrowen::Core {

class KeptPoses {
public:
    // Nothing kept, and a new keeping begun: Stand is false until Close. Add each transform read, in any order.
    void Forget() {
        kept_.clear();
        closed_ = false;
    }
    // A transform whose pose the keeping reads. Its version is read here, which works its pose out, so that the
    // version kept is that of the pose read while nothing moves in between.
    void Add(const Engine::Transform& t) { kept_.push_back({t.Slot(), t.Version()}); }
    void Close() {
        closed_ = true;
        components_ = Engine::ComponentChangeCount();
    }
    // True while every transform added before the last Close stands where it was read and no component or object has
    // been made or destroyed since.
    bool Stand() const {
        if (!closed_ || components_ != Engine::ComponentChangeCount())
            return false;
        const std::uint32_t* versions = Engine::Transform::Versions();
        for (const Entry& e : kept_)
            if (versions[e.slot] != e.version)
                return false;
        return true;
    }

private:
    struct Entry {
        std::uint32_t slot, version;
    };
    std::vector<Entry> kept_;
    std::uint64_t components_ = 0;
    bool closed_ = false;
};

} // namespace Mirrowen::Core
