#include "engine/store/store.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/store/store_format.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::readFile;
using engine::Store;
using testing::HasSubstr;

class StoreTest : public testing::Test {
protected:
    // Runs `work` in a process that is killed when it returns, so that nothing is tidied away.
    pid_t startProcess(const std::function<void(Store&)>& work, const std::filesystem::path& save) {
        const pid_t child = fork();
        if (child != 0) return child;
        Store store(save);
        work(store);
        raise(SIGKILL);
        _exit(1);
    }
    pid_t startProcess(const std::function<void(Store&)>& work) { return startProcess(work, folder.path()); }
    void crashAfter(const std::function<void(Store&)>& work, const std::filesystem::path& save) {
        waitpid(startProcess(work, save), nullptr, 0);
    }
    void crashAfter(const std::function<void(Store&)>& work) { crashAfter(work, folder.path()); }
    // Runs `work` on the store of `save`, which is then killed, or closed as the game closes it.
    void endAfter(bool killed, const std::function<void(Store&)>& work, const std::filesystem::path& save) {
        if (killed) return crashAfter(work, save);
        Store store(save);
        work(store);
    }

    TempFolder folder;
    const std::filesystem::path file = folder.path() / "prefs.xml";
};

TEST_F(StoreTest, FileHasALineAValueAndAnyTextComesBack) {
    const std::string awkward = " <a href=\"x\">&\r\n</map>\t饺子\\n\\ ";
    {
        Store store(folder.path());
        EXPECT_THAT(*readFile(store.currentFile()), testing::EndsWith("?>\n<map>\n</map>\n"));
        store.setInt("Coins", -7);
        store.setBool("Seen", true);
        store.setString("Who", "me");
        EXPECT_THAT(*readFile(store.currentFile()), HasSubstr("\n<map>\n"
                                                              "    <int name=\"Coins\" value=\"-7\" />\n"
                                                              "    <boolean name=\"Seen\" value=\"true\" />\n"
                                                              "    <string name=\"Who\">me</string>\n"
                                                              "</map>\n"));
        store.setString(awkward, awkward);
    }
    crashAfter([&](Store& store) {
        store.setString("Logged", "first");  // the key's first line in the log, then a line by its number
        store.setString("Logged", awkward);
        store.setString(awkward + "!", awkward);
    });

    const Store store(folder.path());
    EXPECT_EQ(store.getInt("Coins"), -7);
    EXPECT_TRUE(store.getBool("Seen"));
    EXPECT_EQ(store.getString(awkward), awkward);
    EXPECT_EQ(store.getString("Logged"), awkward);
    EXPECT_EQ(store.getString(awkward + "!"), awkward);
    EXPECT_EQ(store.getInt("Absent", 100), 100);
    EXPECT_EQ(store.getInt("Who", 5), 5);
}

TEST_F(StoreTest, NoReturnedWriteIsLostToAKillAtAnyMoment) {
    engine::Dice dice;
    for (int round = 0; round < 25; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = startProcess([&](Store& store) {
            for (int n = store.getInt("Count") + 1;; ++n) {
                store.setInt("Key" + std::to_string(n % 50), n);
                store.setInt("Count", n);
                if (write(reports[1], &n, sizeof n) < 0) return;
                if (n % 40 == 0) store.flush();
            }
        });
        close(reports[1]);
        int returned = 0;
        ASSERT_GT(read(reports[0], &returned, sizeof returned), 0);
        usleep(dice.below(8000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &returned, sizeof returned) > 0) continue;
        close(reports[0]);

        const Store store(folder.path());
        ASSERT_GE(store.getInt("Count"), returned);
        for (int n = std::max(1, returned - 49); n <= returned; ++n)
            ASSERT_GE(store.getInt("Key" + std::to_string(n % 50)), n);
    }
}

TEST_F(StoreTest, TruncatedFileIsSetAsideAndNothingIsLost) {
    int round = 0;
    for (const int size : {0, 30, 57, 80}) {
        crashAfter([&](Store& store) {
            store.setInt("Folded", size);
            store.flush();
            store.setInt("Recent", size);
        });
        std::filesystem::resize_file(file, size);
        const auto damaged = readFile(file);

        const Store store(folder.path());
        EXPECT_EQ(store.getInt("Folded", -1), size);
        EXPECT_EQ(store.getInt("Recent", -1), size);
        EXPECT_EQ(readFile(file.string() + ".unreadable-" + std::to_string(++round)), damaged);
    }
}

TEST_F(StoreTest, DamagedFileWithoutAWholeSpareKeepsEveryWholeLine) {
    const Store::Values all{{"A", 1}, {"B", 2}, {"C", 3}, {"D", true}, {"E", std::string("five")}};
    {
        Store store(folder.path());
        for (const auto& [key, value] : all) store.set(key, value);
    }
    const std::string whole = *readFile(file);
    const auto upTo = [&](std::string_view text) { return whole.substr(0, whole.find(text)); };
    const auto without = [&](std::string_view key) {
        const auto start = whole.find(key), end = whole.find('\n', start);
        return whole.substr(0, start) + "#?" + whole.substr(end);
    };
    const std::string tornInC = upTo("=\"C\"");
    const std::string tornInE = upTo("five");

    enum class Spare { None, TornInC, TornInE };
    struct Case {
        std::string damaged;
        Spare spare;
        std::vector<std::string> kept;
    };
    const Case cases[] = {
        {whole.substr(0, 30), Spare::None, {}},
        {tornInC, Spare::None, {"A", "B"}},
        {upTo("\n    <string"), Spare::None, {"A", "B", "C", "D"}},
        {upTo("</map>"), Spare::None, {"A", "B", "C", "D", "E"}},
        {without("\"B\""), Spare::None, {"A", "C", "D", "E"}},
        {tornInC, Spare::TornInE, {"A", "B", "C", "D"}},
        {tornInE, Spare::TornInC, {"A", "B", "C", "D"}},
        {without("\"D\""), Spare::TornInC, {"A", "B", "C", "E"}},
        {whole.substr(0, 30), Spare::TornInE, {"A", "B", "C", "D"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damaged.substr(test.damaged.rfind('\n') + 1));
        const TempFolder save;
        save.write("prefs.xml", test.damaged);
        if (test.spare != Spare::None) save.write("prefs.spare.xml", test.spare == Spare::TornInC ? tornInC : tornInE);
        Store::Values kept;
        for (const std::string& key : test.kept) kept[key] = all.find(key)->second;
        {
            Store store(save.path());
            EXPECT_TRUE(store.salvaged());
            EXPECT_EQ(store.values(), kept);
            // Written out whole before anything else happens, since the damaged copies are no longer in place.
            EXPECT_EQ(readFile(save.path() / "prefs.xml"), engine::storeDocument(kept));
            store.setInt("Later", 6);
        }
        EXPECT_EQ(readFile(save.path() / "prefs.xml.unreadable-1"), test.damaged);
        EXPECT_EQ(std::filesystem::exists(save.path() / "prefs.spare.xml.unreadable-1"), test.spare != Spare::None);
        kept["Later"] = 6;
        const Store again(save.path());
        EXPECT_FALSE(again.salvaged());
        EXPECT_EQ(again.values(), kept);
    }
}

// A file that still reads as XML after one byte of it was damaged: while its spare is whole, the spare is read, with
// the log applied to it, whether the game was killed with writes in the log or closed cleanly.
TEST_F(StoreTest, DamagedFileIsNeverReadWhileItsSpareIsWhole) {
    const Store::Values folded{{"Bool_Pet_3_Clear", true},
                               {"Int_Game_Level", 10},
                               {"Int_Game_Money_Value", 200000},
                               {"Int_Story_Id", -1},
                               {"String_Name", std::string("Bo & \"Li\"")}};
    const Store::Values logged{{"Bool_Pet_3_Clear", false}, {"Int_Game_Level", 13}, {"Int_Game_Money_Value", 197961}};
    for (const bool killed : {true, false}) {
        const TempFolder save;
        const auto write = [&](Store& store) {
            for (const auto& [key, value] : folded) store.set(key, value);
            store.flush();
            for (const auto& [key, value] : logged) store.set(key, value);
        };
        Store::Values last = folded;
        for (const auto& [key, value] : logged) last.insert_or_assign(key, value);
        endAfter(killed, write, save.path());
        const std::string whole = *readFile(save.path() / "prefs.xml");
        const std::string log = *readFile(save.path() / "prefs.log");
        const std::string spare = *readFile(save.path() / "prefs.spare.xml");
        ASSERT_EQ(whole, engine::storeDocument(killed ? folded : last));

        // Every byte: its digits, letters, quotes, names, tags and line ends; a digit also as the next digit, which
        // leaves a number of the same form.
        for (std::size_t at = 0; at < whole.size(); ++at) {
            const bool digit = std::isdigit(static_cast<unsigned char>(whole[at]));
            for (const char damage : {static_cast<char>(whole[at] ^ 1),
                                      static_cast<char>(digit ? '0' + (whole[at] - '0' + 1) % 10 : '\0')}) {
                if (damage == '\0') continue;
                std::string damaged = whole;
                damaged[at] = damage;
                SCOPED_TRACE(fmt::format("{} {}: \"{}\" for \"{}\"", killed ? "killed" : "closed", at,
                                         damage == '\n' ? "\\n" : std::string(1, damage),
                                         whole[at] == '\n' ? "\\n" : std::string(1, whole[at])));
                const TempFolder copy;
                copy.write("prefs.xml", damaged);
                copy.write("prefs.spare.xml", spare);
                copy.write("prefs.log", log);
                EXPECT_EQ(Store(copy.path()).values(), last);
                EXPECT_EQ(readFile(copy.path() / "prefs.xml"), engine::storeDocument(last));
                if (HasFailure()) return;
            }
        }
    }

    // The first digit of the money after a kill, and after a clean close, as a player saw them.
    struct Case {
        bool killed;
        int money;
        Store::Values read;
    };
    for (const Case& test : {Case{true, 200000, {{"Int_Game_Level", 13}, {"Int_Game_Money_Value", 197961}}},
                             Case{false, 123456, {{"Int_Game_Level", 10}, {"Int_Game_Money_Value", 123456}}}}) {
        SCOPED_TRACE(test.money);
        const TempFolder save;
        const auto write = [&](Store& store) {
            store.setInt("Int_Game_Money_Value", test.money);
            store.setInt("Int_Game_Level", 10);
            store.flush();
            if (!test.killed) return;
            store.setInt("Int_Game_Money_Value", 197961);
            store.setInt("Int_Game_Level", 13);
        };
        endAfter(test.killed, write, save.path());
        std::string damaged = *readFile(save.path() / "prefs.xml");
        const std::size_t at = damaged.find(std::to_string(test.money));
        damaged[at] ^= 1;
        save.write("prefs.xml", damaged);
        EXPECT_EQ(Store(save.path()).values(), test.read);
        EXPECT_EQ(Store(save.path()).values(), test.read);  // and so it was folded
    }
}

// Lines that the XML reader would take for a value, though none of them is one as the game writes it: a file that holds
// one is damaged, whether or not a log says which file it should be.
TEST_F(StoreTest, FileIsReadAsStrictlyAsItsLines) {
    const std::string document = engine::storeDocument({{"A", 200000}, {"B", true}, {"C", std::string("c")}});
    struct Case {
        std::string_view whole, damaged;
    };
    const Case cases[] = {
        {"value=\"200000\"", "value=\"2p0000\""},
        {"value=\"200000\"", "value=\"0200000\""},
        {"value=\"200000\"", "value=\"+200000\""},
        {"value=\"200000\"", "valuf=\"200000\""},
        {"name=\"A\"", "nbme=\"A\""},
        {"<int", "<hnt"},
        {"value=\"true\"", "value=\"urue\""},
        {"value=\"true\"", "value=\"1\""},
        {"name=\"B\"", "name=\"B\" name2=\"B\""},
        {"<string name=\"C\">", "<string name=\"C\" value=\"1\">"},
        {">c<", "><![CDATA[c]]><"},
        {"name=\"C\"", "name=\"A\""},
        {"<map>", "<map a=\"\">"},
        {"</map>\n", "</map>\n<map>\n</map>\n"},
        {"<?xml", "=?xml"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.damaged);
        std::string damaged = document;
        damaged.replace(damaged.find(test.whole), test.whole.size(), test.damaged);
        EXPECT_FALSE(engine::parseStoreDocument(damaged));
        const TempFolder save;
        save.write("prefs.xml", damaged);
        save.write("prefs.spare.xml", document);
        EXPECT_EQ(Store(save.path()).values(), engine::parseStoreDocument(document));
    }
}

TEST_F(StoreTest, TornLastWriteSpoilsNeitherEarlierNorLaterOnes) {
    crashAfter([](Store& store) { store.setInt("Before", 1); });
    std::ofstream(folder.path() / "prefs.log", std::ios::app) << "    <int name=\"A_Rather_Long_Torn_Key\" value=\"12";
    crashAfter([](Store& store) { store.setInt("After", 2); });
    EXPECT_EQ(Store(folder.path()).values(), (Store::Values{{"Before", 1}, {"After", 2}}));
}

// Logs that a game wrote before its lines carried a check: each is read up to its first line that cannot be read,
// since a short line names its key by the order of the lines that named keys before it.
TEST_F(StoreTest, EarlierLogsAreReadUpToTheirFirstUnreadableLine) {
    const std::string document =
        engine::storeDocument({{"Int_Game_Money_Value", 200000}, {"Int_Game_Ys_BaoYu_Value", 5000}});
    struct Case {
        std::string log;
        Store::Values read;
    };
    const Case cases[] = {
        // Every form, in groups and not: XML elements, then short lines that name a key and give its number.
        {"    <int name=\"Old\" value=\"1\" />\n"
         "<group>\n"
         "    <boolean name=\"OldGroup\" value=\"true\" />\n"
         "    <string name=\"OldText\">a&amp;b</string>\n"
         "</group>\n"
         "iNew\t-2\n"
         "<group>\n"
         "bFlag\t1\n"
         "sText\ttab\\there\n"
         "</group>\n"
         "I1\t3\n"      // "New"
         "S3\tagain\n"  // "Text"
         "iInt_Game_Money_Value\t199000\n",
         {{"Old", 1},
          {"OldGroup", true},
          {"OldText", "a&b"},
          {"New", 3},
          {"Flag", true},
          {"Text", "again"},
          {"Int_Game_Money_Value", 199000},
          {"Int_Game_Ys_BaoYu_Value", 5000}}},
        // A naming line with a space for its tab: the numbers after it would all land on other keys.
        {"iInt_Game_Ys_BaoYu_Value 4990\n"
         "bBool_Pet_7_Clear\t1\n"
         "iInt_Game_Money_Value\t199000\n"
         "I1\t4985\n"
         "B2\t0\n"
         "I3\t198000\n",
         {}},
        // A line that cannot be read after good ones, and a group that holds one: nothing from there on.
        {"iA\t1\niB\t2x\niC\t3\n", {{"A", 1}}},
        {"iA\t1\n<group>\niB\t2\nI9\t3\n</group>\niC\t4\n", {{"A", 1}}},
        {"    <int name=\"A\" value=\"1\" />\n    <int name=\"B\" value=\"2\" /\n    <int name=\"C\" value=\"3\" />\n",
         {{"A", 1}}},
        {"iA\t1\n</group>\nI1\t2\n", {{"A", 1}}},
        // A group torn before a later one keeps nothing of its own, nor the number that it gave.
        {"iA\t1\n<group>\niB\t2\n<group>\niC\t3\n</group>\nI2\t4\n", {{"A", 1}, {"C", 4}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.log);
        const TempFolder save;
        save.write("prefs.xml", document);
        save.write("prefs.log", test.log);
        Store::Values read = *engine::parseStoreDocument(document);
        for (const auto& [key, value] : test.read) read.insert_or_assign(key, value);
        // A game that reads them, writes and is killed: its own lines count beside them.
        const pid_t child = fork();
        if (child == 0) {
            Store store(save.path());
            store.setInt("Later", store.values() == read ? 1 : -1);
            store.setInt("Int_Game_Money_Value", 1);
            raise(SIGKILL);
        }
        waitpid(child, nullptr, 0);
        read["Later"] = 1;
        read["Int_Game_Money_Value"] = 1;
        EXPECT_EQ(Store(save.path()).values(), read);
        EXPECT_EQ(readFile(save.path() / "prefs.xml"), engine::storeDocument(read));  // folded as it closed
    }
}

// A log of a few hundred values, alone and in groups, damaged as a failing disc would: every value read is one that
// was written to its key, with its type, and so is every value that the next fold keeps.
TEST_F(StoreTest, DamagedLogLosesValuesButNeverGivesAWrongOne) {
    struct Write {
        int group;  // writes of one group share it; 0 for none
        std::string key;
        Store::Value value;
    };
    std::vector<Write> writes;
    std::map<std::string, std::vector<Store::Value>, std::less<>> written;
    engine::Dice dice(34);
    const auto value = [&](int kind) -> Store::Value {
        if (kind == 0) return dice.between(-5, 3000000);
        if (kind == 1) return dice.below(2) == 1;
        return fmt::format("note {}\twith\\a tab {}", dice.below(100), std::string(dice.below(3), '\n'));
    };
    const auto write = [&](int group, std::string key, Store::Value shown) {
        written[key].push_back(shown);
        writes.push_back({group, std::move(key), std::move(shown)});
    };
    // The file's values, then the log's: keys that hold one type, and some that change it.
    constexpr int kInFile = 40;
    for (int n = 0; n < kInFile; ++n) write(0, fmt::format("Int_Scene_{}_Foods_ID_{}_Lv", n / 8, n % 8), value(0));
    for (int n = 0, group = 1; n < 300;) {
        const int size = dice.below(3) == 0 ? dice.between(2, 20) : 1;
        for (int in = 0; in < size; ++in, ++n) {
            const int kind = dice.below(10), key = dice.below(60);
            if (kind < 6)
                write(size > 1 ? group : 0, fmt::format("Int_Scene_{}_Foods_ID_{}_Lv", key / 8, key % 8), value(0));
            if (kind >= 6 && kind < 8)
                write(size > 1 ? group : 0, fmt::format("Bool_Pet_{}_Clear", key % 30), value(1));
            if (kind == 8) write(size > 1 ? group : 0, fmt::format("String_Note_{}", key % 5), value(2));
            if (kind == 9) write(size > 1 ? group : 0, fmt::format("Changing_{}", key % 4), value(dice.below(3)));
        }
        group += size > 1;
    }
    crashAfter([&](Store& store) {
        std::unique_ptr<Store::Group> open;
        for (std::size_t n = 0; n < writes.size(); ++n) {
            if (!open && writes[n].group > 0) open = std::make_unique<Store::Group>(store);
            store.set(writes[n].key, writes[n].value);
            if (n + 1 == kInFile) store.flush();
            if (open && (n + 1 == writes.size() || writes[n + 1].group != writes[n].group)) open.reset();
        }
    });
    const std::string log = *readFile(folder.path() / "prefs.log");
    const std::string stored = *readFile(file);
    ASSERT_GT(log.size(), 5000u);

    Store::Values last;
    for (const Write& each : writes) last.insert_or_assign(each.key, each.value);
    ASSERT_EQ(Store(folder.path()).values(), last);  // whole, it gives every last write

    // The kind of each byte of the log, so that the damage reaches every kind.
    enum Kind { TypeLetter, Number, Key, Tab, Value, Check, LineEnd, Marker, Kinds };  // a marker of a group or file
    std::vector<Kind> kinds;
    for (std::size_t at = 0; at < log.size();) {
        const std::size_t end = log.find('\n', at);
        const std::string_view line(log.data() + at, end - at);
        const std::size_t tab = line.find('\t'), seal = line.find('\t', tab + 1), equals = line.find('=');
        for (std::size_t in = 0; in < line.size(); ++in) {
            if (line.front() == '{' || line.front() == '}' || line.front() == '#')
                kinds.push_back(in == 0 ? Marker : Check);
            else if (in == 0)
                kinds.push_back(TypeLetter);
            else if (in == tab || in == seal)
                kinds.push_back(Tab);
            else if (in > seal && seal != std::string_view::npos)
                kinds.push_back(Check);
            else if (in > tab)
                kinds.push_back(Value);
            else
                kinds.push_back(in < equals ? Number : Key);
        }
        kinds.push_back(LineEnd);
        at = end + 1;
    }

    // Each damaged log is read by a game that is closed at once, folding what it read into the file.
    const auto onlyWritten = [&](const Store::Values& values) {
        for (const auto& [key, shown] : values) {
            const auto given = written.find(key);
            ASSERT_TRUE(given != written.end() && std::ranges::count(given->second, shown) > 0)
                << key << " was never given what it holds";
        }
    };
    struct Cost {
        int restarts = 0, losing = 0, lost = 0, mostLost = 0;  // of the values last written
    };
    const auto damaged = [&](const std::string& damagedLog, Cost& cost) {
        const TempFolder save;
        save.write("prefs.xml", stored);
        save.write("prefs.log", damagedLog);
        int lost = 0;
        {
            const Store store(save.path());
            onlyWritten(store.values());
            for (const auto& [key, shown] : last) lost += store.find(key) == nullptr || *store.find(key) != shown;
        }
        const auto folded = engine::parseStoreDocument(*readFile(save.path() / "prefs.xml"));
        ASSERT_TRUE(folded);
        onlyWritten(*folded);
        ++cost.restarts;
        cost.losing += lost > 0;
        cost.lost += lost;
        cost.mostLost = std::max(cost.mostLost, lost);
    };
    // Some bytes of each kind, spread over the log.
    std::array<std::vector<std::size_t>, Kinds> ofKind;
    for (std::size_t at = 0; at < log.size(); ++at) ofKind[kinds[at]].push_back(at);
    std::vector<std::size_t> offsets;
    for (const auto& each : ofKind) {
        ASSERT_FALSE(each.empty());
        for (std::size_t n = 0; n < 16; ++n) offsets.push_back(each[n * each.size() / 16]);
    }
    Cost flipped, ended, zeroed;
    for (const std::size_t at : offsets) {
        for (const bool flip : {true, false}) {
            std::string copy = log;
            copy[at] = flip ? copy[at] ^ 1 : '\n';
            SCOPED_TRACE(fmt::format("byte {} {}", at, flip ? "flipped" : "set to a line end"));
            damaged(copy, flip ? flipped : ended);
            if (HasFatalFailure()) return;
        }
    }
    for (std::size_t at = 0; at < log.size(); at += 512) {
        std::string copy = log;
        std::fill_n(copy.begin() + at, std::min<std::size_t>(512, log.size() - at), '\0');
        SCOPED_TRACE(fmt::format("sector at {} zeroed", at));
        damaged(copy, zeroed);
        if (HasFatalFailure()) return;
    }
    for (const auto& [what, cost] :
         {std::pair{"a byte flipped", flipped}, {"a byte a line end", ended}, {"a sector zeroed", zeroed}})
        std::printf("%s: %d of %d restarts lost values, %d in all, at most %d of %zu\n", what, cost.losing,
                    cost.restarts, cost.lost, cost.mostLost, last.size());
}

// A fold that replaced the file but was cut short before it emptied the log: the log's lines give keys by their
// order in the file before, which must not land on the keys of the new one.
TEST_F(StoreTest, LogOfAFileReplacedSinceGivesNoneOfItsKeysByNumber) {
    crashAfter([](Store& store) {
        store.setInt("A", 1);
        store.setInt("C", 3);
        store.flush();
        store.setInt("A", 10);  // by their numbers in the file
        store.setInt("C", 30);
        store.setInt("B", 20);
    });
    const Store::Values folded{{"A", 10}, {"Aa", 5}, {"B", 20}, {"C", 30}};
    std::ofstream(file) << engine::storeDocument(folded);
    std::filesystem::remove(folder.path() / "prefs.spare.xml");
    EXPECT_EQ(Store(folder.path()).values(), folded);
}

// A purchase: the price taken and the goods given, in one group.
void buy(Store& store) {
    const Store::Group group(store);
    store.setInt("Coins", store.getInt("Coins") - 300);
    {
        const Store::Group within(store);
        store.setBool("Owned", true);
    }
    store.setInt("Jade", store.getInt("Coins") == 700 ? 2 : -1);  // what the group set reads back at once
    store.setString("Note", "bought");
    store.flush();  // waits for the group
}

TEST_F(StoreTest, GroupIsOneWriteAndComesBackWholeOrNotAtAll) {
    const Store::Values before{{"Coins", 1000}, {"Jade", 7}};
    const Store::Values bought{{"Coins", 700}, {"Jade", 2}, {"Owned", true}, {"Note", "bought"}};
    crashAfter([&](Store& store) {
        store.setInt("Coins", 1000);
        store.flush();
        store.setInt("Jade", 7);  // the first write of a log that follows the file
    });
    const std::string document = *readFile(file);
    const Store::Values folded{{"Coins", 1000}};
    const std::string logBefore = readFile(folder.path() / "prefs.log").value_or("");
    crashAfter(buy);
    const std::string log = readFile(folder.path() / "prefs.log").value_or("");
    ASSERT_EQ(log.substr(0, logBefore.size()), logBefore);

    // The log cut at every byte of each write, as a power cut during it would leave it, and a value written after the
    // cut by a game that is killed in its turn: no line of the torn write may come back behind it.
    for (std::size_t cut = 0; cut <= log.size(); ++cut) {
        TempFolder copy;
        copy.write("prefs.xml", document);
        std::ofstream(copy.path() / "prefs.log") << log.substr(0, cut);
        const pid_t child = fork();
        if (child == 0) {
            Store store(copy.path());
            store.setInt("Later", 0);
            store.setInt("Later", 1);  // by the number that the first line gave it
            raise(SIGKILL);
        }
        waitpid(child, nullptr, 0);
        Store::Values seen = Store(copy.path()).values();
        ASSERT_EQ(seen.erase("Later"), 1u) << "cut at " << cut;
        const Store::Values& expected = cut < logBefore.size() ? folded : cut < log.size() ? before : bought;
        ASSERT_EQ(seen, expected) << "cut at " << cut;
    }

    Store store(folder.path());
    int writes = 0;
    store.beforeEachWrite([&] { ++writes; });
    buy(store);
    EXPECT_EQ(writes, 1);
    store.setInt("Later", 1);
    EXPECT_EQ(writes, 2);
}

// The int line that most writes are made of, written without std::to_chars, at each length of its two numbers.
TEST(StoreFormatTest, IntLineHasEveryNumberAsWrittenInDecimal) {
    const std::uint32_t numbers[] = {1, 9, 10, 99, 100, 12'345, 999'999'999, 1'000'000'000, 4'294'967'295};
    const int values[] = {0,         7,  10,  99,       100,      123'456, 999'999'999, 1'000'000'000,
                          INT32_MAX, -1, -10, -100'000, INT32_MIN};
    for (const std::uint32_t number : numbers) {
        for (const int value : values) {
            std::array<char, engine::kLongestIntLine> line;
            const char* end = engine::writeStoreLine(line.data(), number, value);
            EXPECT_EQ(std::string_view(line.data(), end), fmt::format("n{}\t{}\n", number, value));
        }
    }
}

TEST_F(StoreTest, FullDiscIsReportedLeavesTheFileWholeAndIsMadeUpFor) {
    Store(folder.path()).setInt("Old", 1);
    const auto before = readFile(file);
    const auto writeToFullDisc = [&] {
        Store store(folder.path());
        std::string report;
        engine::setLogSink([&](std::string_view line) { report += line; });
        std::vector<bool> heard;
        store.watchFailing([&](bool failing) { heard.push_back(failing); });
        rlimit limit{10, RLIM_INFINITY};
        signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        store.setInt("Refused", 2);
        store.setInt("Refused", 2);
        {
            const Store::Group group(store);
            store.setInt("Paid", 4);
            store.setInt("Given", 5);
        }
        const bool held = !store.flush() && readFile(file) == before && store.getInt("Refused") == 2 &&
                          store.failing() && heard == std::vector{true} &&
                          !std::filesystem::exists(folder.path() / "prefs.spare.xml.new");

        limit.rlim_cur = RLIM_INFINITY;
        setrlimit(RLIMIT_FSIZE, &limit);
        store.setInt("Later", 3);
        const bool mended = !store.failing() && heard == std::vector{true, false};
        std::fputs(report.c_str(), stderr);
        _exit(held && mended ? 0 : 1);
    };
    EXPECT_EXIT(writeToFullDisc(), testing::ExitedWithCode(0), "Cannot save to .*works again");
    EXPECT_EQ(Store(folder.path()).values(),
              (Store::Values{{"Old", 1}, {"Refused", 2}, {"Paid", 4}, {"Given", 5}, {"Later", 3}}));
}

// What a refused write named has no number: the key's next line gives it whole.
TEST_F(StoreTest, AWriteThatTheDiscRefusesNamesNoKey) {
    Store(folder.path()).setString("Large", std::string(4000, 'x'));  // a file that the limit below refuses
    crashAfter([](Store& store) {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        store.setInt("Taken", 1);
        store.setString("Refused", std::string(2000, 'y'));  // more than the log may grow by
        store.setString("Refused", "short");
        store.setInt("Taken", 2);
    });
    const Store store(folder.path());
    EXPECT_EQ(store.getString("Refused"), "short");
    EXPECT_EQ(store.getInt("Taken"), 2);
    EXPECT_EQ(store.getString("Large").size(), 4000u);
}

TEST_F(StoreTest, SecondProcessIsRefused) {
    Store store(folder.path());
    const auto openAgain = [&] {
        try {
            Store second(folder.path());
        } catch (const std::runtime_error& error) {
            std::fputs(error.what(), stderr);
            _exit(1);
        }
    };
    EXPECT_EXIT(openAgain(), testing::ExitedWithCode(1), "already running");
}

TEST_F(StoreTest, FrozenStoreKeepsWhatItHad) {
    {
        Store store(folder.path());
        store.setInt("Coins", 5);
        store.freeze();
        store.setInt("Coins", 6);
        store.setBool("New", true);
        EXPECT_EQ(store.getInt("Coins"), 5);
    }
    EXPECT_EQ(Store(folder.path()).values(), (Store::Values{{"Coins", 5}}));
}

}  // namespace
