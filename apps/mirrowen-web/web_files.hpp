// What the web host answers: GET and HEAD of the regular files below one folder, anything else refused before its
// body is read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "guarded_server.hpp"

namespace Mirrowen::Web {

// The file a request path names below the root (a canonical folder), or nothing when it is not a regular file
// inside it: a path that climbs out, names an absolute path or reaches outside through a link is not found.
std::optional<std::filesystem::path> FileInside(const std::filesystem::path& root, const std::string& requestPath);

// Routes the server's requests to the files below root.
void ServeFiles(Servers::GuardedServer& server, std::filesystem::path root);

} // namespace Mirrowen::Web
