// Feeds arbitrary bytes to the family's web host: first as a request path, whose file must be a regular file below
// the served folder or none, then as a whole request sent to the host on the loopback address. The folder holds a
// file, a folder, a link that stays inside and one that leads out. Nothing may crash, hang, or serve what lies
// outside the folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "loopback_peer.hpp"
#include "temporary_folder.hpp"
#include "web_files.hpp"

namespace fs = std::filesystem;
using namespace Mirrowen;

namespace {

constexpr const char* Secret = "the secret outside the served folder";

// One folder and one host for the whole run; the host stops and the folder goes when the process ends.
struct Host {
    FuzzTargets::TemporaryFolder folder{"mw-web-host"};
    fs::path root = folder.path / "root";
    FuzzTargets::LoopbackServer server{"mirrowen-web"};
    Host() {
        fs::create_directories(root / "pictures");
        std::ofstream(root / "pictures" / "sun.png") << "sun";
        std::ofstream(root / "hosting.json") << "{}";
        std::ofstream(folder.path / "secret.txt") << Secret;
        fs::create_symlink("pictures/sun.png", root / "inside.png");
        fs::create_symlink("../secret.txt", root / "away.txt");
        Web::ServeFiles(server.Http(), root);
        server.Start();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Host host;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (const auto file = Web::FileInside(host.root, text)) {
        const auto [rootEnd, fileAt] = std::mismatch(host.root.begin(), host.root.end(), file->begin(), file->end());
        if (rootEnd != host.root.end() || !fs::is_regular_file(*file))
            __builtin_trap();
    }
    if (host.server.Send(data, size).find(Secret) != std::string::npos)
        __builtin_trap();
    return 0;
}
