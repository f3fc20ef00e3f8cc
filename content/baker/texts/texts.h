// Everything the player reads: the dictionaries of both languages, gathered from *.texts and the story scripts,
// and the fonts that *.fonts names.
#pragma once

#include "content/baker/bake.h"

namespace baker {

class Dictionaries {
public:
    // "\n" in a text is a line break and "\s" a blank. A key may come again only with the same texts.
    void add(const Line& line, const std::string& dictionary, const std::string& key, std::string_view english,
             std::string_view chinese);
    void plan(Plan& plan) const;

private:
    struct Entry {
        Line line;
        std::string english;
        std::string chinese;
    };
    std::map<std::string, std::map<std::string, Entry>> dictionaries_;
};

void planTexts(const Sources& sources, Plan& plan);
void planFonts(const Sources& sources, Plan& plan);

}  // namespace baker
