// Story scripts (*.story): each story becomes a step table, "DataCsv/Story/Story_N.json", and a dictionary of its
// lines; the cast's names go into the dictionary "StoryInfo".
#pragma once

#include "content/baker/texts.h"

namespace baker {

void planStories(const Sources& sources, Dictionaries& dictionaries, Plan& plan);

}  // namespace baker
