/*
 * Gathers entries as text: each typed method formats its value as an element and hands it to add,
 * and bytes wraps what has been gathered so far.
 */
#include "content/baker/property_list.h"

#include <fmt/core.h>

namespace baker {
namespace {

// These three suffice because the text stands between tags, not inside an attribute, where quotes
// would matter.
std::string escaped(std::string_view text) {
    std::string xml;
    for (const char letter : text) {
        switch (letter) {
            case '&': xml += "&amp;"; break;
            case '<': xml += "&lt;"; break;
            case '>': xml += "&gt;"; break;
            default: xml += letter;
        }
    }
    return xml;
}

}  // namespace

void PropertyList::addText(std::string_view key, std::string_view text) {
    add(key, fmt::format("<string>{}</string>", escaped(text)));
}

void PropertyList::addReal(std::string_view key, double value) { add(key, fmt::format("<real>{}</real>", value)); }

void PropertyList::addFlag(std::string_view key, bool value) { add(key, value ? "<true/>" : "<false/>"); }

// Escapes the key but writes the element as it is, so callers must escape text themselves. A
// repeated key is written again, not replaced.
void PropertyList::add(std::string_view key, std::string_view element) {
    entries_ += fmt::format("<key>{}</key>{}\n", escaped(key), element);
}

std::string PropertyList::bytes() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + entries_ +
           "</dict>\n</plist>\n";
}

}  // namespace baker
