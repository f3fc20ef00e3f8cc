/*
 * Drives a game by lines of text and answers each with one reply. runCommand splits the line into
 * words, dispatch finds the form in kCommands with the same name and number of words, and that
 * form's handler acts on the Driver and adds fields to the Reply. Handlers report trouble by
 * throwing, which runCommand turns into a reply with the message. The number of words has been
 * checked before a handler runs, so handlers read their arguments by index.
 */
#include "tests/driver/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

#include "tests/driver/autoplayer.h"
#include "tests/driver/career.h"
#include "tests/driver/driver.h"
#include "tests/driver/levels.h"
#include "tests/driver/monkey.h"

using namespace engine;

namespace {

using Args = const Arguments&;

// The limit holds for up to some 214 frames a second, as an int ends near 2.147e9.
constexpr double kLargestNumber = 1e7;  // so many seconds still count as frames in an int

template <class Number>
std::optional<Number> parse(std::string_view word) {
    // The whole word has to be the number: "12x" fails because the end is not reached, and so does
    // "1.5" as an int. A value out of range is an error too. from_chars takes no leading space or
    // plus sign.
    Number value{};
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    return error == std::errc() && end == word.end() ? std::optional(value) : std::nullopt;
}

Point pointAt(Args args, std::size_t index) { return {args.number(index), args.number(index + 1)}; }

double duration(Args args) {
    if (args.number(0) < 0) throw DriverError("time does not run backwards");
    return args.number(0);
}

void describe(const Node& node, Reply& reply) {
    const Rect box = node.worldBox();
    reply.add("box", std::array{box.left(), box.bottom(), box.size.width, box.size.height});
    // These questions do not exclude each other: a label with a tag is reported with its text and
    // its tag. A node of no special kind still gives its box.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) reply.add("picture", sprite->picture());
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (!label->key().empty()) reply.add("key", label->key());
        reply.add("text", label->text());
    }
    if (const auto* digits = dynamic_cast<const AtlasLabel*>(&node)) reply.add("text", digits->text());
    if (node.tag() != kNoTag) reply.add("tag", node.tag());
    if (dynamic_cast<const Button*>(&node)) reply.add("button", true);
}

void look(Driver& game, Args, Reply& reply) {
    std::vector<std::function<void(Reply&)>> nodes;
    // Each function refers to its node and does not copy it, so it is good only while the node
    // lives. The reply is finished before another command can move the game on.
    for (const Node* node : sight::visibleNodes()) nodes.push_back(std::bind_front(describe, std::cref(*node)));
    reply.add("scene", game.scene());
    reply.add("layers", sight::layerNames());
    reply.add("nodes", nodes);
}

void get(Driver&, Args args, Reply& reply) {
    const Store::Value* value = store().find(args.words[0]);
    // An unknown key is no error: the reply stays ok, with a null value.
    if (!value) return reply.add("value", nullptr);
    std::visit([&](const auto& held) { reply.add("value", held); }, *value);
}

void set(Driver& game, Args args, Reply&) {
    const std::string& word = args.words[1];
    // The type follows from the word: "true" and "false" become a bool, a whole number becomes an
    // int, and the rest stays text. So "1" is stored as a number and not as true, and "12.5" as
    // text.
    Store::Value value = word;
    if (word == "true" || word == "false") value = word == "true";
    if (const auto number = parse<int>(word)) value = *number;
    game.set(args.words[0], value);
}

void events(Driver& game, Args, Reply& reply) {
    const HostEvents events = game.host().takeEvents();
    reply.add("messages", events.messages);
    reply.add("sounds", events.sounds);
    reply.add("videos", events.videos);
}

void answer(Driver& game, Args args, Reply&) {
    const std::string &question = args.words[0], &how = args.words[1];
    // "none" clears the optional answer. For a login any other word must be a whole number, so
    // "answer login ok" fails in integer() and not with the usage below.
    if (question == "login") {
        game.host().loginAnswer = how == "none" ? std::nullopt : std::optional(args.integer(1));
    } else if (question == "video" && (how == "ok" || how == "fail" || how == "none")) {
        game.host().videoSucceeds = how == "none" ? std::nullopt : std::optional(how == "ok");
    } else {
        throw DriverError("usage: answer login N|none; answer video ok|fail|none");
    }
}

// The expert's, unless the command goes on at `index`.
Pace paceAt(Args args, std::size_t index) {
    constexpr double kFewestTapsASecond = 0.1, kLongestReaction = 10;
    // "career 5" has one argument, so index 1 is past the end and the default pace applies;
    // "career 5 2 0.5" gives 2 taps a second and a reaction of 0.5 seconds.
    if (args.words.size() <= index) return {};
    const Pace pace{args.number(index), args.number(index + 1)};
    if (pace.tapsASecond < kFewestTapsASecond || pace.tapsASecond > kMostTapsASecond || pace.reactionSeconds < 0 ||
        pace.reactionSeconds > kLongestReaction) {
        throw DriverError("a pace is 0.1 to 3 taps a second, and 0 to 10 seconds to react");
    }
    return pace;
}

void career(Driver& game, Args args, Reply& reply) {
    const CareerResult result = playCareer(game, args.count(0), paceAt(args, 1));
    reply.add("won", result.won);
    reply.add("lost", result.lost);
}

void monkey(Driver& game, Args args, Reply& reply) {
    // runMonkey counts towards a total in the log, so a fresh log makes N the number of actions
    // for this command.
    MonkeyLog log;
    runMonkey(game, args.count(0), log);
    reply.add("scenes", log.scenes);
    reply.add("quit", game.hasQuit());
}

void report(const PlayResult& result, Reply& reply) {
    reply.add("won", result.won);
    reply.add("taps", result.taps);
    reply.add("seconds", result.seconds);
}

void playLevel(Driver& game, Args args, Reply& reply) { report(Autoplayer(game, paceAt(args, 0)).play(), reply); }

void missing(Driver& game, Args, Reply& reply) {
    reply.add("files", game.missing().files);
    reply.add("keys", game.missing().keys);
}

struct Command {
    std::string_view usage;  // its name, and a word for each argument
    void (*run)(Driver&, Args, Reply&);
};

// A name may stand here several times with different numbers of words, as "play" does. The usage
// is both the help text and the check: it needs exactly one word for each argument that the
// handler reads, since handlers do not test the count themselves. The lambdas capture nothing and
// so convert to the plain function pointer.
constexpr Command kCommands[] = {
    {"wait S", [](Driver& game, Args args, Reply&) { game.wait(duration(args)); }},
    {"tap X Y", [](Driver& game, Args args, Reply&) { game.tap(pointAt(args, 0)); }},
    {"down ID X Y", [](Driver& game, Args args, Reply&) { game.down(args.integer(0), pointAt(args, 1)); }},
    {"move ID X Y", [](Driver& game, Args args, Reply&) { game.move(args.integer(0), pointAt(args, 1)); }},
    {"up ID X Y", [](Driver& game, Args args, Reply&) { game.up(args.integer(0), pointAt(args, 1)); }},
    {"press NAME", [](Driver& game, Args args, Reply&) { game.press(args.words[0]); }},
    {"look", look},
    {"get KEY", get},
    {"set KEY VALUE", set},
    {"events", events},
    {"answer login|video HOW", answer},
    {"background S", [](Driver& game, Args args, Reply&) { game.background(duration(args)); }},
    {"start", [](Driver& game, Args, Reply&) { game.start(); }},
    {"open RESTAURANT LEVEL MODE UPGRADES", openLevel},
    {"level", describeLevel},
    {"monkey N", monkey},
    {"enter", [](Driver& game, Args, Reply&) { enterNextLevel(game); }},
    {"shop", [](Driver& game, Args, Reply&) { enterNextLevel(game, Shopping::WhatItCanAfford); }},
    {"play", playLevel},
    {"play TAPS REACTION", playLevel},
    {"idle", [](Driver& game, Args, Reply& reply) { report(Autoplayer(game).idle(), reply); }},
    {"career N", career},
    {"career N TAPS REACTION", career},
    {"missing", missing},
    {"shot FILE", [](Driver& game, Args args, Reply&) { game.shot(args.words[0]); }},
};

std::vector<std::string> wordsOf(std::string_view line) {
    // Splits at white space and knows no quotes, so an argument cannot contain a space. The usages
    // are split in the same way, which makes their word counts comparable.
    std::istringstream in{std::string(line)};
    return {std::istream_iterator<std::string>(in), {}};
}

void dispatch(Driver& game, std::vector<std::string> words, Reply& reply) {
    if (words.empty()) throw DriverError("no command");
    // Collects the forms whose name fits but whose length does not. "play 1" matches neither form
    // and is answered with "usage: play; play TAPS REACTION"; if no name fits, this stays empty
    // and the command is unknown.
    std::string forms;
    for (const Command& command : kCommands) {
        const auto usage = wordsOf(command.usage);
        if (usage[0] != words[0]) continue;
        // The name is cut off, so the handler's words[0] is the first argument.
        if (usage.size() == words.size()) return command.run(game, {{words.begin() + 1, words.end()}}, reply);
        forms += fmt::format("{}{}", forms.empty() ? "usage: " : "; ", command.usage);
    }
    throw DriverError(forms.empty() ? "unknown command: " + words[0] : forms);
}

}  // namespace

double Arguments::number(std::size_t index) const {
    const auto value = parse<double>(words.at(index));
    // Written as a negated comparison so that NaN, which from_chars accepts, fails too; `abs >
    // limit` would let it through.
    if (!value || !(std::abs(*value) <= kLargestNumber)) throw DriverError("not a usable number: " + words[index]);
    return *value;
}

int Arguments::integer(std::size_t index) const {
    const auto value = parse<int>(words.at(index));
    if (!value) throw DriverError("not a whole number: " + words[index]);
    return *value;
}

int Arguments::count(std::size_t index) const {
    // integer() complains first if the word is no whole number, so this message is about negative
    // ones. Zero is a count.
    if (integer(index) < 0) throw DriverError("not a count: " + words[index]);
    return integer(index);
}

std::string runCommand(Driver& game, std::string_view line) {
    try {
        Reply reply;
        reply.add("ok", true);
        dispatch(game, wordsOf(line), reply);
        return reply.finish();
    } catch (const std::runtime_error& error) {
        // A new reply, so fields that the handler added before it threw, and the "ok" set to true,
        // are dropped. What the command had already done to the game stays done.
        Reply reply;
        reply.add("ok", false);
        reply.add("error", error.what());
        return reply.finish();
    }
}
