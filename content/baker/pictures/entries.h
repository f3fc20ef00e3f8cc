// What the sources of pictures and of animations have in common: entries that go on over indented lines, and paths
// that stand for a whole family.
#pragma once

#include "content/baker/pictures/expression.h"
#include "content/baker/pictures/words.h"
#include "content/baker/source.h"

namespace baker {

// "HEAD WORDS = body", with the indented lines below it.
struct Entry {
    Line line;
    std::vector<std::string> head;
    std::string body;
    std::vector<Line> more;
    std::string folder;  // From the last "folder" line above; empty or ending in a slash.
};

std::vector<Entry> entriesOf(const Source& source);
// The words before " = " and the text after it.
std::pair<std::vector<std::string>, std::string> headAndBody(std::string_view text);
// A path that starts with a slash ignores the folder.
std::string pathIn(const std::string& folder, const std::string& path);

struct Member {
    std::string path;
    Scope scope;
};

// One member for each value of each "{0..3}", "{00..12}" or "{state=Raw,Ripe}" in the pattern. Braces without a name
// are called n, m and k.
std::vector<Member> membersOf(const Entry& entry, std::string_view pattern);

// Runs the work, and reports its mistakes as faults of the line.
template <typename Work>
auto blaming(const Line& line, Work work) {
    try {
        return work();
    } catch (const Mistake& mistake) {
        line.fail(mistake.what());
    }
}

}  // namespace baker
