/*
 * Shows a waiting text for 3 seconds and then the success panel, whose button asks for the log-out
 * and 5 seconds later removes the parent, the wait dialog, together with this layer.
 */
#include "meta/delete_hint.h"

#include "bridge/ad_and_analysis.h"
#include "meta/cloud_notice.h"
#include "ui/tweens.h"

Layer_Delete_Hint::Layer_Delete_Hint() {
    CreateShadowLayer(this);
    after(3, [this, waitText = Handle(addWaitText(this, "Pay_WaitHint_Language"))] {
        waitText->hide();
        Node* panel = addNoticePanel(this, {"Data_Delete_Succse", true}, [this] { BtnTrueFunc(); });
        ZpAnimation::CreateOpenShowLayerMain(panel);
    });
    TouchDispatcher(true);
}

void Layer_Delete_Hint::BtnTrueFunc() {
    AdAndAnalysis::ChanneLoginGame(Java_Type_Enum::LogOut);
    after(kLogOutPatienceSeconds, [this] { parent()->removeFromParent(); });
}
