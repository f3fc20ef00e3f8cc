/*
 * Turns a rooftop script into a dictionary of its lines and a JSON table of its steps. read() goes
 * line by line: the `rooftop` line fixes the file's kind, how many stories it owes and where they
 * go, a story line opens a story, and the options and spoken lines after it belong to the story
 * opened last. finish() then demands the whole set and builds the table. The members hold the
 * state of one file at a time. Layouts count steps from 0: the common part, reply A from
 * `question`, reply B from `reply` through `end`.
 */
#include "content/baker/texts/rooftop_stories.h"

#include <algorithm>

namespace baker {
namespace {

using Layout = RooftopStories::Layout;

constexpr int kFestivals = 19;
// The index of each event day's last step, so day 0 is told in 21 lines. The number of entries is
// also the number of event days a file must tell.
constexpr int kEventDayLastSteps[] = {20, 21, 22, 16, 16, 18, 25, 23};
constexpr int kEventDayAward = 8;

// By festival: question, reply, end and the awards of replies A and B. {6, 8, 10, {3, 5}} is a
// common part of steps 0 to 5, reply A in steps 6 and 7 and reply B in steps 8 to 10, so 11 lines
// in all.
constexpr Layout kFestivalLayouts[kFestivals] = {
    {6, 8, 10, {3, 5}}, {6, 8, 10, {3, 5}}, {7, 9, 10, {3, 5}}, {6, 8, 9, {5, 3}},  {5, 7, 9, {3, 5}},
    {6, 9, 10, {5, 3}}, {6, 9, 10, {5, 3}}, {6, 8, 10, {3, 5}}, {6, 9, 10, {5, 3}}, {6, 8, 10, {3, 5}},
    {6, 8, 10, {3, 5}}, {6, 8, 10, {3, 5}}, {6, 9, 10, {5, 3}}, {6, 9, 10, {5, 3}}, {6, 9, 10, {5, 3}},
    {6, 8, 10, {3, 5}}, {6, 8, 10, {3, 5}}, {6, 9, 10, {5, 3}}, {6, 9, 10, {5, 3}},
};

// The longer stories that open spring and summer.
constexpr Layout kFirstOfSpring{6, 9, 10, {5, 3}}, kFirstOfSummer{8, 10, 11, {3, 5}};

// Days whose two replies pay alike: month, day of the month, award.
constexpr std::array<int, 3> kEvenAwards[] = {
    {5, 8, 5},  {5, 14, 5}, {5, 17, 5}, {5, 20, 5}, {7, 2, 5}, {7, 8, 5}, {7, 12, 5}, {7, 19, 5},
    {7, 24, 5}, {7, 28, 5}, {8, 25, 5}, {8, 26, 5}, {6, 7, 8}, {6, 8, 8}, {6, 9, 8},
};

// Spring begins in February; the third month of winter is January.
int monthOfSeason(int season, int month) { return (3 * season + month + 1) % 12 + 1; }

// February counts 29 days, so its file tells a story for the 29th too. `month` must be 1 to 12,
// which monthOfSeason() gives for seasons 0 to 3 and months 0 to 2.
int daysInMonth(int month) {
    constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1];
}

}  // namespace

void RooftopStories::read(const Source& source, Plan& plan) {
    // The same reader takes file after file, so nothing of the last file's stories may stay.
    story_ = nullptr;
    stories_.clear();
    for (const Line& line : source.lines) {
        const std::vector<std::string> word = words(line.text);
        if (word[0] == "person") continue;
        if (word[0] == "rooftop") {
            begin(line, word);
        } else if (word[0] == kind_ && (word.size() == 2 || word.size() == 11)) {
            beginStory(line, word);
        } else if (!story_) {
            line.fail(fmt::format("expected '{} N' first", kind_));
        } else if (word[0] == "backdrop") {
            line.fail("the rooftop is the backdrop of its stories");
        } else if (isOption(word[0])) {
            addOption(line);
        } else {
            addStep(line);
        }
    }
    if (!file_) source.lines.front().fail("expected: rooftop SEASON MONTH, rooftop festival or rooftop event");
    plan.addBytes(json_, *file_, finish());
    // finish() needs file_ to report a missing story, so it is cleared last. Left set, it would
    // make begin() refuse the next file's `rooftop` line.
    file_.reset();
}

void RooftopStories::begin(const Line& line, const std::vector<std::string>& word) {
    if (file_) line.fail("a file tells one kind of rooftop story");
    if (word.size() == 3) {
        season_ = line.integer(word[1]), month_ = line.integer(word[2]);
        if (season_ < 0 || season_ > 3 || month_ < 0 || month_ > 2) line.fail("seasons are 0 to 3, months 0 to 2");
        // `rooftop 0 0` is month (0 + 0 + 1) % 12 + 1 = 2, February, and wants 29 stories. The
        // range check comes first because the month indexes the table of days.
        kind_ = "day", storiesWanted_ = daysInMonth(monthOfSeason(season_, month_));
        dictionary_ = fmt::format("HouseTop/House_Season_{}_Top_{}", season_, month_);
        json_ = fmt::format("DataCsv/HouseTop/Season_{}_{}.json", season_, month_);
    } else if (word.size() == 2 && word[1] == "festival") {
        kind_ = "festival", storiesWanted_ = kFestivals;
        dictionary_ = "HouseTop/Top_Festival", json_ = "DataCsv/HouseTop/Festival.json";
    } else if (word.size() == 2 && word[1] == "event") {
        kind_ = "eventday", storiesWanted_ = std::ssize(kEventDayLastSteps);
        dictionary_ = "HouseTop/Story_House_Top_Xn", json_ = "DataCsv/HouseTop/EventDay.json";
    } else {
        line.fail("expected: rooftop SEASON MONTH, rooftop festival or rooftop event");
    }
    file_ = line;
}

void RooftopStories::beginStory(const Line& line, const std::vector<std::string>& word) {
    const int index = line.integer(word[1]);
    if (index < 0 || index >= storiesWanted_) line.fail(fmt::format("{}s are 0 to {}", kind_, storiesWanted_ - 1));
    Story story{.line = line};
    if (kind_ == "eventday") {
        if (word.size() != 2) line.fail("expected: eventday N");
        const int last = kEventDayLastSteps[index];
        // An event day's layout comes from the table, not from the script. Its question and reply
        // of 0 would not pass checkLayout(), which is therefore called for the other kinds only.
        story.layout = {0, 0, last, {kEventDayAward, kEventDayAward}};
    } else {
        const bool named =
            word.size() == 11 && word[2] == "question" && word[4] == "reply" && word[6] == "end" && word[8] == "award";
        if (!named) line.fail(fmt::format("expected: {} N question Q reply B end N award A B", kind_));
        story.layout = {line.integer(word[3]),
                        line.integer(word[5]),
                        line.integer(word[7]),
                        {line.integer(word[9]), line.integer(word[10])}};
        checkLayout(line, index, story.layout);
    }
    // Stories may come in any order, since finish() goes by index. story_ may point into the map
    // because the entries of a std::map stay in place when others are added.
    const auto [told, isNew] = stories_.try_emplace(index, std::move(story));
    if (!isNew) line.fail("this story is already told at " + told->second.line.place());
    index_ = index;
    story_ = &told->second;
}

// Festivals and the first days of spring and summer must equal a fixed layout; every other day
// must fit the ranges below. The fixed cases return early because some lie outside those ranges:
// summer's first day has its question at 8, past the limit of 6.
void RooftopStories::checkLayout(const Line& line, int index, const Layout& layout) const {
    const auto [question, reply, end, awards] = layout;
    if (!(0 < question && question < reply && reply <= end)) line.fail("expected 0 < question < reply <= end");
    if (kind_ == "festival") {
        const Layout& fixed = kFestivalLayouts[index];
        if (layout != fixed) {
            line.fail(fmt::format("festival {} is question {} reply {} end {} award {} {}", index, fixed.question,
                                  fixed.reply, fixed.end, fixed.awards[0], fixed.awards[1]));
        }
        return;
    }
    if (index == 0 && month_ == 0 && (season_ == 0 || season_ == 1)) {
        const Layout& fixed = season_ == 0 ? kFirstOfSpring : kFirstOfSummer;
        if (layout != fixed) {
            line.fail(fmt::format("this day is question {} reply {} end {} award {} {}", fixed.question, fixed.reply,
                                  fixed.end, fixed.awards[0], fixed.awards[1]));
        }
        return;
    }
    // `end` is the last step of reply B, hence the + 1. With question 5, reply 7 and end 9, reply
    // A has 2 steps and reply B 3, so 7 or 8 steps are seen.
    const int replyA = reply - question, replyB = end - reply + 1;
    const auto seen = [question](int replyLength) {
        return question + replyLength >= 5 && question + replyLength <= 8;
    };
    if (question < 3 || question > 6 || replyA > 3 || replyB > 3 || !seen(replyA) || !seen(replyB) || end > 10) {
        line.fail("a day has a common part of 3 to 6 steps and replies of 1 to 3, 5 to 8 steps seen, end 5 to 10");
    }
    const int month = monthOfSeason(season_, month_);
    // The index counts from 0 but the table's days from 1: May 8 is `day 7` of season 1, month 0.
    const auto even = std::ranges::find_if(
        kEvenAwards, [&](const std::array<int, 3>& day) { return day[0] == month && day[1] == index + 1; });
    if (even != std::end(kEvenAwards)) {
        if (awards[0] != (*even)[2] || awards[1] != (*even)[2])
            line.fail(fmt::format("both replies pay {}", (*even)[2]));
    } else if (std::min(awards[0], awards[1]) != 3 || std::max(awards[0], awards[1]) != 5) {
        line.fail("one reply pays 3 and the other 5");
    }
}

void RooftopStories::addOption(const Line& line) {
    const Option option = optionOf(line);
    if (kind_ == "eventday") line.fail("the event days ask no question");
    // A sets bit 1 and B bit 2, so finish() knows both were given when the mask is 3.
    const int bit = 1 << option.index;
    if (story_->options & bit) line.fail("this option is given twice");
    story_->options |= bit;
    dictionaries_.add(line, dictionary_, fmt::format("Top_Id_{}_{}", index_, line.text[0]), option.english,
                      option.chinese);
}

void RooftopStories::addStep(const Line& line) {
    const Spoken spoken = spokenOf(line);
    // The step's number is the count of steps before this one is pushed. The first spoken line of
    // festival 2 is Story_2_Info_Step_0, that of event day 2 is Story_2_Step_0.
    const std::string key = kind_ == "eventday" ? "Story_{}_Step_{}" : "Story_{}_Info_Step_{}";
    dictionaries_.add(line, dictionary_, fmt::format(fmt::runtime(key), index_, story_->steps.size()), spoken.english,
                      spoken.chinese);
    // Sides are remembered within one story, so a speaker needs a side again in the next.
    story_->steps.push_back(cast_.stepOf(line, spoken.head, story_->sideOfSpeaker));
}

// A file is whole: every story it should tell is there, at its length and with both options.
std::string RooftopStories::finish() const {
    std::vector<std::string> stories;
    for (int index = 0; index < storiesWanted_; ++index) {
        if (!stories_.contains(index)) file_->fail(fmt::format("{} {} is missing", kind_, index));
        const Story& story = stories_.at(index);
        const Layout& layout = story.layout;
        if (std::ssize(story.steps) != layout.end + 1) {
            story.line.fail(fmt::format("the story has {} lines, not {}", story.steps.size(), layout.end + 1));
        }
        if (kind_ != "eventday" && story.options != 3) story.line.fail("the story needs an A: and a B: option");
        // The row does not carry its index: a story's place in the array is its number, which is
        // why a gap is refused above.
        stories.push_back(fmt::format(R"({{"question":{},"reply":{},"end":{},"awards":[{}],"steps":{}}})",
                                      layout.question, layout.reply, layout.end, fmt::join(layout.awards, ","),
                                      jsonRows(story.steps)));
    }
    return fmt::format("{{\"stories\":[\n{}\n]}}\n", fmt::join(stories, ",\n"));
}

}  // namespace baker
