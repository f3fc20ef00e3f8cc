/*
 * Reads score files and plans one audio file for each effect or tune in them. Lines are grouped
 * into statements, and a Score takes these in order: instruments and phrases are stored, while an
 * effect or tune is spelled out into plain words and turned into a Sound. A name must be defined
 * above its use, since a statement sees just what was stored before it. Faults in a score come up
 * while planning; the samples are computed when the planned function is called.
 */
#include "content/baker/sounds.h"

#include <fmt/core.h>

#include "content/baker/sound_files.h"
#include "content/baker/sound_synth.h"

namespace baker {
namespace {

constexpr double kLongestSound = 300;
constexpr int kMostRepeats = 256;

// Each word keeps its own line, because a statement can span several lines and a phrase is used
// away from where it was written. A fault then points at the word itself.
struct Word {
    Line line;
    std::string text;
};

// A line with the indented lines below it.
using Statement = std::vector<Word>;

struct Setting {
    double Voice::*member;
    Range range;
};

const std::map<std::string, Setting> kSettings = {
    {"attack", {&Voice::attack, {0.0005, 5}}},   {"decay", {&Voice::decay, {0, 20}}},
    {"release", {&Voice::release, {0.002, 10}}}, {"vibrato", {&Voice::vibrato, {0, 12}}},
    {"noise", {&Voice::noise, {0, 10}}},         {"focus", {&Voice::focus, {0.3, 50}}},
    {"flutter", {&Voice::flutter, {0, 1}}},      {"gain", {&Voice::gain, {0, 10}}},
    {"shift", {&Voice::shift, {-48, 48}}},       {"step", {&Voice::step, {0.005, 5}}},
    {"at", {&Voice::at, {0, kLongestSound}}},
};

bool isSetting(const Word& word) { return word.text.find('=') != word.text.npos; }

Fields fieldOf(const Word& word, std::string_view known) { return Fields(word.line, {&word.text, 1}, known); }

// Sets just what the word names and leaves the rest of the voice as it was, so later settings
// override earlier ones one by one.
void applySetting(const Word& word, Voice& voice) {
    std::string known = "overtones";
    for (const auto& [key, setting] : kSettings) known += " " + key;
    const Fields fields = fieldOf(word, known);
    for (const auto& [key, setting] : kSettings) {
        if (fields.has(key)) voice.*setting.member = fields.real(key, setting.range);
    }
    if (!fields.has("overtones")) return;
    voice.overtones = fields.pairs("overtones", fields.list("overtones").size());
    for (const Pair overtone : voice.overtones) fields.within("an overtone", overtone.x, {0.1, 50});
}

// "C4", "F#5" or "Bb3".
int pitchOf(const Line& line, std::string_view name) {
    // The position in this string is the number of semitones above C, with blanks for the black
    // keys: C is 0, E is 4, F is 5 and B is 11.
    constexpr std::string_view kKeys = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || kKeys.find(name[0]) == kKeys.npos || name.back() < '0' || name.back() > '9') {
        line.fail(fmt::format("'{}' is neither a note nor an instrument or phrase named above", name));
    }
    const int accidental = !altered ? 0 : name[1] == '#' ? 1 : -1;
    // A4 gives 12 * (4 + 1) + 9 = 69, and Bb3 gives 12 * 4 + 11 - 1 = 58.
    return 12 * (name.back() - '0' + 1) + static_cast<int>(kKeys.find(name[0])) + accidental;
}

std::vector<Statement> statementsOf(const Source& source) {
    std::vector<Statement> statements;
    for (const Line& line : source.lines) {
        // An indented line at the top of a file has nothing to continue, so it starts a statement
        // too.
        if (!line.indented || statements.empty()) statements.emplace_back();
        for (const std::string& text : words(line.text)) statements.back().push_back({line, text});
    }
    return statements;
}

// One file: its instruments and phrases serve the sounds below them.
class Score {
public:
    void read(const Statement& statement, Plan& plan) {
        const Line& line = statement[0].line;
        if (statement.size() < 3) line.fail("expected: instrument, phrase, effect or tune, a name, and more");
        const std::string &kind = statement[0].text, &name = statement[1].text;
        const auto body = std::span(statement).subspan(2);
        if (kind == "instrument" || kind == "phrase") {
            if (instruments_.contains(name) || phrases_.contains(name)) line.fail("the name " + name + " is taken");
            if (kind == "phrase") {
                // Expanded now, so a phrase can use only the phrases above it and cannot contain
                // itself.
                phrases_.emplace(name, spelledOut(body));
            } else {
                for (const Word& word : body) applySetting(word, instruments_[name]);
            }
            for (const Word& word : statement) definitions_.add(word.text);
        } else if (kind == "effect" || kind == "tune") {
            const bool isTune = kind == "tune";
            // Covers every definition above the sound, used or not, and then its own words.
            // Editing an instrument changes the fingerprints of the sounds below it but not of
            // those above.
            Fingerprint fingerprint = definitions_;
            for (const Word& word : statement) fingerprint.add(word.text);
            // The sound is built here, during planning, so that a bad note fails at once. The
            // function holds its own copy and does not need the score later.
            plan.add({isTune ? "sfx/BGM/" + name + ".mp3" : "sfx/Effects/" + name + ".wav", line, fingerprint,
                      [sound = soundOf(spelledOut(body)), file = isTune ? mp3File : wavFile] {
                          return file(synthesise(sound));
                      }});
        } else {
            line.fail("unknown line '" + kind + "'");
        }
    }

private:
    // Without bar lines, and with phrases and repeats ("verse*2", ".*8") written out.
    Statement spelledOut(std::span<const Word> written) const {
        Statement plain;
        for (const Word& word : written) {
            if (word.text == "|") continue;
            const std::vector<std::string> halves = split(word.text, '*');
            const int times = halves.size() == 1 ? 1 : word.line.integer(halves[1]);
            if (times < 1 || times > kMostRepeats || halves.size() > 2)
                word.line.fail("impossible repeat " + word.text);
            const Statement once =
                phrases_.contains(halves[0]) ? phrases_.at(halves[0]) : Statement{{word.line, halves[0]}};
            for (int time = 0; time < times; ++time) plain.insert(plain.end(), once.begin(), once.end());
        }
        return plain;
    }

    // Settings before the first instrument hold for the whole sound.
    Sound soundOf(const Statement& written) const {
        Sound sound;
        Statement common;
        int step = 0;
        for (const Word& word : written) {
            if (instruments_.contains(word.text)) {
                sound.parts.push_back({.voice = instruments_.at(word.text)});
                // Applied after the instrument was copied, so the sound's common settings win over
                // the instrument's own.
                for (const Word& setting : common) applySetting(setting, sound.parts.back().voice);
                // Each part counts its steps from 0, so parts sound together and not one after
                // another.
                step = 0;
            } else if (word.text.starts_with("peak=")) {
                sound.peak = fieldOf(word, "peak").real("peak", {0.01, 1});
            } else if (word.text.starts_with("room=")) {
                sound.room = fieldOf(word, "room").real("room", {0, 2});
            } else if (sound.parts.empty()) {
                if (!isSetting(word)) word.line.fail("no instrument above is named '" + word.text + "'");
                common.push_back(word);
            } else if (isSetting(word)) {
                // A part has a single voice, so a setting written between notes holds for the
                // notes before it too.
                applySetting(word, sound.parts.back().voice);
            } else {
                addStep(word, step++, sound.parts.back());
            }
        }
        return sound;
    }

    static void addStep(const Word& word, int step, Part& part) {
        if (step * part.voice.step > kLongestSound) word.line.fail("the sound is longer than five minutes");
        if (word.text == ".") return;
        if (word.text == "-") {
            // The last note must end just where this step begins. In "C4 - -" the note grows to 3
            // steps; in "C4 . -" it ends at step 1 while the hold stands at step 2, which fails.
            if (part.notes.empty() || part.notes.back().start + part.notes.back().length != step) {
                word.line.fail("'-' has no note to hold");
            }
            ++part.notes.back().length;
            return;
        }
        // "C4>E4" glides from 60 to 64. Without '>' both ends are the same word, so the note stays
        // on its pitch.
        const std::vector<std::string> ends = split(word.text, '>');
        part.notes.push_back(
            {.start = step, .pitch = pitchOf(word.line, ends.front()), .glideTo = pitchOf(word.line, ends.back())});
    }

    std::map<std::string, Voice> instruments_;
    std::map<std::string, Statement> phrases_;
    Fingerprint definitions_;
};

}  // namespace

void planSounds(const Sources& sources, Plan& plan) {
    for (const Source& source : sources.withExtension(".sounds")) {
        // A new score for each file, so that names defined in one are unknown in the next.
        Score score;
        for (const Statement& statement : statementsOf(source)) score.read(statement, plan);
    }
}

}  // namespace baker
