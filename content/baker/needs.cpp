/*
 * Compares what a plan provides with lists of required names, and prints such lists from a plan.
 * The table of lists ties a list's file name to the wording of its faults and to the function that
 * reads names and sources out of the plan, so both public functions go through the same lookup.
 * The plan must be complete before the check, since whatever is planned later would count as
 * lacking.
 */
#include "content/baker/needs.h"

#include <fmt/format.h>

namespace baker {
namespace {

std::map<std::string, std::string> filesOf(const Plan& plan) {
    std::map<std::string, std::string> files;
    for (const auto& [output, job] : plan.jobs()) files.emplace(output, job.origin.file);
    return files;
}

std::map<std::string, std::string> textsOf(const Plan& plan) { return plan.texts(); }

struct List {
    std::string_view file;
    std::string_view kind;                                        // what it lists
    std::string_view verb;                                        // what a source does to one of them
    std::map<std::string, std::string> (*provided)(const Plan&);  // each with its source
};

constexpr List kLists[] = {
    {"pack.needs", "files", "make", filesOf},
    {"texts.needs", "texts", "hold", textsOf},
};

const List& listNamed(std::string_view file) {
    for (const List& list : kLists)
        if (list.file == file) return list;
    throw SourceError(fmt::format("{}: no list of what the game asks for is named so", file));
}

// A line is the name and then its source, which may have blanks in it.
std::string nameOf(const Line& line) { return line.text.substr(0, line.text.find(' ')); }

}  // namespace

void checkNeeds(const Sources& sources, const Plan& plan) {
    for (const Source& source : sources.withExtension(".needs")) {
        // The lookup comes before the lines are read, so even an empty list with an unknown file
        // name is refused.
        const List& list = listNamed(source.file);
        const std::map<std::string, std::string> provided = list.provided(plan);
        std::vector<const Line*> lacking;
        for (const Line& line : source.lines) {
            // The message below cuts the source out behind the name and its blank, so each line
            // must have one.
            if (line.text.find(' ') == line.text.npos) line.fail("expected: NAME SOURCE");
            // Only the name decides: a file made by another source than the listed one still
            // passes.
            if (!provided.contains(nameOf(line))) lacking.push_back(&line);
        }
        if (lacking.empty()) continue;
        std::string names;
        for (const Line* line : lacking) {
            const std::string name = nameOf(*line);
            names += fmt::format("\n    {}, which {} should {}", name, line->text.substr(name.size() + 1), list.verb);
        }
        // One fault, blamed on the first lacking line, names them all.
        lacking[0]->fail(fmt::format("the game asks for {} that no source {}s:{}", list.kind, list.verb, names));
    }
}

std::string originsOf(const Plan& plan, std::string_view list) {
    std::string origins;
    // The map yields the names sorted, in the NAME SOURCE form that checkNeeds reads.
    for (const auto& [name, source] : listNamed(list).provided(plan)) origins += fmt::format("{} {}\n", name, source);
    return origins;
}

}  // namespace baker
