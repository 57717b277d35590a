/*
 * Turns script text into checked lines, finds the commands and scene objects they name, and plays
 * them against the game. Command groups enter one shared table as they are constructed, and both
 * parsing and playing look commands up there. Parsing gathers the mistakes of the whole text and
 * keeps only lines whose command, argument count and own check pass; playing relies on that and
 * does not test the lookup again. Each played line is followed by checks of the log, the positions
 * and a pending restart, and the first failure or a restart ends the play.
 */
#include "script.hpp"

#include <algorithm>
#include <map>

#include "core/camera/mw_camera_manager.hpp"
#include "core/rooms/mw_room.hpp"
#include "engine/device/device.hpp"
#include "engine/object/scene_object.hpp"
#include "engine/reflect/type_info.hpp"

namespace Mirrowen::Drive {

namespace {
// Built on first use: command groups are constructed during static initialization, whose order
// across source files is not fixed, so a plain global might not exist yet. The keys only view the
// names, whose characters must outlive the table.
std::map<std::string_view, Command>& Table() {
    static std::map<std::string_view, Command> table;
    return table;
}

// Words split at spaces, double quotes keeping them; '#' outside quotes starts a comment.
bool SplitWords(const std::string& text, std::vector<std::string>& words) {
    std::string word;
    bool quoted = false, inWord = false;
    for (char c : text) {
        if (quoted) {
            if (c == '"')
                quoted = false;
            else
                word += c;
        } else if (c == '"') {
            // An opening quote alone starts a word, so `""` gives an empty argument. Quotes may
            // also sit inside a word: `a"b c"d` becomes `ab cd`.
            quoted = inWord = true;
        } else if (c == '#') {
            break;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord)
                words.push_back(std::move(word));
            // A moved-from string has no promised content, so it is cleared before the next word.
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words.push_back(std::move(word));
    return !quoted;
}
} // namespace

CommandGroup::CommandGroup(std::initializer_list<Command> commands) {
    // A name already in the table keeps its first command; emplace ignores the later one.
    for (const Command& c : commands)
        Table().emplace(c.name, c);
}

// The pointer stays good while the table grows, since map entries do not move.
const Command* FindCommand(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

std::vector<std::string_view> CommandNames() {
    std::vector<std::string_view> names;
    for (auto& [name, c] : Table())
        names.push_back(name);
    return names;
}

std::vector<Engine::SceneObject*> FindAllByPathEnd(Game& game, std::string_view path) {
    std::vector<Engine::SceneObject*> found;
    // The lambda takes itself as a parameter because it cannot name itself. An object about to be
    // destroyed is skipped with everything below it.
    auto visit = [&](auto& self, Engine::SceneObject* o) -> void {
        if (o->IsDestroyPending())
            return;
        const std::string full = o->Path();
        // The match must begin at a path step: `Lamp` finds `Hall/Lamp` but not `Hall/DeskLamp`.
        // The size test also keeps the index before the match from wrapping below zero.
        if (full == path ||
            (full.size() > path.size() && full.ends_with(path) && full[full.size() - path.size() - 1] == '/'))
            found.push_back(o);
        for (Engine::Transform* c : o->GetTransform().Children())
            self(self, &c->Owner());
    };
    for (Engine::Scene* s : game.world.Scenes())
        for (Engine::SceneObject* r : s->Roots())
            visit(visit, r);
    return found;
}

Engine::SceneObject* FindByPathEnd(Game& game, std::string_view path, std::string& why) {
    const std::vector<Engine::SceneObject*> found = FindAllByPathEnd(game, path);
    if (found.size() == 1)
        return found[0];
    // Rooms often hold things of one name (a lamp in each): of several, the one in the room in view is meant.
    const Core::MWCameraManager* cameras = Core::MWCameraManager::Instance.Get();
    const Core::RoomInformations* current = cameras ? cameras->CurrentRoom() : nullptr;
    Engine::Ref<Core::MWRoom> room;
    if (current && found.size() > 1 &&
        Core::MWRoom::TryGet(room, [&](const Core::MWRoom& r) { return r.RoomTag.RoomName == current->RoomName; })) {
        std::vector<Engine::SceneObject*> inView;
        // Climbs from each object through its parents until it meets the room's own transform, so
        // things nested at any depth count, as does the room itself.
        for (Engine::SceneObject* o : found)
            for (const Engine::Transform* t = &o->GetTransform(); t; t = t->Parent())
                if (t == &room->GetTransform()) {
                    inView.push_back(o);
                    break;
                }
        if (inView.size() == 1)
            return inView[0];
    }
    // One match has already returned, so found is empty here or holds at least two, which makes
    // found[1] valid.
    why = found.empty() ? "no object " + std::string(path)
                        : std::to_string(found.size()) + " objects end in " + std::string(path) + ", as " +
                              found[0]->Path() + " and " + found[1]->Path();
    return nullptr;
}

std::vector<ScriptLine> ParseScript(const std::string& text, const std::string& file,
                                    std::vector<std::string>& errors) {
    std::vector<ScriptLine> lines;
    std::size_t start = 0;
    // Text ending in a newline gives one last empty line, which is skipped as blank; numbering
    // counts blank and comment lines too.
    for (int number = 1; start <= text.size(); ++number) {
        const auto end = std::min(text.find('\n', start), text.size());
        ScriptLine line{file, number, {}};
        const std::string where = line.Where();
        const bool closed = SplitWords(text.substr(start, end - start), line.words);
        // Moved on before any `continue`, or a refused line would be read again forever.
        start = end + 1;
        if (!closed) {
            errors.push_back(where + ": a quote is not closed");
            continue;
        }
        if (line.words.empty())
            continue;
        const Command* c = FindCommand(line.words[0]);
        if (!c) {
            std::vector<std::string_view> names = CommandNames();
            const std::string near = Engine::NearestName(line.words[0], names);
            errors.push_back(where + ": unknown command " + line.words[0] +
                             (near.empty() ? "" : " (nearest: " + near + ")"));
            continue;
        }
        const int arguments = static_cast<int>(line.words.size()) - 1;
        if (arguments < c->minArguments || arguments > c->maxArguments) {
            errors.push_back(where + ": " + line.words[0] + " takes " +
                             (c->minArguments == c->maxArguments
                                  ? std::to_string(c->minArguments)
                                  : std::to_string(c->minArguments) + " to " + std::to_string(c->maxArguments)) +
                             " argument" + (c->maxArguments == 1 ? "" : "s") + ", not " + std::to_string(arguments));
            continue;
        }
        // Comes after the count test, so a check may index the words its minimum guarantees.
        if (c->check)
            if (std::string wrong = c->check(line); !wrong.empty()) {
                errors.push_back(where + ": " + wrong);
                continue;
            }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string PlayLine(Game& game, const ScriptLine& line) {
    std::string result = FindCommand(line.words[0])->run(game, line);
    // The game quit (a back key in the start room): its pause has saved and the phone ends the process, so what the
    // child does next is in the game started again.
    if (Engine::Platform::Current().QuitRequested())
        game.restartAsked = true;
    // The command's own failure comes first; the checks below run only while nothing has gone
    // wrong.
    if (result.empty() && !game.unexpected.empty())
        result = "an error in the log: " + game.unexpected.front();
    if (result.empty())
        result = CheckPositions(game);
    if (result.empty())
        result = CheckRestart(game);
    return result.empty() ? result : line.Where() + ": " + result;
}

bool PlayScript(Game& game, const std::vector<ScriptLine>& lines, std::size_t first, std::string& failure) {
    for (std::size_t i = first; i < lines.size(); ++i) {
        failure = PlayLine(game, lines[i]);
        if (!failure.empty())
            return false;
        if (game.restartAsked) {
            game.resumeLine = i + 1 < lines.size() ? lines[i + 1].line : lines[i].line + 1;
            return true;
        }
    }
    return true;
}

} // namespace Mirrowen::Drive
