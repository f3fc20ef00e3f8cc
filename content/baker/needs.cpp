#include "content/baker/needs.h"

#include <fmt/format.h>

namespace baker {
namespace {

// A line is the file and then its source, which may have blanks in it.
std::string fileOf(const Line& line) { return line.text.substr(0, line.text.find(' ')); }

}  // namespace

void checkNeeds(const Sources& sources, const Plan& plan) {
    for (const Source& source : sources.withExtension(".needs")) {
        std::vector<const Line*> lacking;
        for (const Line& line : source.lines) {
            if (line.text.find(' ') == line.text.npos) line.fail("expected: FILE SOURCE");
            if (!plan.makes(fileOf(line))) lacking.push_back(&line);
        }
        if (lacking.empty()) continue;
        std::string list;
        for (const Line* line : lacking) {
            const std::string file = fileOf(*line);
            list += fmt::format("\n    {}, which {} should make", file, line->text.substr(file.size() + 1));
        }
        lacking[0]->fail("the game asks for files that no source makes:" + list);
    }
}

std::string originsOf(const Plan& plan) {
    std::string origins;
    for (const auto& [output, job] : plan.jobs()) origins += fmt::format("{} {}\n", output, job.origin.file);
    return origins;
}

}  // namespace baker
