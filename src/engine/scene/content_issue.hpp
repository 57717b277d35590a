// A mistake found in content: where it is and what is wrong, printed as `file:line: message`.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Mirrowen::Engine {

struct ContentIssue {
    std::string file; // relative to the content folder, or the name given to an inline text
    int line = 0;     // from 1; 0 when the mistake belongs to the whole file
    std::string message;

    std::string Text() const {
        return line ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
    }
};

using ContentIssues = std::vector<ContentIssue>;

// Thrown where a mistake makes the rest of a text unreadable (malformed YAML).
class ContentError : public std::runtime_error {
public:
    explicit ContentError(ContentIssue issue) : std::runtime_error(issue.Text()), issue_(std::move(issue)) {}
    const ContentIssue& Issue() const { return issue_; }

private:
    ContentIssue issue_;
};

} // namespace Mirrowen::Engine
