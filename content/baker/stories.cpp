/*
 * Turns story scripts into JSON tables of steps and backdrops, and sends every spoken text to the
 * dictionaries under a key built from its place in the story. The cast and chapter lengths are
 * gathered from all files first; then each file goes to one of three readers, chosen by its first
 * word after the cast. Scripts handles numbered stories and activities and writes them at the very
 * end, while the rooftop and hero readers write one table after each file. All three share the
 * cast and the parsing of speakers in Scripts::stepOf. A script that does not match the expected
 * lengths stops the bake, since the tables and the text keys both rely on step numbers.
 */
#include "content/baker/stories.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <span>

#include "game/story/activity_tables.h"
#include "game/story/scene_thing_data.h"

namespace baker {
namespace {

constexpr int kChapters = 10;
constexpr size_t kMostBackdrops = 5;
constexpr std::string_view kNarrator = "narrator";

// The index of a word is what the story player reads. A speaker's placement is twice the entrance plus the side.
constexpr std::string_view kSides[] = {"left", "right"};
// "joins" on the right is 2 * 3 + 1 = 7, and a speaker on the left without an entrance is 0.
// Reordering these words changes the numbers in the baked tables.
constexpr std::string_view kEntrances[] = {"", "alone", "stays", "joins"};
constexpr std::string_view kNarratedFigures[] = {"", "hide", "dim", "left", "right"};
// These values are written into the steps as 0, 1 and 2, so their order is part of the output.
enum Box { NarrationBox, SpeechBox, AsideBox };

// One chapter as it is read. A step's number is its index in `steps`, and a backdrop's first step
// is the number of steps read before it, so the backdrops are in rising order.
struct Chapter {
    Line line;
    std::vector<std::array<int, 4>> steps;      // speaker, box, placement, figures
    // Has one entry for each entry of `goodsPlaces`, at the same index.
    std::vector<std::array<int, 3>> backdrops;  // first step, scene, goods
    std::map<int, int> sideOfSpeaker;
    // Of an event's story only.
    std::vector<std::array<double, 3>> goodsPlaces;  // x, y and scale of each backdrop's goods
    // The steps marked "untagged" in the script, held until planActivity compares them with what
    // the activity's tables demand.
    std::set<int> untagged;
};

// Serves both numbered stories and activities; `event` tells them apart and switches the rules for
// chapters, backdrops and directions.
struct Story {
    Line line;
    std::map<int, Chapter> chapters;
    bool event = false;
};

// Gives -1 for a word that is not in the list, which callers use to try the next list or to fail.
int indexOf(std::span<const std::string_view> choices, std::string_view word) {
    const auto found = std::ranges::find(choices, word);
    return found == choices.end() ? -1 : static_cast<int>(found - choices.begin());
}

// `backdrop SCENE`, `backdrop goods N` or `backdrop SCENE goods N`: the scene and the goods, 0 for none.
std::array<int, 2> backdropOf(const Line& line, const std::vector<std::string>& word) {
    // The word count decides the form: "backdrop 3" gives {3, 0}, "backdrop goods 2" gives {0, 2}
    // and "backdrop 3 goods 2" gives {3, 2}.
    const bool hasScene = word.size() == 2 || word.size() == 4;
    const bool hasGoods = (word.size() == 3 || word.size() == 4) && word[word.size() - 2] == "goods";
    if (word.size() != 2 && !hasGoods) line.fail("expected: backdrop [SCENE] [goods NUMBER]");
    const int scene = hasScene ? line.integer(word[1]) : 0, goods = hasGoods ? line.integer(word.back()) : 0;
    // Numbers start at 1 because 0 already means that there is none.
    if ((hasScene && scene < 1) || (hasGoods && goods < 1)) line.fail("scenes and goods are numbered from 1");
    return {scene, goods};
}

// What a file tells, by its first word after the cast.
std::string headerOf(const Source& source) {
    // Taking the first word is fine, as a source keeps no blank lines.
    const auto header =
        std::ranges::find_if(source.lines, [](const Line& line) { return words(line.text)[0] != "person"; });
    return header == source.lines.end() ? "" : words(header->text)[0];
}

// Writes rows as nested arrays without blanks: the rows {0, 3, 0} and {4, 5, 2} become
// [[0,3,0],[4,5,2]].
template <size_t Width>
std::string jsonRows(const std::vector<std::array<int, Width>>& rows) {
    std::vector<std::string> items;
    for (const auto& row : rows) items.push_back(fmt::format("[{}]", fmt::join(row, ",")));
    return fmt::format("[{}]", fmt::join(items, ","));
}

// Reads numbered stories and activities and holds the cast for all readers. The order is fixed:
// readDeclarations for every file, then readChapters, then plan. story_ and chapter_ point into
// the maps below, whose elements stay in place when others are added.
class Scripts {
public:
    explicit Scripts(Dictionaries& dictionaries) : dictionaries_(dictionaries) {}

    // The cast and the chapter lengths hold for all files, so they are read first.
    void readDeclarations(const Source& source) {
        for (const Line& line : source.lines) {
            const std::vector<std::string> word = words(line.text);
            if (word[0] == "person") addPerson(line);
            if (word[0] == "lengths") addLengths(line, word);
        }
    }

    void readChapters(const Source& source) {
        // A file starts with no story open, so it cannot go on by accident with the last story of
        // the file before.
        storyId_ = -1;
        chapter_ = nullptr;
        for (const Line& line : source.lines) {
            const std::vector<std::string> word = words(line.text);
            // Already handled by readDeclarations.
            if (word[0] == "person" || word[0] == "lengths") continue;
            if (word[0] == "story" && word.size() == 2) {
                beginStory(line, line.integer(word[1]));
            } else if (word[0] == "activity" && word.size() == 2) {
                beginActivity(line, line.integer(word[1]));
            } else if (word[0] == "chapter" && word.size() == 2) {
                beginChapter(line, line.integer(word[1]));
            } else if (!chapter_) {
                line.fail("expected 'story N' and 'chapter N' first");
            } else if (word[0] == "backdrop") {
                addBackdrop(line, word);
            } else {
                addStep(line);
            }
        }
        // The other readers call stepOf too. With an activity still open here, speech() would
        // accept "untagged" in their files and mark a step in the wrong chapter.
        story_ = nullptr;
        chapter_ = nullptr;
    }

    // Runs after all files, because the chapters of a numbered story may be spread over several of
    // them. Such a story must have all of its chapters, 0 to 9.
    void plan(Plan& plan) const {
        for (const auto& [id, activity] : activities_) planActivity(plan, id, activity);
        for (const auto& [id, story] : stories_) {
            std::vector<std::string> chapters;
            for (int number = 0; number < kChapters; ++number) {
                if (!story.chapters.contains(number)) story.line.fail(fmt::format("chapter {} is missing", number));
                const Chapter& chapter = story.chapters.at(number);
                // The lengths are there for certain, since beginStory refuses a story without
                // them.
                check(chapter, lengths_.at(id)[number]);
                chapters.push_back(fmt::format(R"({{"backdrops":{},"steps":{}}})", jsonRows(chapter.backdrops),
                                               jsonRows(chapter.steps)));
            }
            plan.addBytes(fmt::format("DataCsv/Story/Story_{}.json", id), story.line,
                          fmt::format("{{\"chapters\":[\n{}\n]}}\n", fmt::join(chapters, ",\n")));
        }
    }

private:
    // An event's story: the chapters that are told, each of the fixed length, the untold ones null.
    static void planActivity(Plan& plan, int id, const Story& story) {
        std::vector<std::string> chapters;
        for (int number = 0; number < ActivityStory::kMostChapters; ++number) {
            // A last step of 0 means that the activity has no such chapter; beginChapter uses the
            // same rule.
            const int last = ActivityStory::lastStep(id, number);
            const auto chapter = story.chapters.find(number);
            if (last == 0 || chapter == story.chapters.end()) {
                chapters.emplace_back("null");
                continue;
            }
            // Steps count from 0, so a chapter whose last step is 12 has 13 of them.
            check(chapter->second, last + 1);
            for (int step = 0; step <= last; ++step) {
                // Equal answers are the fault: a step that is both marked untagged and tagged in
                // the tables, or neither of the two.
                if (chapter->second.untagged.contains(step) == ActivityStory::isTagged(id, number, step)) {
                    chapter->second.line.fail(fmt::format("step {} must {}be untagged", step,
                                                          ActivityStory::isTagged(id, number, step) ? "not " : ""));
                }
            }
            std::vector<std::string> backdrops;
            for (size_t k = 0; k < chapter->second.backdrops.size(); ++k) {
                // Joins the two parallel lists into one row of six: first step, scene, goods, x, y
                // and scale, such as [0,5,2,780,380,1.2].
                backdrops.push_back(fmt::format("[{},{}]", fmt::join(chapter->second.backdrops[k], ","),
                                                fmt::join(chapter->second.goodsPlaces[k], ",")));
            }
            chapters.push_back(fmt::format(R"({{"backdrops":[{}],"steps":{}}})", fmt::join(backdrops, ","),
                                           jsonRows(chapter->second.steps)));
        }
        plan.addBytes(fmt::format("DataCsv/Story/Activity_{}.json", id), story.line,
                      fmt::format("{{\"chapters\":[\n{}\n]}}\n", fmt::join(chapters, ",\n")));
    }

    static void check(const Chapter& chapter, int length) {
        // This test has to come first. Both callers ask for at least one step, and addStep takes
        // none before a backdrop, so a chapter that passes has a backdrop for back() to read.
        if (std::ssize(chapter.steps) != length) {
            chapter.line.fail(fmt::format("the chapter has {} steps, not {}", chapter.steps.size(), length));
        }
        // A backdrop's first step is the count of steps before it, so one that follows the last
        // step carries the chapter's length, a step that does not exist.
        if (chapter.backdrops.back()[0] == length) chapter.line.fail("no step follows the chapter's last backdrop");
    }

    // The bars split the line into three columns, and the first holds the keyword, number and
    // one-word name used in scripts.
    void addPerson(const Line& line) {
        const std::vector<std::string> columns = split(line.text, '|');
        const std::vector<std::string> word = words(columns[0]);
        if (word.size() != 3 || columns.size() != 3) line.fail("expected: person NUMBER NAME | English | Chinese");
        const int person = line.integer(word[1]);
        if (person < 1) line.fail("persons are numbered from 1");
        // emplace keeps an existing entry, so several files may repeat a person as long as the
        // number is the same. Two names for one number are allowed.
        if (cast_.emplace(word[2], person).first->second != person) line.fail(word[2] + " is already someone else");
        dictionaries_.add(line, "StoryInfo", fmt::format("Hero_Name_{}", person), columns[1], columns[2]);
    }

    void addLengths(const Line& line, const std::vector<std::string>& word) {
        if (word.size() != 2 + kChapters) line.fail("expected a story's number and the steps of its ten chapters");
        // Creates an empty list for a new story. A list that is not empty therefore came from an
        // earlier line, perhaps in another file.
        std::vector<int>& lengths = lengths_[line.integer(word[1])];
        if (!lengths.empty()) line.fail("this story's lengths are given twice");
        for (const std::string& length : std::span(word).subspan(2)) {
            lengths.push_back(line.integer(length));
            // check() relies on this minimum when it reads the last backdrop.
            if (lengths.back() < 1) line.fail("a chapter has at least one step");
        }
    }

    void beginStory(const Line& line, int id) {
        if (!lengths_.contains(id)) line.fail(fmt::format("no 'lengths' line for story {}", id));
        // A story that was begun before is opened again and not refused, which lets several files
        // share it. Its `line` stays the first one.
        story_ = &stories_.try_emplace(id, Story{.line = line}).first->second;
        storyId_ = id;
        // A chapter line has to follow, or the next step would land in a chapter of the story
        // before.
        chapter_ = nullptr;
    }

    void beginActivity(const Line& line, int id) {
        if (id < 0 || id >= ActivityStory::kActivities) line.fail("activities are numbered 0 to 9");
        // Unlike a numbered story, an activity has to be told in one go.
        if (activities_.contains(id)) line.fail("this activity is already told at " + activities_[id].line.place());
        activities_.try_emplace(id, Story{.line = line, .event = true});
        story_ = &activities_[id];
        storyId_ = id;
        chapter_ = nullptr;
    }

    void beginChapter(const Line& line, int number) {
        if (storyId_ < 0) line.fail("expected 'story N' first");
        // An activity's chapters come from its tables, where a last step of 0 marks one that does
        // not exist; a numbered story has chapters 0 to 9.
        if (story_->event ? ActivityStory::lastStep(storyId_, number) == 0 : number < 0 || number >= kChapters)
            line.fail("this story has no such chapter");
        // A chapter cannot be continued: opening it a second time fails, even from another file.
        const auto [chapter, isNew] = story_->chapters.try_emplace(number, Chapter{.line = line});
        if (!isNew) line.fail("this chapter is already told at " + chapter->second.line.place());
        chapterNumber_ = number;
        chapter_ = &chapter->second;
    }

    // Takes the words by value, because it cuts the placement off the end before backdropOf sees
    // the rest.
    void addBackdrop(const Line& line, std::vector<std::string> word) {
        // Used unless the line gives a place of its own.
        std::array<double, 3> place{780, 380, 1.2};
        // The placement is read from the end. "backdrop 5 goods 2 at 700 400 scale 1.5" has nine
        // words, with "at" at index 4 and "scale" at 7; dropping the last five leaves "backdrop 5
        // goods 2".
        if (story_->event && word.size() > 5 && word[word.size() - 5] == "at" && word[word.size() - 2] == "scale") {
            if (storyId_ > 1) line.fail("only the first two activities place their goods");
            place = {line.real(word[word.size() - 4]), line.real(word[word.size() - 3]), line.real(word.back())};
            word.resize(word.size() - 5);
        }
        const auto [scene, goods] = backdropOf(line, word);
        if (story_->event && goods > 0 && !ActivityStory::sceneHoldsGoods(scene)) line.fail("goods stand in 5, 7 or 9");

        // The backdrop belongs to the step that comes next, whose number is the count so far.
        const int step = static_cast<int>(chapter_->steps.size());
        auto& backdrops = chapter_->backdrops;
        if (!backdrops.empty() && backdrops.back()[0] == step) line.fail("two backdrops for one step");
        const size_t most = story_->event ? ActivityStory::kMostBackdrops : kMostBackdrops;
        if (backdrops.size() == most) line.fail(fmt::format("a chapter has at most {} backdrops", most));
        backdrops.push_back({step, scene, goods});
        // Done for numbered stories as well, so the two lists stay equally long; plan() just does
        // not write the places for them.
        chapter_->goodsPlaces.push_back(place);
    }

    void addStep(const Line& line) {
        // Only the first colon separates the speaker from the text, so the text may contain more
        // of them.
        const size_t colon = line.text.find(':');
        if (colon == line.text.npos || colon == 0) line.fail("expected: SPEAKER [directions]: text");
        if (chapter_->backdrops.empty()) line.fail("a chapter opens with a backdrop");
        // Has at least one word: the line is trimmed and the colon is not its first character.
        const std::vector<std::string> head = words(line.text.substr(0, colon));
        const std::vector<std::string> texts = split(line.text.substr(colon + 1), '|');
        if (texts.size() != 2) line.fail("expected: English | Chinese");

        // The key takes the number this step is about to get, so it must be built before the push
        // below. The first step of a chapter is 0.
        dictionaries_.add(line, fmt::format("StoryMain/{}_ID_{}", story_->event ? "Activity" : "Story", storyId_),
                          fmt::format("Story_{}_Step_{}", chapterNumber_, chapter_->steps.size()), texts[0], texts[1]);
        // stepOf runs before the row is added, so an "untagged" direction also records this step's
        // own number.
        chapter_->steps.push_back(stepOf(line, head, chapter_->sideOfSpeaker));
    }

public:
    // A line's speaker and directions, as the story player reads them; `sides` remembers where each speaker stands.
    std::array<int, 4> stepOf(const Line& line, const std::vector<std::string>& head, std::map<int, int>& sides) {
        return head[0] == kNarrator ? narration(line, head) : speech(line, head, sides);
    }

private:
    static std::array<int, 4> narration(const Line& line, const std::vector<std::string>& head) {
        const int figures = head.size() == 1 ? 0 : indexOf(kNarratedFigures, head[1]);
        if (figures < 0 || head.size() > 2) line.fail("the narrator takes one of: hide, dim, left, right");
        // The narrator is speaker 0, which no person can be, and has no placement, hence -1.
        return {0, NarrationBox, -1, figures};
    }

    // Directions may come in any order, and a later one of the same sort replaces an earlier one.
    // The side is remembered for the speaker's next lines; the box and the entrance hold for this
    // line only.
    std::array<int, 4> speech(const Line& line, const std::vector<std::string>& head, std::map<int, int>& sides) {
        if (!cast_.contains(head[0])) line.fail(fmt::format("no 'person' line names '{}'", head[0]));
        const int speaker = cast_.at(head[0]);
        int box = SpeechBox, entrance = 0;
        for (const std::string& direction : std::span(head).subspan(1)) {
            if (const int side = indexOf(kSides, direction); side >= 0) {
                sides[speaker] = side;
            } else if (direction == "aside") {
                // "untagged" is known just inside an activity. Elsewhere it falls through to the
                // entrances and is reported as an unknown word.
                box = AsideBox;
            } else if (direction == "untagged" && story_ && story_->event) {
                // The step is not added yet, so the current count is its number.
                chapter_->untagged.insert(static_cast<int>(chapter_->steps.size()));
            } else if (entrance = indexOf(kEntrances, direction); entrance < 0) {
                line.fail(fmt::format("'{}' is none of: left, right, alone, stays, joins, aside", direction));
            }
        }
        if (!sides.contains(speaker)) line.fail(head[0] + " needs a side: left or right");
        // After "right joins" gives 2 * 3 + 1 = 7, a next line without directions gives 1: same
        // side, no entrance.
        return {speaker, box, 2 * entrance + sides[speaker], 0};
    }

    Dictionaries& dictionaries_;
    std::map<std::string, int> cast_;
    std::map<int, std::vector<int>> lengths_;
    std::map<int, Story> stories_;
    std::map<int, Story> activities_;
    Story* story_ = nullptr;
    int storyId_ = -1;
    int chapterNumber_ = 0;
    Chapter* chapter_ = nullptr;
};

// The rooftop's stories of the day: a file for each month of each season, one for the festivals and one for the days
// of the spring event. A seasonal or festival story asks a question whose two replies follow its common part.

constexpr int kFestivals = 19;
// The number of each event day's last step, so the first day has 21 lines.
constexpr int kEventDayLastSteps[] = {20, 21, 22, 16, 16, 18, 25, 23};
constexpr int kEventDayAward = 8;
// The English limit counts bytes and the Chinese one whole characters.
constexpr size_t kLongestOption = 24, kLongestChineseOption = 10;

// Cuts the steps of one story into three runs. The common part is 0 to question - 1, the first
// reply question to reply - 1, and the second reply to end. With question 6, reply 8 and end 10
// they have 6, 2 and 3 steps.
struct Layout {
    int question = 0, reply = 0, end = 0;
    std::array<int, 2> awards{};
    bool operator==(const Layout&) const = default;
};

// Indexed by the festival's number. A script has to repeat these values exactly, or checkLayout
// refuses it.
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

// February counts 29 days, so the leap day needs a story too. The month must be 1 to 12.
int daysInMonth(int month) {
    constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kDays[month - 1];
}

// Counts the bytes that do not continue a UTF-8 sequence, so a Chinese character of three bytes
// counts once. This holds for valid UTF-8, which was checked when the line was read.
size_t characters(std::string_view text) {
    return std::ranges::count_if(text, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
}

struct RooftopStory {
    Line line;
    Layout layout;
    std::vector<std::array<int, 4>> steps;
    std::map<int, int> sideOfSpeaker;
    // Bit 1 is set once option A is given and bit 2 once B is, so 3 means both.
    int options = 0;
};

// Reads one rooftop file at a time. begin() fixes the kind of story, how many there must be and
// where they go; the stories then collect in a map, and finish() checks that the set is complete
// and writes it. The object is used again for the next file, so its state is cleared between them.
class RooftopStories {
public:
    RooftopStories(Scripts& scripts, Dictionaries& dictionaries) : scripts_(scripts), dictionaries_(dictionaries) {}

    static bool tells(const Source& source) { return headerOf(source) == "rooftop"; }

    void read(const Source& source, Plan& plan) {
        story_ = nullptr;
        stories_.clear();
        for (const Line& line : source.lines) {
            const std::vector<std::string> word = words(line.text);
            if (word[0] == "person") continue;
            if (word[0] == "rooftop") {
                // tells() saw that this is the first line after the cast, so kind_ is set for this
                // file before the next branch compares with it.
                begin(line, word);
            } else if (word[0] == kind_ && (word.size() == 2 || word.size() == 11)) {
                beginStory(line, word);
            } else if (!story_) {
                line.fail(fmt::format("expected '{} N' first", kind_));
            } else if (word[0] == "backdrop") {
                // Scripts elsewhere may name a backdrop, so the word is caught here before it
                // could be taken for a speaker.
                line.fail("the rooftop is the backdrop of its stories");
            } else if (word[0] == "A:" || word[0] == "B:" || word[0] == "A" || word[0] == "B") {
                addOption(line);
            } else {
                addStep(line);
            }
        }
        if (!file_) source.lines.front().fail("expected: rooftop SEASON MONTH, rooftop festival or rooftop event");
        plan.addBytes(json_, *file_, finish());
        // begin() takes a set file_ as a second header, so without this the next rooftop file
        // would fail.
        file_.reset();
    }

private:
    void begin(const Line& line, const std::vector<std::string>& word) {
        if (file_) line.fail("a file tells one kind of rooftop story");
        if (word.size() == 3) {
            season_ = line.integer(word[1]), month_ = line.integer(word[2]);
            if (season_ < 0 || season_ > 3 || month_ < 0 || month_ > 2) line.fail("seasons are 0 to 3, months 0 to 2");
            // The number of stories follows the calendar: season 0, month 0 is February and wants
            // 29.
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

    void beginStory(const Line& line, const std::vector<std::string>& word) {
        const int index = line.integer(word[1]);
        if (index < 0 || index >= storiesWanted_) line.fail(fmt::format("{}s are 0 to {}", kind_, storiesWanted_ - 1));
        RooftopStory story{.line = line};
        if (kind_ == "eventday") {
            if (word.size() != 2) line.fail("expected: eventday N");
            const int last = kEventDayLastSteps[index];
            // No question, so question and reply stay 0 and the length comes from the table. Both
            // awards are the same.
            story.layout = {0, 0, last, {kEventDayAward, kEventDayAward}};
        } else {
            // The word count is tested first, so a line of two words fails without reading past
            // its end.
            const bool named = word.size() == 11 && word[2] == "question" && word[4] == "reply" && word[6] == "end" &&
                               word[8] == "award";
            if (!named) line.fail(fmt::format("expected: {} N question Q reply B end N award A B", kind_));
            story.layout = {line.integer(word[3]),
                            line.integer(word[5]),
                            line.integer(word[7]),
                            {line.integer(word[9]), line.integer(word[10])}};
            checkLayout(line, index, story.layout);
        }
        // try_emplace leaves the first story in place, so the fault can tell where that one
        // stands.
        const auto [told, isNew] = stories_.try_emplace(index, std::move(story));
        if (!isNew) line.fail("this story is already told at " + told->second.line.place());
        index_ = index;
        story_ = &told->second;
    }

    // Festivals and the opening days of spring and summer must match a fixed layout; the other
    // days have to keep within ranges and pay by the calendar.
    void checkLayout(const Line& line, int index, const Layout& layout) const {
        const auto [question, reply, end, awards] = layout;
        // This gives each reply at least one step, so the ranges further down test only their
        // upper limit.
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
                line.fail(fmt::format("this day is question {} reply {} end {} award {} {}", fixed.question,
                                      fixed.reply, fixed.end, fixed.awards[0], fixed.awards[1]));
            }
            return;
        }
        // The first reply stops before step `reply`, while the second includes step `end`, hence
        // the + 1.
        const int replyA = reply - question, replyB = end - reply + 1;
        // A player sees the common part and one reply. Question 5, reply 7, end 9 shows 5 + 2 = 7
        // or 5 + 3 = 8 steps and passes; question 6, reply 8, end 10 would show 9 in the second
        // case and fails for an ordinary day.
        const auto seen = [question](int replyLength) {
            return question + replyLength >= 5 && question + replyLength <= 8;
        };
        if (question < 3 || question > 6 || replyA > 3 || replyB > 3 || !seen(replyA) || !seen(replyB) || end > 10) {
            line.fail("a day has a common part of 3 to 6 steps and replies of 1 to 3, 5 to 8 steps seen, end 5 to 10");
        }
        const int month = monthOfSeason(season_, month_);
        // Stories count from 0 and the table's days from 1, so index 7 in May matches the row {5,
        // 8, 5}.
        const auto even = std::ranges::find_if(
            kEvenAwards, [&](const std::array<int, 3>& day) { return day[0] == month && day[1] == index + 1; });
        if (even != std::end(kEvenAwards)) {
            if (awards[0] != (*even)[2] || awards[1] != (*even)[2])
                line.fail(fmt::format("both replies pay {}", (*even)[2]));
        } else if (std::min(awards[0], awards[1]) != 3 || std::max(awards[0], awards[1]) != 5) {
            line.fail("one reply pays 3 and the other 5");
        }
    }

    void addOption(const Line& line) {
        const size_t colon = line.text.find(':');
        // Without a colon, npos + 1 wraps to 0 and the whole line is split, which is harmless; the
        // next line then refuses it because colon is not 1.
        const std::vector<std::string> texts = split(line.text.substr(colon + 1), '|');
        if (colon != 1 || texts.size() != 2) line.fail("expected: A: English | Chinese");
        if (kind_ == "eventday") line.fail("the event days ask no question");
        const int option = line.text[0] == 'A' ? 1 : 2;
        if (story_->options & option) line.fail("this option is given twice");
        if (texts[0].size() > kLongestOption || characters(texts[1]) > kLongestChineseOption) {
            line.fail("an option has at most 24 letters in English and 10 characters in Chinese");
        }
        // Marked only after the checks, and tested for both bits in finish().
        story_->options |= option;
        dictionaries_.add(line, dictionary_, fmt::format("Top_Id_{}_{}", index_, line.text[0]), texts[0], texts[1]);
    }

    void addStep(const Line& line) {
        const size_t colon = line.text.find(':');
        if (colon == line.text.npos || colon == 0) line.fail("expected: SPEAKER [directions]: text");
        const std::vector<std::string> texts = split(line.text.substr(colon + 1), '|');
        if (texts.size() != 2) line.fail("expected: English | Chinese");
        // Chosen at run time, which is why the format call below needs fmt::runtime.
        const std::string key = kind_ == "eventday" ? "Story_{}_Step_{}" : "Story_{}_Info_Step_{}";
        dictionaries_.add(line, dictionary_, fmt::format(fmt::runtime(key), index_, story_->steps.size()), texts[0],
                          texts[1]);
        // Pushed last, since the key above uses the count before this step. Sides are remembered
        // within one story and start afresh in the next.
        story_->steps.push_back(scripts_.stepOf(line, words(line.text.substr(0, colon)), story_->sideOfSpeaker));
    }

    // A file is whole: every story it should tell is there, at its length and with both options.
    std::string finish() const {
        std::vector<std::string> stories;
        for (int index = 0; index < storiesWanted_; ++index) {
            // A missing story has no line of its own, so the fault points to the file's header.
            if (!stories_.contains(index)) file_->fail(fmt::format("{} {} is missing", kind_, index));
            const RooftopStory& story = stories_.at(index);
            const Layout& layout = story.layout;
            // `end` is the number of the last step, so end 10 needs 11 lines.
            if (std::ssize(story.steps) != layout.end + 1) {
                story.line.fail(fmt::format("the story has {} lines, not {}", story.steps.size(), layout.end + 1));
            }
            if (kind_ != "eventday" && story.options != 3) story.line.fail("the story needs an A: and a B: option");
            stories.push_back(fmt::format(R"({{"question":{},"reply":{},"end":{},"awards":[{}],"steps":{}}})",
                                          layout.question, layout.reply, layout.end, fmt::join(layout.awards, ","),
                                          jsonRows(story.steps)));
        }
        return fmt::format("{{\"stories\":[\n{}\n]}}\n", fmt::join(stories, ",\n"));
    }

    Scripts& scripts_;
    Dictionaries& dictionaries_;
    std::optional<Line> file_;
    std::string kind_, dictionary_, json_;
    int season_ = 0, month_ = 0, storiesWanted_ = 0, index_ = 0;
    std::map<int, RooftopStory> stories_;
    RooftopStory* story_ = nullptr;
};

// The event heroes' stories: a file a hero, telling all seven stages. Each stage has a main line; the first three
// end with a question whose two replies follow as branches of their own, and keep the main line's backdrop.

namespace Thing = Scene_Thing_Data;

// Indexed by the number of a Thing::Branch, so the order has to follow that enum.
constexpr std::string_view kBranchNames[] = {"main line", "reply A", "reply B"};

// The main line or one reply of a stage, with steps that count from 0 on their own.
struct HeroBranch {
    Line line;
    std::vector<std::array<int, 4>> steps;
    std::vector<std::array<int, 3>> backdrops;  // first step, scene, goods
    std::map<int, int> sideOfSpeaker;
};

// `branches` holds the main line from the moment a stage is begun, because beginStage opens it at
// once.
struct HeroStage {
    Line line;
    std::map<Thing::Branch, HeroBranch> branches;
    int options = 0;
};

// Reads one hero file at a time, going from hero to stage to branch; steps and backdrops go to the
// branch opened last. Most state is cleared for each file, but heroes_ is kept, so that a second
// file for the same hero is noticed.
class HeroStories {
public:
    HeroStories(Scripts& scripts, Dictionaries& dictionaries) : scripts_(scripts), dictionaries_(dictionaries) {}

    static bool tells(const Source& source) { return headerOf(source) == "hero"; }

    void read(const Source& source, Plan& plan) {
        hero_ = -1;
        stages_.clear();
        // The map was just cleared, so the old pointers would dangle.
        stage_ = nullptr;
        branch_ = nullptr;
        for (const Line& line : source.lines) {
            const std::vector<std::string> word = words(line.text);
            if (word[0] == "person") continue;
            if (word[0] == "hero" && word.size() == 2) {
                beginHero(line, line.integer(word[1]));
            } else if (hero_ < 0) {
                line.fail("expected 'hero N' first");
            } else if (word[0] == "stage" && word.size() == 2) {
                beginStage(line, line.integer(word[1]));
            } else if (!stage_) {
                line.fail("expected 'stage N' first");
            } else if (word[0] == "reply") {
                beginReply(line, word);
            } else if (word[0] == "A:" || word[0] == "B:" || word[0] == "A" || word[0] == "B") {
                addOption(line);
            } else if (word[0] == "backdrop") {
                addBackdrop(line, word);
            } else {
                addStep(line);
            }
        }
        // file_ is set by now: the first line after the cast says "hero", and it either began one
        // or failed.
        plan.addBytes(fmt::format("DataCsv/Story/Thing_{}.json", hero_), *file_, finish());
    }

private:
    std::string dictionary() const { return fmt::format("Thing_ID_{}", hero_); }

    void beginHero(const Line& line, int hero) {
        if (hero_ >= 0) line.fail("a file tells one hero");
        if (hero < 0 || hero >= Thing::kHeroes) line.fail("heroes are numbered 0 to 5");
        if (const auto told = heroes_.try_emplace(hero, line); !told.second)
            line.fail("this hero is already told at " + told.first->second.place());
        hero_ = hero;
        file_ = line;
    }

    void beginStage(const Line& line, int number) {
        if (number < 0 || number >= Thing::kStages) line.fail("stages are 0 to 6");
        const auto [stage, isNew] = stages_.try_emplace(number, HeroStage{.line = line});
        // A stage is told in one piece, so once its replies have begun there is no way back to its
        // main line.
        if (!isNew) line.fail("this stage is already told at " + stage->second.line.place());
        stageNumber_ = number;
        stage_ = &stage->second;
        begin(Thing::Branch::Main, line);
    }

    void beginReply(const Line& line, const std::vector<std::string>& word) {
        if (word.size() != 2 || (word[1] != "A" && word[1] != "B")) line.fail("expected: reply A or reply B");
        if (!Thing::asks(stageNumber_)) line.fail("an ending asks nothing, so has no replies");
        const Thing::Branch reply = word[1] == "A" ? Thing::Branch::A : Thing::Branch::B;
        // Needed here because begin() would quietly go on with the branch that exists.
        if (stage_->branches.contains(reply)) line.fail("this reply is already told");
        begin(reply, line);
    }

    // A reply goes on from the main line, with everybody standing where they stood.
    void begin(Thing::Branch branch, const Line& line) {
        HeroBranch next{.line = line};
        // Both replies copy from the main line, so what moves in reply A does not affect reply B.
        // The main line is complete by then, as nothing can be added to it after a reply.
        if (branch != Thing::Branch::Main) next.sideOfSpeaker = stage_->branches.at(Thing::Branch::Main).sideOfSpeaker;
        branchName_ = branch;
        branch_ = &stage_->branches.emplace(branch, std::move(next)).first->second;
    }

    void addOption(const Line& line) {
        const size_t colon = line.text.find(':');
        const std::vector<std::string> texts = split(line.text.substr(colon + 1), '|');
        if (colon != 1 || texts.size() != 2) line.fail("expected: A: English | Chinese");
        if (!Thing::asks(stageNumber_)) line.fail("an ending asks nothing");
        // An option belongs to the question that closes the main line, so it is refused once a
        // reply is open.
        if (branchName_ != Thing::Branch::Main) line.fail("the options come before the replies");
        // Here the options are 0 and 1, as the dictionary key wants them, and the mask uses bits 1
        // and 2.
        const int option = line.text[0] == 'A' ? 0 : 1;
        if (stage_->options & (1 << option)) line.fail("this option is given twice");
        if (texts[0].size() > kLongestOption || characters(texts[1]) > kLongestChineseOption) {
            line.fail("an option has at most 24 letters in English and 10 characters in Chinese");
        }
        stage_->options |= 1 << option;
        dictionaries_.add(line, dictionary(), fmt::format("Selete_Stage_{}_Name_{}", stageNumber_, option), texts[0],
                          texts[1]);
    }

    void addBackdrop(const Line& line, const std::vector<std::string>& word) {
        const auto [scene, goods] = backdropOf(line, word);
        // Scene 0 means that the line named no scene, so goods may stand without one or in scene
        // 5.
        if (goods > 0 && scene != 0 && scene != 5) line.fail("goods stand alone or in scene 5");
        const int step = static_cast<int>(branch_->steps.size());
        // A reply may change its backdrop later, from step 1 on, but not at its first step.
        if (step == 0 && branchName_ != Thing::Branch::Main) line.fail("a reply keeps the backdrop of its main line");
        auto& backdrops = branch_->backdrops;
        if (!backdrops.empty() && backdrops.back()[0] == step) line.fail("two backdrops for one step");
        if (std::ssize(backdrops) == Thing::kMostBackdrops) line.fail("a branch has at most 5 backdrops");
        backdrops.push_back({step, scene, goods});
    }

    void addStep(const Line& line) {
        const size_t colon = line.text.find(':');
        if (colon == line.text.npos || colon == 0) line.fail("expected: SPEAKER [directions]: text");
        // A reply without a backdrop is fine, since it keeps the one of the main line.
        if (branch_->backdrops.empty() && branchName_ == Thing::Branch::Main)
            line.fail("a stage opens with a backdrop");
        const std::vector<std::string> texts = split(line.text.substr(colon + 1), '|');
        if (texts.size() != 2) line.fail("expected: English | Chinese");
        const std::array<int, 4> step =
            scripts_.stepOf(line, words(line.text.substr(0, colon)), branch_->sideOfSpeaker);
        // Placements above 3 are the entrances "stays" (4 and 5) and "joins" (6 and 7). The
        // narrator's -1 passes.
        if (step[2] > 3) line.fail("a hero's story places its speakers left, right or alone");

        const size_t number = branch_->steps.size();
        // Each branch numbers its steps from 0, so the replies need keys of their own: the first
        // line of reply A in stage 2 is "SeleteInfo_2_A_Step_0".
        const std::string key = branchName_ == Thing::Branch::Main
                                    ? fmt::format("Thing_Info_{}_Step_{}", stageNumber_, number)
                                    : fmt::format("SeleteInfo_{}_{}_Step_{}", stageNumber_,
                                                  branchName_ == Thing::Branch::A ? 'A' : 'B', number);
        dictionaries_.add(line, dictionary(), key, texts[0], texts[1]);
        branch_->steps.push_back(step);
    }

    // Five backdrop rows a branch; the unused ones begin at step -1, which is never shown.
    static std::string branchJson(const HeroBranch& branch) {
        std::vector<std::array<int, 3>> backdrops = branch.backdrops;
        // addBackdrop keeps to the same maximum, so this only adds rows and never cuts one off.
        // With two backdrops told, three filler rows follow.
        backdrops.resize(Thing::kMostBackdrops, {-1, 0, 0});
        return fmt::format(R"({{"backdrops":{},"steps":{}}})", jsonRows(backdrops), jsonRows(branch.steps));
    }

    // A file is whole: every stage, every branch at its length, and both options where a stage asks.
    std::string finish() const {
        std::vector<std::string> stages;
        for (int number = 0; number < Thing::kStages; ++number) {
            if (!stages_.contains(number)) file_->fail(fmt::format("stage {} is missing", number));
            const HeroStage& stage = stages_.at(number);
            std::vector<std::string> branches;
            for (const Thing::Branch branch : {Thing::Branch::Main, Thing::Branch::A, Thing::Branch::B}) {
                const int last = Thing::lastStep(hero_, number, branch);
                // A negative last step means that this stage has no such branch, so nothing is
                // asked for or written.
                if (last < 0) continue;
                const std::string_view name = kBranchNames[static_cast<int>(branch)];
                if (!stage.branches.contains(branch)) stage.line.fail(fmt::format("the stage's {} is missing", name));
                const HeroBranch& told = stage.branches.at(branch);
                if (std::ssize(told.steps) != last + 1) {
                    told.line.fail(fmt::format("the {} has {} lines, not {}", name, told.steps.size(), last + 1));
                }
                // Replies may have no backdrop at all, so back() needs the empty test here.
                if (!told.backdrops.empty() && told.backdrops.back()[0] == last + 1) {
                    told.line.fail("no line follows the last backdrop");
                }
                branches.push_back(branchJson(told));
            }
            if (Thing::asks(number) && stage.options != 3) stage.line.fail("the stage needs an A: and a B: option");
            stages.push_back(fmt::format("[{}]", fmt::join(branches, ",")));
        }
        return fmt::format("{{\"stages\":[\n{}\n]}}\n", fmt::join(stages, ",\n"));
    }

    Scripts& scripts_;
    Dictionaries& dictionaries_;
    std::map<int, Line> heroes_;
    std::optional<Line> file_;
    int hero_ = -1, stageNumber_ = 0;
    std::map<int, HeroStage> stages_;
    HeroStage* stage_ = nullptr;
    HeroBranch* branch_ = nullptr;
    Thing::Branch branchName_ = Thing::Branch::Main;
};

}  // namespace

// Every file is kept in memory because it is gone through twice: a speaker or a chapter length may
// be declared in a file that sorts after the one using it.
void planStories(const Sources& sources, Dictionaries& dictionaries, Plan& plan) {
    const std::vector<Source> files = sources.withExtension(".story");
    Scripts scripts(dictionaries);
    RooftopStories rooftop(scripts, dictionaries);
    HeroStories heroes(scripts, dictionaries);
    for (const Source& file : files) scripts.readDeclarations(file);
    for (const Source& file : files) {
        // Whatever is neither a hero nor a rooftop file goes to Scripts, including a file that
        // holds only declarations, whose lines are skipped there.
        if (HeroStories::tells(file)) {
            heroes.read(file, plan);
        } else if (RooftopStories::tells(file)) {
            rooftop.read(file, plan);
        } else {
            scripts.readChapters(file);
        }
    }
    // Last, as a numbered story is complete only after every file has been read.
    scripts.plan(plan);
}

}  // namespace baker
