#include <gtest/gtest.h>

#include <set>

#include "tests/driver/shots.h"

// A looker finds a picture by its name, and a name taken twice would hide one picture under another.
TEST(Shots, EverySubjectHasAFileOfItsOwnInEachLanguageAndSize) {
    std::set<std::string> files;
    const auto subjects = everyShotSubject();
    for (const ShotSubject& subject : subjects) {
        for (const ShotLook& look : everyShotLook()) files.insert(shotFileName(subject.name, look));
    }
    EXPECT_EQ(files.size(), subjects.size() * 4);
    for (const char* file : {"UI_Layer_Setting.zh.1024x768.png", "kitchen_07.en.1560x720.png",
                             "kitchen_00.zh.1560x720.png", "kitchen_101.en.1024x768.png", "dishes_22.zh.1560x720.png"})
        EXPECT_TRUE(files.contains(file)) << file;
}
