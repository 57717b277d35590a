// Feeds arbitrary bytes to the family's slot server as whole requests on the loopback address: the route, the
// authorization header and the body as a client may send them. The server holds two accounts, "kid" (password
// "toys", hashed cheaply here so that a login costs no tenth of a second) and "other", whose slot holds a secret.
// Nothing may crash, hang, or answer with another account's data.
#include <sodium.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "loopback_peer.hpp"
#include "slot_service.hpp"
#include "temporary_folder.hpp"

namespace fs = std::filesystem;
using namespace Mirrowen;

namespace {

constexpr const char* Secret = "the other account's secret";

std::string Upload(const std::string& credentials, const std::string& content) {
    const std::string body = "--cut\r\nContent-Disposition: form-data; name=\"slot\"\r\n\r\nmain\r\n"
                             "--cut\r\nContent-Disposition: form-data; name=\"datas\"; filename=\"progress\"\r\n"
                             "Content-Type: application/octet-stream\r\n\r\n" +
                             content + "\r\n--cut--\r\n";
    return "POST /api/UploadSlot HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic " + credentials +
           "\r\nContent-Type: multipart/form-data; boundary=cut\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

// One database and one server for the whole run; the server stops and the folder goes when the process ends.
struct Host {
    FuzzTargets::TemporaryFolder folder{"mw-slot-requests"};
    Slots::SlotService service{(folder.path / "slots.db").string(), 1 << 20,
                               Slots::PasswordCost{crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}};
    FuzzTargets::LoopbackServer server{"mirrowen-slots"};
    Host() {
        service.AddUser("kid", "toys");
        service.AddUser("other", "secret");
        service.Route(server.Http());
        server.Start();
        // The other account's slot, and a first login of the kid, which is remembered from then on.
        server.Send(Upload("b3RoZXI6c2VjcmV0", Secret));
        if (server.Send(Upload("a2lkOnRveXM=", "mine")).rfind("HTTP/1.1 200", 0) != 0)
            std::abort();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Host host;
    if (host.server.Send(data, size).find(Secret) != std::string::npos)
        __builtin_trap();
    return 0;
}
