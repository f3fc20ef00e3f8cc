/*
 * Sends the cloud save's requests through one function and turns the answers into calls on the
 * owner. The user id in DataServerData.SaveId must be set before an operation, and the save image
 * in DataGameSave before a save check or an upload. Both a save and a load first read the server's
 * copy and compare progress; the upload is then left for the owner to start, while a load writes
 * the copy itself. The version check and the statistics use neither node nor owner.
 */
#include "bridge/http_request.h"

#include <fmt/core.h>

#include <cstdlib>

#include "bridge/ad_and_analysis.h"
#include "bridge/servers.h"
#include "data/player_records.h"
#include "data/queries.h"
#include "data/save_image.h"
#include "data/save_keys.h"
#include "data/save_store.h"
#include "engine/scene/stage.h"

ServerAddresses Servers;

namespace {

using namespace engine;

constexpr int kAppVersion = 210;

std::string element(std::string_view name, std::string_view content) {
    return fmt::format("<{0}>{1}</{0}>", name, content);
}

void post(const std::string& url, std::string body, Http::Handler onAnswer = {}) {
    http().send({.method = HttpRequest::Method::Post,
                 .url = url,
                 .headers = {"Content-Type: application/json; charset=utf-8"},
                 .body = std::move(body)},
                std::move(onAnswer));
}

// A node that was removed, or whose scene is fading out, is still there for a while.
bool inRunningScene(const Node* node) {
    while (node && node != stage().scene()) node = node->parent();
    // A null node gives false, and so does a climb that passes the topmost parent without meeting
    // the running scene.
    return node != nullptr;
}

int localCounter() { return GameControl::GetIntDataInfoValue(SaveKey::kProgressCounter); }

std::string infoFileUrl() {
    // An unset address stays an empty URL and does not become a bare file name. The slash is added
    // only where the address lacks one.
    if (Servers.info.empty()) return {};
    return Servers.info + (Servers.info.ends_with('/') ? "" : "/") + "GameInfo.txt";
}

// The file is a run of "key:value;" entries.
bool namesNewerVersion(const std::string& infoFile) {
    constexpr std::string_view kEntry = "CnAndroidVersions:";
    const std::size_t entry = infoFile.find(kEntry);
    if (entry == std::string::npos || infoFile.find(';') == std::string::npos) return false;
    // An entry of 211 is newer than 210, while 210 itself is not. strtol stops at the first
    // character that is not part of the number, here the semicolon, and gives 0 where no number
    // follows the colon.
    return std::strtol(infoFile.c_str() + entry + kEntry.size(), nullptr, 10) > kAppVersion;
}

void CompletedGameVersions(const HttpResponse& answer) {
    if (answer.succeeded() && !namesNewerVersion(answer.body)) return;
    DataServerData.NewerVersion = answer.succeeded();
    DataServerData.CurrentVersion = !answer.succeeded();
}

std::string DataGameStateGetData(int restaurant, int level, bool won) {
    // The d format writes the bool as 1 or 0: a win at level 4 of restaurant 2 gives SceneID 2,
    // LevelID 4 and BoolWin 1.
    return fmt::format("<SceneID>{}</SceneID><LevelID>{}</LevelID><BoolWin>{:d}</BoolWin>", restaurant, level, won) +
           element("GameDataStat", GameControl::GetChannelName());
}

}  // namespace

void HttpRequestFunc::send(std::string_view idElement, std::string_view payload, Http::Handler onAnswer) {
    const std::string& id = DataServerData.SaveId;
    // The id is tested before it goes between tags, where an angle bracket would end the element
    // early. In this case the handler runs before send returns, so the owner must be ready to hear
    // the outcome within its own call.
    if (!usableUserId(id)) return onAnswer(Answer{});
    post(GameControl::GetHttpGameDataPath(),
         std::string(payload) + element("ChannelName", GameControl::GetChannelName()) + element(idElement, id),
         [self = Handle<>(this), onAnswer = std::move(onAnswer)](const Answer& answer) {
             // The handlers passed in hold a bare pointer to this node, so they may run only after
             // this test has found it still in the running scene.
             if (inRunningScene(self)) onAnswer(answer);
         });
}

void HttpRequestFunc::SaveReadBoolDataIos() {
    ReadGameData([this](const Answer& answer) { ReadSaveDataCompletedAndroid(answer); });
}

void HttpRequestFunc::ReadSaveDataCompletedAndroid(const Answer& answer) {
    const ServerCopy copy = serverCopyIn(answer);
    if (copy == ServerCopy::RequestFailed) return owner_.SetShowSaveEnd(SaveResult::Failed);
    // If the server holds no copy, there is nothing to lose and the upload is allowed. Otherwise
    // the local counter must be higher: 12 against 12 ends as ServerAsFar. With 13 against 12 the
    // campaign must be as far on too, or the check fails and the server's copy stays.
    if (copy == ServerCopy::Present) {
        const SaveProgress server = progressIn(answer.body);
        if (localCounter() <= server.counter) return owner_.SetShowSaveEnd(SaveResult::ServerAsFar);
        if (!campaignAsFar(progressIn(DataGameSave.SaveImage), server))
            return owner_.SetShowSaveEnd(SaveResult::Failed);
    }
    owner_.SendSaveRequest();
}

void HttpRequestFunc::SaveServerDataIos() {
    // Without an image nothing is sent, so the server's copy stays as it was.
    if (DataGameSave.SaveImage == kNoSaveImage) {
        AdAndAnalysis::ChanneLoginReturnString("FailStr");
        return owner_.SetShowSaveEnd(SaveResult::Failed);
    }
    GameControl::ClearAndroidData();
    send("SaveNameId", element("map", DataGameSave.SaveImage) + '\n', [this](const Answer& answer) {
        owner_.SetShowSaveEnd(answer.succeeded() ? SaveResult::Saved : SaveResult::Failed);
    });
}

void HttpRequestFunc::ReadServerDataIos() {
    ReadGameData([this](const Answer& answer) { ReadDataCompletedAndroid(answer); });
}

void HttpRequestFunc::ReadDataCompletedAndroid(const Answer& answer) {
    const ServerCopy copy = serverCopyIn(answer);
    if (copy == ServerCopy::RequestFailed) return owner_.SetShowReadEnd(LoadResult::Failed);
    if (copy == ServerCopy::None) return owner_.SetShowReadEnd(LoadResult::NoCopy);
    // A copy that cannot be loaded has no counter to compare: the load has failed, whatever it seems to hold.
    if (!AdAndAnalysis::CanDownSaveData(answer.body)) return owner_.SetShowReadEnd(LoadResult::Failed);
    // Only a higher counter on the server goes on to the load: 10 here against 11 there passes, 10
    // against 10 does not.
    if (localCounter() >= progressIn(answer.body).counter) return owner_.SetShowReadEnd(LoadResult::ServerNotNewer);

    // The copy is written in one go, whole, before the store stops taking writes.
    if (!AdAndAnalysis::DownSaveData(answer.body)) return owner_.SetShowReadEnd(LoadResult::Failed);
    // Reached only after a successful write. Freezing after a failed one would stop the player's
    // further progress from being saved.
    GameControl::FreezeSaveStore();
    owner_.SetShowReadEnd(LoadResult::Loaded);
}

void HttpRequestFunc::ReadBoolDelete() {
    // The owner gets the three-way result as it is, so it can tell a failed request from a server
    // without a copy before it asks for the deletion.
    ReadGameData([this](const Answer& answer) { owner_.SetDeleteEnd(serverCopyIn(answer)); });
}

void HttpRequestFunc::DeleteGameData() {
    send("Delete", {}, [this](const Answer& answer) { owner_.SetShowDeleteEnd(answer.succeeded()); });
}

void HttpRequestFunc::ReadHttpGameVersions() { http().send({.url = infoFileUrl()}, CompletedGameVersions); }

void HttpRequestFunc::DataGameState(int restaurant, int level, bool won) {
    // Sent without a handler, so the level's end does not depend on the answer.
    post(Servers.statistics, DataGameStateGetData(restaurant, level, won));
}
