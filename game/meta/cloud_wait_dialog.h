// The modal dialog in which a cloud save, load or deletion runs. It serves one operation, and shows or acts on the
// outcome. The opener puts the user id into `DataServerData.SaveId` first.
#pragma once

#include "bridge/http_request.h"
#include "meta/cloud_notice.h"
#include "ui/touch_layers.h"

class Layer_Shield_SaveData : public TouchParentLayer, private CloudSaveOwner {
public:
    // Who opened it. Only the cloud-save screen shows a save's outcome; the other two go on whatever it is.
    enum class Opener { SaveScreen, StartUp, LogOut };

    // `afterResult` runs once the outcome is shown, for the opener to look at the stored id again.
    explicit Layer_Shield_SaveData(Opener opener = Opener::SaveScreen, Callback afterResult = {});

    void SetSaveShowShield(bool save);  // or load
    void SetDeleteShowShield();

private:
    void SendSaveRequest() override;
    void SetShowSaveEnd(SaveResult result) override;
    void SetShowReadEnd(LoadResult result) override;
    void SetDeleteEnd(ServerCopy copy) override;
    void SetShowDeleteEnd(bool deleted) override;

    void beginWaiting(std::string_view textKey);
    HttpRequestFunc* newRequest();
    void showResult(CloudNotice notice, bool endsApplication = false);
    void BtnSaveEndFunc(bool endsApplication);

    Opener opener_;
    Callback afterResult_;
    Handle<Node> waitText_, panel_;
};
