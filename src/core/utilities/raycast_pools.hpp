// The shared collider arrays that every non-allocating 2D query borrows for one call. An array comes back with the
// entries of its last use; readers look only at the count the query reports.
#pragma once

#include <vector>

#include "core/pools/object_pool.hpp"
#include "engine/physics/collider_2d.hpp"

namespace Mirrowen::Core {

class RaycastPools {
public:
    static constexpr int ArraySize = 128;
    using ColliderArray = std::vector<Engine::Ref<Engine::Collider2D>>;

    static ObjectPool<ColliderArray>& Collider2DPool() {
        static ObjectPool<ColliderArray> pool([] { return ColliderArray(ArraySize); });
        return pool;
    }
};

} // namespace Mirrowen::Core
