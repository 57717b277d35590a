#include "features/services/web_host.hpp"

#include "engine/log/log.hpp"
#include "features/services/web_request.hpp"

namespace Mirrowen::Features {
namespace {

std::string& Address() {
    static std::string address = "http://127.0.0.1:" + std::to_string(DefaultWebHostPort);
    return address;
}

} // namespace

const std::string& WebHostAddress() {
    return Address();
}

void SetWebHostAddress(std::string address) {
    while (address.ends_with('/')) {
        address.pop_back();
    }
    if (!IsWebAddress(address)) {
        Engine::LogError("web host: \"{}\" is not an http or https address; keeping {}", address, Address());
        return;
    }
    Address() = std::move(address);
}

} // namespace Mirrowen::Features
