/*
 * Turns lines of particle settings into property lists for the plan. A line's first word may stand
 * for a family of names; for each member the whole line is filled in, split into words again and
 * read as fields, which are checked and written out. One table of numeric keys feeds both the list
 * of accepted keys and the writing of the values.
 */
#include "content/baker/particles.h"

#include "content/baker/fields.h"
#include "content/baker/property_list.h"

namespace baker {
namespace {

constexpr Range kSigned = {-5000, 5000};
constexpr Range kPositive = {0, 5000};

// A number key added here is at once accepted, read with its range and written. The map is ordered
// by key, so numbers are added to the property list alphabetically, whatever their order on the
// line.
const std::map<std::string, Range> kNumbers = {
    {"duration", {-1, 60}},    {"count", {1, 500}},        {"life", {0.01, 60}},      {"lifeSpread", kPositive},
    {"angle", kSigned},        {"angleSpread", kPositive}, {"speed", kSigned},        {"speedSpread", kPositive},
    {"gravityX", kSigned},     {"gravityY", kSigned},      {"areaX", kPositive},      {"areaY", kPositive},
    {"startSize", kPositive},  {"endSize", kPositive},     {"sizeSpread", kPositive}, {"spin", kSigned},
    {"spinSpread", kPositive}, {"colorSpread", {0, 1}},
};

std::string knownKeys() {
    std::string keys = "texture startColor endColor additive";
    for (const auto& [key, range] : kNumbers) keys += " " + key;
    return keys;
}

// Wants # and eight hex digits: #ff8800cc passes, #ff8800 fails with its seven characters. The
// search starts at 1 to skip the #.
bool isColour(std::string_view text) {
    return text.size() == 9 && text[0] == '#' && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

// Keys that the line leaves out are left out of the list too; no default is filled in here.
std::string effectOf(const Fields& fields, const Plan& plan) {
    const Line& line = fields.line();
    PropertyList list;
    if (fields.has("texture")) {
        if (!plan.makes(fields.text("texture"))) line.fail("the pack has no picture " + fields.text("texture"));
        list.addText("texture", fields.text("texture"));
    }
    for (const auto& [key, range] : kNumbers) {
        if (fields.has(key)) list.addReal(key, fields.real(key, range));
    }
    // The std::string matters: with plain literals, the + in the message would add two pointers
    // and not compile.
    for (const std::string key : {"startColor", "endColor"}) {
        if (!fields.has(key)) continue;
        if (!isColour(fields.text(key))) line.fail(key + "= takes #rrggbbaa");
        list.addText(key, fields.text(key));
    }
    if (fields.has("additive")) {
        const std::string& answer = fields.text("additive");
        if (answer != "yes" && answer != "no") line.fail("additive= takes yes or no");
        // An explicit no is added as false, while a missing key adds nothing.
        list.addFlag("additive", answer == "yes");
    }
    return list.bytes();
}

}  // namespace

void planParticles(const Sources& sources, Plan& plan) {
    for (const Source& source : sources.withExtension(".particles")) {
        for (const Line& line : source.lines) {
            for (const FamilyMember& member : expandFamily(line, words(line.text)[0])) {
                // The span below points into these words, so they need a variable that lives as
                // long as the fields. It skips the first word, the effect's name.
                const std::vector<std::string> word = words(member.fill(line, line.text));
                const Fields fields(line, std::span(word).subspan(1), knownKeys());
                plan.addBytes("Plist/" + member.name + ".plist", line, effectOf(fields, plan));
            }
        }
    }
}

}  // namespace baker
