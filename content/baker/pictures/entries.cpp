/*
 * Splits a source into entries and expands a path pattern into the members of its family.
 * entriesOf rewrites numbered parameters as named braces and attaches indented lines to the entry
 * above. membersOf then walks a pattern brace by brace, and each member ends up with its path and
 * a scope of the values chosen on the way.
 */
#include "content/baker/pictures/entries.h"

#include <fmt/core.h>

#include <algorithm>

namespace baker {
namespace {

// What the first, second and third braces of a path are called unless they have a name.
const std::string kUsualNames[] = {"n", "m", "k"};

// Accepts "$1" and "${1+1}" as the pack's other sources spell them.
std::string withNamedBraces(std::string text) {
    // "$1" becomes "{n}" and "${1+1}" becomes "{n+1}"; 2 and 3 become m and k. The long form has
    // its closing brace already, so only its opening is replaced.
    int number = 0;
    for (const std::string& name : kUsualNames) {
        if (text.find('$') == text.npos) break;
        text = replacedAll(text, fmt::format("${}", ++number), fmt::format("{{{}}}", name));
        text = replacedAll(text, fmt::format("${{{}", number), fmt::format("{{{}", name));
    }
    return text;
}

std::vector<std::string> valuesOf(const Line& line, const std::string& list) {
    // Pads to two digits only if the list starts with a zero and its first non-digit is at index
    // 2: "00..12" yields 07, "0..12" yields 7.
    const size_t digits = list.starts_with('0') && list.find_first_not_of("0123456789") == 2 ? 2 : 0;
    std::vector<std::string> values;
    for (const FamilyMember& member : expandFamily(line, fmt::format("{{{}}}", list))) {
        values.push_back(fmt::format("{:0>{}}", member.name, digits));
    }
    return values;
}

// Takes `member` by value, because each branch of the recursion extends its own path and scope.
void addMembers(const Line& line, std::string_view pattern, Member member, std::vector<Member>& members) {
    // Braces multiply, so the count is checked at each step to end a huge product early.
    if (members.size() > kLargestFamily) line.fail("the family has too many members");
    const size_t open = pattern.find('{');
    member.path += pattern.substr(0, open);
    if (open == pattern.npos) return members.push_back(std::move(member));

    const size_t close = closingBracket(pattern, open);
    auto [name, list] = keyAndValue(pattern.substr(open + 1, close - open - 1));
    // A bare name that is already known repeats its value: "a{0..1}/b{n}" gives a0/b0 and a1/b1,
    // not four members.
    if (list.empty() && member.scope.values.contains(name)) {
        member.path += member.scope.values[name].str();
        return addMembers(line, pattern.substr(close + 1), member, members);
    }
    if (list.empty()) {
        list = name;
        // Taken names are skipped: in "{m=a,b}{0..1}{0..1}" the unnamed pairs become n and k.
        const auto* unused = std::ranges::find_if(
            kUsualNames, [&](const std::string& usual) { return !member.scope.values.contains(usual); });
        if (unused == std::end(kUsualNames)) throw Mistake("a fourth pair of braces needs a name");
        name = *unused;
    }
    size_t place = 0;
    for (const std::string& value : valuesOf(line, list)) {
        Member next = member;
        next.path += value;
        next.scope.values[name] = Value::ofWord(value);
        // Counts from 0 within this list, so that a choice in braces can go by position even where
        // the value is a word.
        next.scope.values[name].place = place++;
        addMembers(line, pattern.substr(close + 1), std::move(next), members);
    }
}

}  // namespace

std::pair<std::vector<std::string>, std::string> headAndBody(std::string_view text) {
    std::vector<std::string> head;
    std::string body;
    bool inBody = false;
    for (const std::string& word : wordsOf(text)) {
        // Only the first = that is a word of its own splits the text; later ones belong to the
        // body. A body that is not empty ends in a blank.
        if (inBody)
            body += word + " ";
        else if (word == "=")
            inBody = true;
        else
            head.push_back(word);
    }
    return {head, body};
}

std::vector<Entry> entriesOf(const Source& source) {
    std::vector<Entry> entries;
    std::string folder;
    for (Line line : source.lines) {
        line.text = withNamedBraces(std::string(withoutComment(line.text)));
        if (line.indented) {
            if (entries.empty()) line.fail("an indented line must follow the line that it continues");
            entries.back().more.push_back(line);
            continue;
        }
        auto [head, body] = blaming(line, [&] { return headAndBody(line.text); });
        if (head.empty()) line.fail("expected a path before the =");
        if (head[0] == "folder") {
            // Each folder line starts from the top, not from the folder before it, and a bare one
            // clears the folder.
            folder = head.size() > 1 ? pathIn("", head[1]) : "";
            if (!folder.empty() && !folder.ends_with('/')) folder += '/';
        } else {
            entries.push_back({.line = line, .head = head, .body = body, .folder = folder});
        }
    }
    return entries;
}

std::string pathIn(const std::string& folder, const std::string& path) {
    return path.starts_with('/') ? path.substr(1) : folder + path;
}

std::vector<Member> membersOf(const Entry& entry, std::string_view pattern) {
    std::vector<Member> members;
    const Member first{.scope = {.file = entry.line.file, .folder = entry.folder}};
    // The folder is joined on before expanding, so braces in it count too and claim their names
    // first.
    blaming(entry.line, [&] { addMembers(entry.line, pathIn(entry.folder, std::string(pattern)), first, members); });
    return members;
}

}  // namespace baker
