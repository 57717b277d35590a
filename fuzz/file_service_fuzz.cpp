// Feeds arbitrary bytes to the family's file service as a peer app would send them down its socket: the frames are
// cut as the service cuts them, and each request is answered below a small root that is laid out afresh for every
// input (a file, a folder, a link that leads out of the root). Nothing may crash, leak a descriptor or throw anything
// but the lost connection that a frame cut short or too large means; nothing outside the root may change.
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "storage/file_service_protocol.hpp"
#include "storage/file_service_server.hpp"
#include "temporary_folder.hpp"

namespace fs = std::filesystem;
using namespace Mirrowen::FileInterface::FileService;

namespace {

void LayOut(const fs::path& root) {
    std::error_code ignored;
    fs::remove_all(root, ignored);
    fs::create_directories(root / "saves" / "deep");
    std::ofstream(root / "saves" / "slot.bin") << "slot";
    std::ofstream(root / "top.json") << "{}";
    fs::create_directory_symlink("../outside", root / "away");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = [] {
        static const Mirrowen::FuzzTargets::TemporaryFolder made("mw-file-service");
        fs::create_directory(made.path / "outside");
        std::ofstream(made.path / "outside" / "kept") << "kept";
        return made.path;
    }();
    static const fs::path root = folder / "root";
    LayOut(root);
    const int rootFolder = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int ends[2];
    if (rootFolder < 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        std::abort();
    // The fuzzer's inputs are far smaller than the socket's buffer: all of it is written before a frame is read.
    if (size > 0 && ::send(ends[0], data, size, MSG_NOSIGNAL) != static_cast<ssize_t>(size))
        std::abort();
    ::shutdown(ends[0], SHUT_WR);
    try {
        Message request;
        while (ReceiveFrame(ends[1], request, nullptr, MaxRequest)) {
            Message reply;
            const int handed = AnswerRequest(rootFolder, "org.mirrowen.fuzz", request, reply);
            if (handed >= 0)
                ::close(handed);
        }
    } catch (const ServiceLostError&) {}
    ::close(ends[0]);
    ::close(ends[1]);
    ::close(rootFolder);
    const fs::path outside = folder / "outside";
    if (!fs::exists(outside / "kept") || std::distance(fs::directory_iterator(outside), fs::directory_iterator()) != 1)
        __builtin_trap();
    return 0;
}
