// Feeds arbitrary text to the readers of what hosts and servers answer: the nesting guard every outside JSON passes,
// the parse and the writing back that the slot and remote-value readers do after it, and the engine's record reader
// with the shapes of a slot answer, a listing and a hosting configuration. Nothing may crash or exhaust the stack;
// the record reader may fail only with its own error.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/json.hpp"
#include "engine/reflect/json_depth.hpp"
#include "engine/reflect/register.hpp"

using namespace Mirrowen;

namespace WebAnswers {

struct SlotAnswer {
    std::string SlotName;
    std::string ChangeTag;
    std::int64_t ModificationDateBinary = 0;
    std::vector<std::string> Keys;
};
struct SlotListing {
    std::vector<SlotAnswer> Slots;
};
struct HostedFile {
    std::string Key;
    std::string Hash;
};
struct HostingConfig {
    std::string BaseUrl;
    std::vector<HostedFile> FileInfos;
};

} // namespace WebAnswers

namespace {

template <class T>
void Read(std::string_view text) {
    try {
        T record;
        Engine::FromJson(text, record);
    } catch (const Engine::JsonError&) {}
}

} // namespace

MW_STRUCT(WebAnswers::SlotAnswer, SlotName, ChangeTag, ModificationDateBinary, Keys);
MW_STRUCT(WebAnswers::SlotListing, Slots);
MW_STRUCT(WebAnswers::HostedFile, Key, Hash);
MW_STRUCT(WebAnswers::HostingConfig, BaseUrl, FileInfos);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (Engine::JsonNesting(text) <= Engine::MaxJsonDepth) {
        const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) {
            // Writing back recurses; past the guard it is bounded.
            const std::string written = parsed.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            if (Engine::JsonNesting(written) > Engine::MaxJsonDepth)
                __builtin_trap();
        }
    }
    Read<WebAnswers::SlotAnswer>(text);
    Read<WebAnswers::SlotListing>(text);
    Read<WebAnswers::HostingConfig>(text);
    return 0;
}
