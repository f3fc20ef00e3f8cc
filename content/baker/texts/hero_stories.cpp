/*
 * Turns the story file of one hero into a JSON file of steps and backdrops, while the spoken words
 * go into the dictionaries under keys made from stage, branch and step. read() goes through the
 * lines once, with stage_ and branch_ pointing at the place where the next line belongs. Mistakes
 * that show on a single line are refused there; finish() finds what is missing once the whole file
 * is read. The heroes already told are remembered from file to file, the rest starts anew with
 * each.
 */
#include "content/baker/texts/hero_stories.h"

namespace baker {
namespace {

namespace Thing = Scene_Thing_Data;

// Indexed by the value of Branch, so the order must match it.
constexpr std::string_view kBranchNames[] = {"main line", "reply A", "reply B"};

}  // namespace

// The pointers are reset together with stages_, since they point into it. The order of the tests
// matters: a line that is no known command counts as speech, but not before a hero and a stage are
// open.
void HeroStories::read(const Source& source, Plan& plan) {
    hero_ = -1;
    stages_.clear();
    stage_ = nullptr;
    branch_ = nullptr;
    for (const Line& line : source.lines) {
        const std::vector<std::string> word = words(line.text);
        // Skipped ahead of the hero test, so such lines may also stand above the hero line.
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
        } else if (isOption(word[0])) {
            addOption(line);
        } else if (word[0] == "backdrop") {
            addBackdrop(line, word);
        } else {
            addStep(line);
        }
    }
    plan.addBytes(fmt::format("DataCsv/Story/Thing_{}.json", hero_), *file_, finish());
}

void HeroStories::beginHero(const Line& line, int hero) {
    if (hero_ >= 0) line.fail("a file tells one hero");
    if (hero < 0 || hero >= Thing::kHeroes) line.fail("heroes are numbered 0 to 5");
    // try_emplace keeps the line of the first telling, which lets the message for a second file
    // name the place of the first.
    if (const auto told = heroes_.try_emplace(hero, line); !told.second)
        line.fail("this hero is already told at " + told.first->second.place());
    hero_ = hero;
    file_ = line;
}

// Stages may be told in any order, as finish() looks them up by number, but each in one piece:
// coming back to a stage is refused. Its main line is opened at once, so a reply can rely on
// finding it.
void HeroStories::beginStage(const Line& line, int number) {
    if (number < 0 || number >= Thing::kStages) line.fail("stages are 0 to 6");
    const auto [stage, isNew] = stages_.try_emplace(number, Stage{.line = line});
    if (!isNew) line.fail("this stage is already told at " + stage->second.line.place());
    stageNumber_ = number;
    stage_ = &stage->second;
    begin(Branch::Main, line);
}

void HeroStories::beginReply(const Line& line, const std::vector<std::string>& word) {
    if (word.size() != 2 || (word[1] != "A" && word[1] != "B")) line.fail("expected: reply A or reply B");
    if (!Thing::asks(stageNumber_)) line.fail("an ending asks nothing, so has no replies");
    const Branch reply = word[1] == "A" ? Branch::A : Branch::B;
    // Reply B may come before reply A; just a second telling of the same one is refused.
    if (stage_->branches.contains(reply)) line.fail("this reply is already told");
    begin(reply, line);
}

// A reply goes on from the main line, with everybody standing where they stood.
void HeroStories::begin(Branch branch, const Line& line) {
    ToldBranch next{.line = line};
    // By now the main line is finished, because nothing within a stage leads back to it. Both
    // replies therefore start from its end, and B takes over nothing from A.
    if (branch != Branch::Main) next.sideOfSpeaker = stage_->branches.at(Branch::Main).sideOfSpeaker;
    branchName_ = branch;
    // emplace would keep an existing branch and drop the new one, so callers must rule out
    // duplicates first.
    branch_ = &stage_->branches.emplace(branch, std::move(next)).first->second;
}

void HeroStories::addOption(const Line& line) {
    const Option option = optionOf(line);
    if (!Thing::asks(stageNumber_)) line.fail("an ending asks nothing");
    if (branchName_ != Branch::Main) line.fail("the options come before the replies");
    if (stage_->options & (1 << option.index)) line.fail("this option is given twice");
    // One bit for each option: index 0 sets 1 and index 1 sets 2. Together they make the 3 that
    // finish() asks for.
    stage_->options |= 1 << option.index;
    dictionaries_.add(line, dictionary(), fmt::format("Selete_Stage_{}_Name_{}", stageNumber_, option.index),
                      option.english, option.chinese);
}

void HeroStories::addBackdrop(const Line& line, const std::vector<std::string>& word) {
    const auto [scene, goods] = backdropOf(line, word);
    if (goods > 0 && scene != 0 && scene != 5) line.fail("goods stand alone or in scene 5");
    // A backdrop belongs to the step that comes next: after two spoken lines it gets step 2,
    // counted from 0.
    const int step = static_cast<int>(branch_->steps.size());
    if (step == 0 && branchName_ != Branch::Main) line.fail("a reply keeps the backdrop of its main line");
    auto& backdrops = branch_->backdrops;
    // Without a spoken line in between, the step has not moved on, and both backdrops would claim
    // the same one.
    if (!backdrops.empty() && backdrops.back()[0] == step) line.fail("two backdrops for one step");
    if (std::ssize(backdrops) == Thing::kMostBackdrops) line.fail("a branch has at most 5 backdrops");
    backdrops.push_back({step, scene, goods});
}

void HeroStories::addStep(const Line& line) {
    // Replies are exempt, as they go on in front of the backdrop of the main line.
    if (branch_->backdrops.empty() && branchName_ == Branch::Main) line.fail("a stage opens with a backdrop");
    const Spoken spoken = spokenOf(line);
    const Step step = cast_.stepOf(line, spoken.head, branch_->sideOfSpeaker);
    if (step[2] > 3) line.fail("a hero's story places its speakers left, right or alone");

    // Taken before the step is added, so keys count from 0 and match the index of the step: the
    // third main line of stage 1 is Thing_Info_1_Step_2, the first line of its reply B is
    // SeleteInfo_1_B_Step_0.
    const size_t number = branch_->steps.size();
    const std::string key = branchName_ == Branch::Main ? fmt::format("Thing_Info_{}_Step_{}", stageNumber_, number)
                                                        : fmt::format("SeleteInfo_{}_{}_Step_{}", stageNumber_,
                                                                      branchName_ == Branch::A ? 'A' : 'B', number);
    dictionaries_.add(line, dictionary(), key, spoken.english, spoken.chinese);
    branch_->steps.push_back(step);
}

// Five backdrop rows a branch; the unused ones begin at step -1, which is never shown.
std::string HeroStories::branchJson(const ToldBranch& branch) {
    std::vector<std::array<int, 3>> backdrops = branch.backdrops;
    // A branch with two backdrops gets three filler rows. The resize never cuts any off, because
    // addBackdrop() refuses a sixth.
    backdrops.resize(Thing::kMostBackdrops, {-1, 0, 0});
    return fmt::format(R"({{"backdrops":{},"steps":{}}})", jsonRows(backdrops), jsonRows(branch.steps));
}

// A file is whole: every stage, every branch at its length, and both options where a stage asks.
std::string HeroStories::finish() const {
    std::vector<std::string> stages;
    for (int number = 0; number < Thing::kStages; ++number) {
        if (!stages_.contains(number)) file_->fail(fmt::format("stage {} is missing", number));
        const Stage& stage = stages_.at(number);
        std::vector<std::string> branches;
        for (const Branch branch : {Branch::Main, Branch::A, Branch::B}) {
            // This is the index of the last step, so 7 asks for eight lines. A negative one means
            // that this hero's stage does not have the branch, and it is left out of the file.
            const int last = Thing::lastStep(hero_, number, branch);
            if (last < 0) continue;
            const std::string_view name = kBranchNames[static_cast<int>(branch)];
            if (!stage.branches.contains(branch)) stage.line.fail(fmt::format("the stage's {} is missing", name));
            const ToldBranch& told = stage.branches.at(branch);
            if (std::ssize(told.steps) != last + 1) {
                told.line.fail(fmt::format("the {} has {} lines, not {}", name, told.steps.size(), last + 1));
            }
            // The steps of the backdrops rise, so looking at the last one is enough. It would wait
            // for a step that does not exist.
            if (!told.backdrops.empty() && told.backdrops.back()[0] == last + 1) {
                told.line.fail("no line follows the last backdrop");
            }
            branches.push_back(branchJson(told));
        }
        // 3 is both option bits; 1 or 2 means that one option is missing.
        if (Thing::asks(number) && stage.options != 3) stage.line.fail("the stage needs an A: and a B: option");
        stages.push_back(fmt::format("[{}]", fmt::join(branches, ",")));
    }
    return fmt::format("{{\"stages\":[\n{}\n]}}\n", fmt::join(stages, ",\n"));
}

}  // namespace baker
