/*
 * Covers the screen, waits out the delay, finds a notice by its id and plays it in a popup made
 * from the prefab. The static ShowWithDelay goes through the shared instance to PassNotification,
 * and the popup's OnCompleted event leads back to HandleCompletedNotification, which lifts the
 * mask and destroys the popup. Each ending, a missing manager or notice included, goes through
 * RunCompleted, so a waiting caller is released.
 */
#include "tutorial/RuzoveNotificationManager.h"

#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/content/Speeches.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "tutorial/guide/RuzoveNotificationPopup.h"

REFLECT(RuzoveNotificationManager, FIELDS(ruzoveNotificationPopupPrefab, mask))

Ref<RuzoveNotificationManager> RuzoveNotificationManager::Instance()
{
    if (!instance)
        instance = Scenes::Find<RuzoveNotificationManager>(Hidden::Include);
    return instance;
}

void RuzoveNotificationManager::OnWake()
{
    instance = this;
}

void RuzoveNotificationManager::RunCompleted()
{
    // `completed` is emptied before the call, so the continuation may set a new one for a
    // following notice without having it wiped here.
    if (const std::function<void()> done = std::exchange(completed, nullptr))
        done();
}

void RuzoveNotificationManager::ShowWithDelay(const std::string& notificationId, float delay)
{
    const Ref<RuzoveNotificationManager> manager = Instance();
    if (!manager) {
        RunCompleted();
        return;
    }
    manager->mask->SetActive(true);
    manager->CallAfter(delay, [manager, notificationId] { manager->PassNotification(notificationId); });
}

void RuzoveNotificationManager::ShowNotification(const std::string& notificationId)
{
    // Unlike ShowWithDelay, this path does not raise the mask.
    PassNotification(notificationId);
}

void RuzoveNotificationManager::PassNotification(const std::string& notificationId)
{
    std::shared_ptr<RuzoveNotificationScriptableObject> found;
    for (const auto& notification : GameData::GetAllRuzoveNotifications())
        if (notification->notificationId == notificationId) {
            found = notification;
            break;
        }
    GetObject()->SetAsLastSibling();
    if (!found) {
        mask->SetActive(false);
        RunCompleted();
        return;
    }
    // Reached only for a notice that was found, so an unknown id is never recorded as shown.
    PlayerProfile::AddShowedRuzoveNotificationId(notificationId);
    const Ref<RuzoveNotificationPopup> popup = Instantiate(ruzoveNotificationPopupPrefab, GetObject());
    popup->SetSpeechPopup(found->notificationSpeeches);
    popup->OnCompleted.Add(this, &RuzoveNotificationManager::HandleCompletedNotification);
    // The popup starts talking in OnEnable, so its lines and the completion handler must be in
    // place before this.
    popup->SetActive(true);
}

void RuzoveNotificationManager::HandleCompletedNotification(Ref<RuzoveNotificationPopup> ruzoveNotificationPopup)
{
    mask->SetActive(false);
    if (ruzoveNotificationPopup)
        Destroy(ruzoveNotificationPopup->GetObject());
    RunCompleted();
}
