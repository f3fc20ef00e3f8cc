/*
 * Reads all story scripts in two passes and plans their step tables. The first pass gathers the
 * persons and chapter lengths of every file, so a script may use what a later file declares. The
 * second hands each file to the hero, rooftop or chapter reader by its header word. Chapter
 * stories pile up in two maps, one for the campaign and one for the events, and are checked for
 * length and written only after the last file, when plan() runs. Within a file, `story` or
 * `activity` opens a story, `chapter` a chapter, and backdrops and steps go to the chapter opened
 * last.
 */
#include "content/baker/texts/stories.h"

#include <set>
#include <span>

#include "content/baker/texts/hero_stories.h"
#include "content/baker/texts/rooftop_stories.h"
#include "content/baker/texts/story_script.h"
#include "game/story/activity_tables.h"

namespace baker {
namespace {

constexpr int kChapters = 10;
constexpr size_t kMostBackdrops = 5;

// A step's number is its index in `steps`; backdrops and `untagged` refer to steps by it.
// goodsPlaces runs parallel to backdrops, with one entry for each.
struct Chapter {
    Line line;
    std::vector<Step> steps;
    std::vector<std::array<int, 3>> backdrops;  // first step, scene, goods
    std::map<int, int> sideOfSpeaker;
    // Of an event's story only.
    std::vector<std::array<double, 3>> goodsPlaces;  // x, y and scale of each backdrop's goods
    std::set<int> untagged;
};

struct Story {
    Line line;
    std::map<int, Chapter> chapters;
    // Makes the event tables decide which chapters exist and how many backdrops they take, and
    // lets lines use `untagged` and place goods.
    bool event = false;
};

// The campaign's stories, of ten chapters each as long as their `lengths` line says, and the timed events' stories,
// of the chapters and lengths that the event tables fix.
class ChapterStories {
public:
    ChapterStories(const Cast& cast, Dictionaries& dictionaries) : cast_(cast), dictionaries_(dictionaries) {}

    // The chapter lengths hold for all files, so they are read first.
    void readLengths(const Source& source) {
        for (const Line& line : source.lines) {
            const std::vector<std::string> word = words(line.text);
            if (word[0] == "lengths") addLengths(line, word);
        }
    }

    void readChapters(const Source& source) {
        // beginChapter() takes -1 to mean that no story is open, so a file cannot add chapters to
        // the story that the file before it left open.
        storyId_ = -1;
        chapter_ = nullptr;
        for (const Line& line : source.lines) {
            const std::vector<std::string> word = words(line.text);
            // Both kinds of line were taken in the first pass.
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
        story_ = nullptr;
        chapter_ = nullptr;
    }

    // Must run after every file is read, since a campaign story's chapters may be spread over
    // several files. lengths_.at() finds its entry because beginStory() refuses a story without
    // lengths.
    void plan(Plan& plan) const {
        for (const auto& [id, activity] : activities_) planActivity(plan, id, activity);
        for (const auto& [id, story] : stories_) {
            std::vector<std::string> chapters;
            for (int number = 0; number < kChapters; ++number) {
                if (!story.chapters.contains(number)) story.line.fail(fmt::format("chapter {} is missing", number));
                const Chapter& chapter = story.chapters.at(number);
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
            const int last = ActivityStory::lastStep(id, number);
            const auto chapter = story.chapters.find(number);
            if (last == 0 || chapter == story.chapters.end()) {
                // An untold chapter still takes its place as null, so that a chapter's position in
                // the array stays its number. A last step of 0 in the event table means that there
                // is no such chapter.
                chapters.emplace_back("null");
                continue;
            }
            check(chapter->second, last + 1);
            for (int step = 0; step <= last; ++step) {
                // Equal values are the mismatch: true and true is a step marked `untagged` that
                // the table tags, false and false is a step left unmarked that the table does not
                // tag.
                if (chapter->second.untagged.contains(step) == ActivityStory::isTagged(id, number, step)) {
                    chapter->second.line.fail(fmt::format("step {} must {}be untagged", step,
                                                          ActivityStory::isTagged(id, number, step) ? "not " : ""));
                }
            }
            std::vector<std::string> backdrops;
            for (size_t k = 0; k < chapter->second.backdrops.size(); ++k) {
                // Six numbers a row: first step, scene, goods, then x, y and scale. The campaign's
                // rows have the first three only.
                backdrops.push_back(fmt::format("[{},{}]", fmt::join(chapter->second.backdrops[k], ","),
                                                fmt::join(chapter->second.goodsPlaces[k], ",")));
            }
            chapters.push_back(fmt::format(R"({{"backdrops":[{}],"steps":{}}})", fmt::join(backdrops, ","),
                                           jsonRows(chapter->second.steps)));
        }
        plan.addBytes(fmt::format("DataCsv/Story/Activity_{}.json", id), story.line,
                      fmt::format("{{\"chapters\":[\n{}\n]}}\n", fmt::join(chapters, ",\n")));
    }

    // The count is compared first. addStep() takes no step before a backdrop, so a chapter with
    // the right number of steps has a backdrop for back() to return. A backdrop given after the
    // last of 5 steps has first step 5, equal to the length, and would never be shown.
    static void check(const Chapter& chapter, int length) {
        if (std::ssize(chapter.steps) != length) {
            chapter.line.fail(fmt::format("the chapter has {} steps, not {}", chapter.steps.size(), length));
        }
        if (chapter.backdrops.back()[0] == length) chapter.line.fail("no step follows the chapter's last backdrop");
    }

    void addLengths(const Line& line, const std::vector<std::string>& word) {
        if (word.size() != 2 + kChapters) line.fail("expected a story's number and the steps of its ten chapters");
        // operator[] makes an empty entry for a new story, so a filled one means a second
        // `lengths` line.
        std::vector<int>& lengths = lengths_[line.integer(word[1])];
        if (!lengths.empty()) line.fail("this story's lengths are given twice");
        for (const std::string& length : std::span(word).subspan(2)) {
            lengths.push_back(line.integer(length));
            if (lengths.back() < 1) line.fail("a chapter has at least one step");
        }
    }

    void beginStory(const Line& line, int id) {
        if (!lengths_.contains(id)) line.fail(fmt::format("no 'lengths' line for story {}", id));
        // A second `story N` line, in this file or another, goes on with the same story; an
        // activity, by contrast, must be told in one go.
        story_ = &stories_.try_emplace(id, Story{.line = line}).first->second;
        storyId_ = id;
        chapter_ = nullptr;
    }

    void beginActivity(const Line& line, int id) {
        if (id < 0 || id >= ActivityStory::kActivities) line.fail("activities are numbered 0 to 9");
        if (activities_.contains(id)) line.fail("this activity is already told at " + activities_[id].line.place());
        activities_.try_emplace(id, Story{.line = line, .event = true});
        story_ = &activities_[id];
        storyId_ = id;
        chapter_ = nullptr;
    }

    void beginChapter(const Line& line, int number) {
        if (storyId_ < 0) line.fail("expected 'story N' first");
        // An event's chapter exists if its table gives it a last step other than 0; a campaign
        // story has chapters 0 to 9.
        if (story_->event ? ActivityStory::lastStep(storyId_, number) == 0 : number < 0 || number >= kChapters)
            line.fail("this story has no such chapter");
        const auto [chapter, isNew] = story_->chapters.try_emplace(number, Chapter{.line = line});
        if (!isNew) line.fail("this chapter is already told at " + chapter->second.line.place());
        chapterNumber_ = number;
        chapter_ = &chapter->second;
    }

    // `word` is a copy because the tail `at X Y scale S` is cut off before backdropOf() counts the
    // words. `backdrop 5 goods 2 at 700 400 scale 1.1` shrinks from 9 words to 4. Without the tail
    // the goods get the default place. In a campaign story the tail stays on, and the word count
    // refuses it.
    void addBackdrop(const Line& line, std::vector<std::string> word) {
        std::array<double, 3> place{780, 380, 1.2};
        if (story_->event && word.size() > 5 && word[word.size() - 5] == "at" && word[word.size() - 2] == "scale") {
            if (storyId_ > 1) line.fail("only the first two activities place their goods");
            place = {line.real(word[word.size() - 4]), line.real(word[word.size() - 3]), line.real(word.back())};
            word.resize(word.size() - 5);
        }
        const auto [scene, goods] = backdropOf(line, word);
        if (story_->event && goods > 0 && !ActivityStory::sceneHoldsGoods(scene)) line.fail("goods stand in 5, 7 or 9");

        // A backdrop starts at the step that comes next, so two with no step between them would
        // share a first step.
        const int step = static_cast<int>(chapter_->steps.size());
        auto& backdrops = chapter_->backdrops;
        if (!backdrops.empty() && backdrops.back()[0] == step) line.fail("two backdrops for one step");
        const size_t most = story_->event ? ActivityStory::kMostBackdrops : kMostBackdrops;
        if (backdrops.size() == most) line.fail(fmt::format("a chapter has at most {} backdrops", most));
        backdrops.push_back({step, scene, goods});
        // Pushed for every backdrop, even one without goods, to keep both lists the same length
        // for planActivity().
        chapter_->goodsPlaces.push_back(place);
    }

    void addStep(const Line& line) {
        // This also makes the first backdrop start at step 0, so no step is without one.
        if (chapter_->backdrops.empty()) line.fail("a chapter opens with a backdrop");
        const Spoken spoken = spokenOf(line);
        const int number = static_cast<int>(chapter_->steps.size());
        // Step 0 of chapter 2 in story 3 is Story_2_Step_0 in StoryMain/Story_ID_3; for activity 3
        // the key is the same and the dictionary is StoryMain/Activity_ID_3.
        dictionaries_.add(line, fmt::format("StoryMain/{}_ID_{}", story_->event ? "Activity" : "Story", storyId_),
                          fmt::format("Story_{}_Step_{}", chapterNumber_, number), spoken.english, spoken.chinese);
        bool untagged = false;
        // Campaign stories pass null, so stepOf() refuses the direction `untagged` there.
        chapter_->steps.push_back(
            cast_.stepOf(line, spoken.head, chapter_->sideOfSpeaker, story_->event ? &untagged : nullptr));
        if (untagged) chapter_->untagged.insert(number);
    }

    const Cast& cast_;
    Dictionaries& dictionaries_;
    std::map<int, std::vector<int>> lengths_;
    std::map<int, Story> stories_;
    // Kept apart from stories_ because the same number can name a story and an activity.
    std::map<int, Story> activities_;
    // Points into stories_ or activities_, and chapter_ into its chapters; adding entries to a
    // std::map does not move the others.
    Story* story_ = nullptr;
    int storyId_ = -1;
    int chapterNumber_ = 0;
    Chapter* chapter_ = nullptr;
};

}  // namespace

void planStories(const Sources& sources, Dictionaries& dictionaries, Plan& plan) {
    const std::vector<Source> files = sources.withExtension(".story");
    Cast cast(dictionaries);
    ChapterStories chapters(cast, dictionaries);
    RooftopStories rooftop(cast, dictionaries);
    HeroStories heroes(cast, dictionaries);
    // This loop must finish before any story is told: stepOf() refuses a speaker without a number,
    // and beginStory() a story without lengths.
    for (const Source& file : files) {
        cast.readPersons(file);
        chapters.readLengths(file);
    }
    for (const Source& file : files) {
        if (HeroStories::tells(file)) {
            heroes.read(file, plan);
        } else if (RooftopStories::tells(file)) {
            rooftop.read(file, plan);
        } else {
            // Takes whatever the other two do not claim, including files of nothing but persons
            // and lengths, whose lines it skips.
            chapters.readChapters(file);
        }
    }
    chapters.plan(plan);
}

}  // namespace baker
