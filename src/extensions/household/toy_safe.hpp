// A toy safe: its tap count wraps round after four.
#pragma once

#include "extensions/behaviour.hpp"

namespace Mirrowen::Extensions {

class MWESafe : public MWBehaviour {
public:
    int clicknum = 0;

protected:
    void WhenStarted() override;

private:
    void Released();
};

} // namespace Mirrowen::Extensions
