// An engine with an empty save and no assets, and the global records as at launch.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records.h"
#include "engine/store/store.h"
#include "tests/support/test_runtime.h"

class DataFixture : public testing::Test, protected TestRuntime {
protected:
    DataFixture() { resetGlobalRecords(); }

    // Tests spell out whole keys, as old saves hold them.
    static void save(const engine::Store::Values& values) {
        for (const auto& [key, value] : values) engine::store().set(key, value);
    }
    static void expectSaved(const engine::Store::Values& values) {
        for (const auto& [key, value] : values) {
            EXPECT_THAT(engine::store().find(key), testing::Pointee(value)) << key;
        }
    }
    static bool isSaved(std::string_view key) { return engine::store().contains(key); }

    // A new run on the same save, as far as the loaded records.
    void relaunch() {
        restart();
        resetGlobalRecords();
        DataLevelRead::InitGameSceneInfoData();
        DataSceneInfo.StartupFlag = false;
    }
};
