/*
 * Bakes what the player reads. planTexts parses the .texts lines into keys with an English and a
 * Chinese text, lets planStories work on the same Dictionaries, and then has Dictionaries::plan
 * write a property list for each dictionary and language. Input is checked as it is gathered, so
 * by the time the lists are written the texts have passed. Complaints go through line.fail, which
 * the code relies on not to return: findFont has no return after it. planFonts stands apart and
 * puts installed font files into the same plan.
 */
#include "content/baker/texts/texts.h"

#include <fmt/core.h>

#include <cstdlib>

#include "content/baker/property_list.h"
#include "content/baker/texts/stories.h"
#include "engine/assets/assets.h"
#include "engine/base/fill.h"

namespace baker {
namespace {

namespace fs = std::filesystem;

// Compared member by member, after a family's list is split, so a single item of a list can stand
// for its English one too.
constexpr std::string_view kSameAsEnglish = "=";

std::string unescaped(const Line& line, std::string_view text) {
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        // substr stops at the end of the text, so a backslash in last place gives a view of one
        // character, matches neither escape and is refused below.
        const std::string_view two = text.substr(at, 2);
        if (two == "\\n" || two == "\\s") {
            // The index moves on inside the expression, so that the loop skips the letter along
            // with its backslash.
            plain += text[++at] == 'n' ? '\n' : ' ';
        } else if (text[at] == '\\') {
            line.fail("a backslash must be followed by n or s");
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// The kinds of value that a text takes when it is used as a format: "ds" for "%d of %s".
std::string conversions(std::string_view text) {
    std::string kinds;
    for (size_t at = text.find('%'); at != text.npos; at = text.find('%', at + 1)) {
        // Skips width and precision to reach the letter: "%02d" gives d. For "%%" this stops at
        // the second sign and the search goes on behind it, so "%%d" counts no value.
        at = text.find_first_not_of("0123456789.", at + 1);
        if (at == text.npos) break;
        if (std::string_view("dsf").find(text[at]) != text.npos) kinds += text[at];
    }
    return kinds;
}

// A family's text is a list with one item for each member, or a pattern for all.
std::string textOfMember(const Line& line, const std::vector<FamilyMember>& family, size_t index,
                         const std::string& text) {
    // A key that is no family keeps its text whole, semicolons included.
    if (family[index].values.empty()) return text;
    const std::vector<std::string> items = split(text, ';');
    if (items.size() != 1 && items.size() != family.size()) {
        line.fail(fmt::format("{} texts for {} keys", items.size(), family.size()));
    }
    // For three members, "a;b;c" gives the one at index 1 "b", while a lone "a" serves as the
    // pattern for all three. Either way the member fills in its own values.
    return family[index].fill(line, items[items.size() == 1 ? 0 : index]);
}

// The dictionary named by a bracketed line holds for the lines below it, up to the next such line.
// It starts out empty for each source, so a file can't carry on the dictionary of the one before.
void readTexts(const Source& source, Dictionaries& dictionaries) {
    std::string dictionary;
    for (const Line& line : source.lines) {
        if (line.text.starts_with('[') && line.text.ends_with(']')) {
            // Brackets with nothing but blanks between them leave the name empty, and the next
            // text line is then refused.
            dictionary = trimmed(std::string_view(line.text).substr(1, line.text.size() - 2));
            continue;
        }
        if (dictionary.empty()) line.fail("name a dictionary first, as in [MainInfo]");
        const std::vector<std::string> columns = split(line.text, '|');
        if (columns.size() != 3 || words(columns[0]).size() != 1) line.fail("expected: key | English | Chinese");

        const std::vector<FamilyMember> family = expandFamily(line, columns[0]);
        for (size_t index = 0; index < family.size(); ++index) {
            const std::string english = textOfMember(line, family, index, columns[1]);
            const std::string chinese = textOfMember(line, family, index, columns[2]);
            dictionaries.add(line, dictionary, family[index].name, english,
                             chinese == kSameAsEnglish ? english : chinese);
        }
    }
}

// Searches the system's folders before the user's own and takes the first file whose name matches
// exactly, however deep it lies. The package serves only the complaint.
fs::path findFont(const Line& line, const std::string& file, const std::string& package) {
    std::vector<fs::path> folders = {"/usr/share/fonts", "/usr/local/share/fonts"};
    if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
    for (const fs::path& folder : folders) {
        // With an error code to fill, opening a folder that doesn't exist gives an empty range
        // instead of an exception, and the search goes on to the next folder.
        std::error_code absent;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, absent)) {
            if (entry.path().filename() == file) return entry.path();
        }
    }
    line.fail(fmt::format("the font {} is not installed (Debian package {})", file, package));
}

}  // namespace

void Dictionaries::add(const Line& line, const std::string& dictionary, const std::string& key,
                       std::string_view english, std::string_view chinese) {
    // The escapes are resolved first, but the checks below look at the texts as they were written.
    const Entry entry{line, unescaped(line, english), unescaped(line, chinese)};
    if (english.empty() || chinese.empty()) line.fail(key + " has an empty text");
    for (const std::string_view text : {english, chinese}) {
        if (const std::string_view wide = engine::tooWidePlaceholder(text); !wide.empty()) {
            line.fail(fmt::format("{} has {}, but a placeholder takes a width and precision of at most {}", key, wide,
                                  engine::kWidestPlaceholder));
        }
    }
    // The order counts as well as the kinds: "%d of %s" gives "ds" and "%s: %d" gives "sd", so
    // that pair is refused.
    if (conversions(english) != conversions(chinese)) line.fail(key + " takes different values in the two languages");

    // emplace leaves an entry that is already there untouched. A new key is therefore compared
    // with itself and passes, and a repeated one with its first appearance, whose place the
    // complaint can name.
    const Entry& first = dictionaries_[dictionary].emplace(key, entry).first->second;
    if (first.english != entry.english || first.chinese != entry.chinese) {
        line.fail(fmt::format("{} of {} has another text at {}", key, dictionary, first.line.place()));
    }
}

void Dictionaries::plan(Plan& plan) const {
    for (const auto& [name, entries] : dictionaries_) {
        // The folder is paired with the member to read, so one loop body writes both languages:
        // English under Cn, Chinese under Tc.
        for (const auto& [folder, text] : {std::pair{"Cn", &Entry::english}, {"Tc", &Entry::chinese}}) {
            const std::string file = fmt::format("GameFonts/{}/{}.xml", folder, name);
            PropertyList list;
            for (const auto& [key, entry] : entries) {
                list.addText(key, entry.*text);
                plan.addText(engine::textName(file, key), entry.line.file);
            }
            // A dictionary comes into being together with its first entry, so begin() is valid
            // here. The line given for the file is that of the first key in sorted order, not of
            // the first one read.
            plan.addBytes(file, entries.begin()->second.line, list.bytes());
        }
    }
}

void planTexts(const Sources& sources, Plan& plan) {
    Dictionaries dictionaries;
    for (const Source& source : sources.withExtension(".texts")) readTexts(source, dictionaries);
    // Must stay between the reading and the plan: what the stories add has to be in the
    // dictionaries before they are written out.
    planStories(sources, dictionaries, plan);
    dictionaries.plan(plan);
}

void planFonts(const Sources& sources, Plan& plan) {
    for (const Source& source : sources.withExtension(".fonts")) {
        for (const Line& line : source.lines) {
            const std::vector<std::string> word = words(line.text);
            if (word.size() != 3) line.fail("expected: name, font file, Debian package");
            plan.addBytes("GameFonts/" + word[0] + ".ttf", line, readFile(findFont(line, word[1], word[2])));
        }
    }
}

}  // namespace baker
