// The mark of socket-like objects whose events a response behaviour can listen to.
#pragma once

namespace Mirrowen::Core {

class IResponse {
public:
    virtual ~IResponse() = default;
};

} // namespace Mirrowen::Core
