// An empty scene on the real pack, with sound switched on and a host that notes the game's calls.
#pragma once

#include <gtest/gtest.h>

#include "bridge/host.h"
#include "data/records.h"
#include "engine/assets/assets.h"
#include "tests/support/test_runtime.h"
#include "ui/toolkit.h"

class UiFixture : public testing::Test, public TestRuntime, public Host {
protected:
    explicit UiFixture(AssetSource source = RealPack) : TestRuntime(source) {
        resetGlobalRecords();
        PublicDataBase.SoundOn = true;
        stage().setDesignSize(kContentSize, Fit::FixedHeight);
        stage().replaceScene(scene);
    }

    int call(const HostCall& call) override {
        calls.push_back(call);
        return 0;
    }

    void finger(TouchPhase phase, Point at) {
        TouchRouter& touches = stage().touches();
        if (phase == TouchPhase::Began) return touches.down(0, at);
        phase == TouchPhase::Moved ? touches.move(0, at) : touches.up(0, at);
    }
    void tap(Point at) {
        finger(TouchPhase::Began, at);
        finger(TouchPhase::Ended, at);
    }
    void writeTexts(std::string_view name, std::initializer_list<std::pair<std::string_view, std::string>> texts) {
        std::string list = "<plist><dict>";
        for (const auto& [key, text] : texts) list += fill("<key>%s</key><string>%s</string>", key, text);
        writeAsset(fill("GameFonts/%s.xml", name), list + "</dict></plist>");
    }

    Scene* scene = make<Scene>();
    std::vector<HostCall> calls;
};

// The same with no assets but those that the test writes.
class BareUiFixture : public UiFixture {
protected:
    BareUiFixture() : UiFixture(OwnAssets) {}
};
