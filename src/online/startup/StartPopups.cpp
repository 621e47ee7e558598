/*
 * Turns the buttons of three popups into calls on SyncController: playing offline, downloading the
 * cloud's copy or overwriting it. The first choice to overwrite and the retry after a failure lead
 * to the same call.
 */
#include "online/startup/StartPopups.h"

#include "engine/ui/Label.h"
#include "online/startup/SyncController.h"
#include "online/startup/SyncMessageBox.h"

REFLECT(AreYouSure, HANDLERS(ContiuneWithoutLogin, TryAgain))
REFLECT(SureOverrideDataPopup, FIELDS(dowlandMessage),
        HANDLERS(OnPressedDowlandAllPlayfabDatas, SendAllLocalDatasPlayfabAndSkip))
REFLECT(TryAgainOverride, HANDLERS(OnPressedTryAgain))

void AreYouSure::ContiuneWithoutLogin()
{
    SetActive(false);
    // Each failed sign-in makes a new box, so all of them are removed, not just the one on top.
    for (const Ref<SyncMessageBox>& box : Scenes::FindAll<SyncMessageBox>())
        Destroy(box->GetObject());
    // The bare finishing sequence would leave the save mirroring to a backend that never answered.
    SyncController::Instance()->SkipWithNoLogin();
}

void AreYouSure::TryAgain()
{
    SetActive(false);
    SyncController::Instance()->FireLogin();
}

void SureOverrideDataPopup::SetWantToDowland(const std::string& message)
{
    // Set before the label is switched on, so a hidden label does not appear with an earlier text.
    dowlandMessage->SetText(message);
    dowlandMessage->GetObject()->SetActive(true);
}

void SureOverrideDataPopup::OnPressedDowlandAllPlayfabDatas()
{
    SetActive(false);
    SyncController::Instance()->DowlandPlayfabDatas();
}

void SureOverrideDataPopup::SendAllLocalDatasPlayfabAndSkip()
{
    SetActive(false);
    SyncController::Instance()->OverrideLocalDatasToPlayfab();
}

void TryAgainOverride::OnPressedTryAgain()
{
    SetActive(false);
    SyncController::Instance()->OverrideLocalDatasToPlayfab();
}
