// Story scripts (*.story): the campaign's stories and the timed events' (stories.cpp), the rooftop's stories of the
// day (rooftop_stories.h) and the event heroes' (hero_stories.h). Each becomes a step table under "DataCsv/" and a
// dictionary of its lines; the cast's names go into the dictionary "StoryInfo".
#pragma once

#include "content/baker/texts/texts.h"

namespace baker {

void planStories(const Sources& sources, Dictionaries& dictionaries, Plan& plan);

}  // namespace baker
