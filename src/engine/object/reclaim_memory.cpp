#include "engine/object/reclaim_memory.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Mirrowen::Engine {

bool ReclaimMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
    return true;
#else
    return false;
#endif
}

} // namespace Mirrowen::Engine
