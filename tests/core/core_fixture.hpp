// The fixture of the core's tests: a world, and a pool manager that the game manager would have woken.
#pragma once

#include "core/pools/mw_pool_manager.hpp"
#include "testing/world_test.hpp"

namespace Mirrowen::Core::Testing {

class CoreTest : public Mirrowen::Testing::WorldTest {
protected:
    // Makes and wakes the pool manager, as the game manager does at creation.
    MWPoolManager& WakePoolManager() {
        if (!pool_) {
            pool_ = new MWPoolManager();
            pool_->HandleAwake();
        }
        return *pool_;
    }
    ~CoreTest() override {
        if (pool_ && !pool_->IsDestroyed())
            Engine::DestroyImmediate(*pool_);
        MWPoolManager::Instance = nullptr;
    }

private:
    MWPoolManager* pool_ = nullptr;
};

} // namespace Mirrowen::Core::Testing
