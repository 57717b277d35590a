// Adverts: how a stand-in network answers from here on, one setting at a time, as this machine's advert settings
// name them: `adverts admob fill false`, `adverts kidoz loadLatency 3`.
#include <nlohmann/json.hpp>

#include "drive.hpp"
#include "features/adverts/standin/standin_network.hpp"

namespace Mirrowen::Drive {
namespace {

std::string CheckAdverts(const ScriptLine& line) {
    const nlohmann::json value = nlohmann::json::parse(line.words[3], nullptr, false);
    return value.is_boolean() || value.is_number() ? ""
                                                   : "adverts takes a network, a setting and true, false or a number";
}

std::string Adverts(Game&, const ScriptLine& line) {
    nlohmann::json settings;
    settings[line.words[1]][line.words[2]] = nlohmann::json::parse(line.words[3]);
    Ads::StandIn::ReadSettings(settings.dump());
    return {};
}

const CommandGroup advertCommands{
    {"adverts", 3, 3, &CheckAdverts, &Adverts},
};

} // namespace
} // namespace Mirrowen::Drive
