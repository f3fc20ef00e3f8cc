#include "engine/store/store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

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
    pid_t startProcess(const std::function<void(Store&)>& work) {
        const pid_t child = fork();
        if (child != 0) return child;
        Store store(folder.path());
        work(store);
        raise(SIGKILL);
        _exit(1);
    }
    void crashAfter(const std::function<void(Store&)>& work) { waitpid(startProcess(work), nullptr, 0); }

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

TEST_F(StoreTest, TornLastWriteSpoilsNeitherEarlierNorLaterOnes) {
    crashAfter([](Store& store) { store.setInt("Before", 1); });
    std::ofstream(folder.path() / "prefs.log", std::ios::app) << "    <int name=\"A_Rather_Long_Torn_Key\" value=\"12";
    crashAfter([](Store& store) { store.setInt("After", 2); });
    EXPECT_EQ(Store(folder.path()).values(), (Store::Values{{"Before", 1}, {"After", 2}}));
}

// Lines as an older game wrote them, the log's own, and lines that are damaged, which are passed over.
TEST_F(StoreTest, EveryFormOfLogLineIsReadAndADamagedOneSkipped) {
    std::ofstream(folder.path() / "prefs.log") << "    <int name=\"Old\" value=\"1\" />\n"
                                                  "<group>\n"
                                                  "    <boolean name=\"OldGroup\" value=\"true\" />\n"
                                                  "    <string name=\"OldText\">a&amp;b</string>\n"
                                                  "</group>\n"
                                                  "iNew\t-2\n"
                                                  "bFlag\t1\n"
                                                  "sText\ttab\\there\n"
                                                  "I1\t3\n"      // "New", by the number its first line gave it
                                                  "S3\tagain\n"  // "Text"
                                                  "iNotANumber\t12x\n"
                                                  "bNotAFlag\t2\n"
                                                  "sBadEscape\t\\q\n"
                                                  "I9\t5\n"  // no key has that number
                                                  "I0\t5\n"
                                                  "qUnknown\t1\n"
                                                  "iNoTab\n"
                                                  "iNotANumber\t4\n";  // which names it only now
    // A game that reads them, writes by the numbers that they gave and is killed.
    crashAfter([](Store& store) {
        store.setInt("New", 7);
        store.setInt("NotANumber", 8);
        store.setInt("Newer", 9);
    });
    EXPECT_THAT(*readFile(folder.path() / "prefs.log"), testing::EndsWith("\nI1\t7\nI4\t8\niNewer\t9\n"));
    EXPECT_EQ(Store(folder.path()).values(), (Store::Values{{"Old", 1},
                                                            {"OldGroup", true},
                                                            {"OldText", "a&b"},
                                                            {"New", 7},
                                                            {"Flag", true},
                                                            {"Text", "again"},
                                                            {"NotANumber", 8},
                                                            {"Newer", 9}}));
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
        store.setInt("Jade", 7);
    });
    const std::string logBefore = readFile(folder.path() / "prefs.log").value_or("");
    crashAfter(buy);
    const std::string log = readFile(folder.path() / "prefs.log").value_or("");
    ASSERT_EQ(log.substr(0, logBefore.size()), logBefore);

    // The log cut at every byte of the group, as a power cut during its write would leave it, and a value written
    // after the cut by a game that is killed in its turn: no line of the torn group may come back behind it.
    for (std::size_t cut = logBefore.size(); cut <= log.size(); ++cut) {
        TempFolder copy;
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
        ASSERT_EQ(seen, cut == log.size() ? bought : before) << "cut at " << cut;
    }

    Store store(folder.path());
    int writes = 0;
    store.beforeEachWrite([&] { ++writes; });
    buy(store);
    EXPECT_EQ(writes, 1);
    store.setInt("Later", 1);
    EXPECT_EQ(writes, 2);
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
                          store.failing() && heard == std::vector{true};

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
