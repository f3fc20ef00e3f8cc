// The client of the game's servers: the cloud save, the statistics and the remote info file.
//
// For the cloud save it is an invisible node, which its owner adds to itself. Each operation sends one request under
// the user id `DataServerData.SaveId` and tells the owner exactly one outcome, unless it has left the running
// scene by then.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bridge/cloud_rules.h"
#include "engine/scene/node.h"

enum class SaveResult { Saved, Failed, ServerAsFar };
enum class LoadResult { Loaded, Failed, ServerNotNewer, NoCopy };

class CloudSaveOwner {
public:
    virtual void SendSaveRequest() = 0;  // the save check allows the upload
    virtual void SetShowSaveEnd(SaveResult result) = 0;
    virtual void SetShowReadEnd(LoadResult result) = 0;
    virtual void SetDeleteEnd(ServerCopy copy) = 0;  // of the delete check
    virtual void SetShowDeleteEnd(bool deleted) = 0;

protected:
    ~CloudSaveOwner() = default;
};

class HttpRequestFunc : public engine::Node {
public:
    explicit HttpRequestFunc(CloudSaveOwner& owner) : owner_(owner) {}

    void SaveReadBoolDataIos();  // the save check
    void SaveServerDataIos();    // the upload
    // The load. Once it has written a newer copy into the store, no other write takes effect until the next launch.
    void ReadServerDataIos();
    void ReadBoolDelete();  // the delete check
    void DeleteGameData();

    // These two need no node, and fail silently.
    // Learns whether there is a newer version of the game, and sets the version flags of `DataServerData`.
    static void ReadHttpGameVersions();
    // Reports a level's result.
    static void DataGameState(int restaurant, int level, bool won);

private:
    using Answer = engine::HttpResponse;

    void send(std::string_view idElement, std::string_view payload, engine::Http::Handler onAnswer);
    void ReadGameData(engine::Http::Handler onAnswer) { send("ReadNameId", {}, std::move(onAnswer)); }
    void ReadSaveDataCompletedAndroid(const Answer& answer);
    void ReadDataCompletedAndroid(const Answer& answer);

    CloudSaveOwner& owner_;
};
