/*
 * Fills the guide's views with his name, picture and personality text, and hands over to the next
 * notification when one is closed. The welcome and the leagues view are filled by whoever creates
 * them and both end in PassOn, while the lesson box reads its data from GameData as it wakes.
 */
#include "tutorial/guide/RuzoveGuideViews.h"

#include "core/localization/LocalizationController.h"
#include "core/profile/PlayerProfile.h"
#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "data/content/Speeches.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "menu/frame/MenuController.h"
#include "menu/notifications/NotifyPopupController.h"

REFLECT(RuzoveWelcomeMessageEventView, FIELDS(ruzoveName, info, speech, characterImage, tellMeButton, iAmInButton),
        HANDLERS(OnPressedTellMeButton, OnPressedIamInButton))
REFLECT(RuzoveBossLeaguesOpenedMessageView, FIELDS(ruzoveImage, ruzoveNameText, ruzoveInfoText, speech, header),
        HANDLERS(OnPressedClose))
REFLECT(RuzoveTutorialWelcomeMessageBox, FIELDS(charSprite, nameTExT, infoText, header, aboutTexT))

namespace {

/// Destroys the view and shows the next notification, or only destroys it outside the menu.
void PassOn(Component& view)
{
    const Ref<MenuController> menu = MenuController::Existing();
    // A menu without its popup controller counts as no menu; the view is then destroyed directly,
    // so that it does not stay on the screen.
    if (menu && menu->notifyPopup)
        menu->notifyPopup->SkipNewNonCollectableMessage(view.GetObject(), true);
    else
        Destroy(view.GetObject());
}

} // namespace

void RuzoveWelcomeMessageEventView::SetRuzoveWelcomMessageEventView(std::shared_ptr<BossScriptableObject> guide,
                                                                    std::shared_ptr<SpechScriptableObject> speechSet)
{
    // The parameters are empty after these moves, so the lines below must read the guide through
    // the member.
    guideData = std::move(guide);
    speechData = std::move(speechSet);
    ruzoveName->SetText(guideData->bossName);
    info->SetText(guideData->bossInfoData.personality);
    characterImage->SetSprite(guideData->bossSprite);
    // Runs the button's own handler, so the view opens with its speech already requested and only
    // the closing button showing.
    OnPressedTellMeButton();
}

void RuzoveWelcomeMessageEventView::OnPressedTellMeButton()
{
    LocalizationController::GetTranslateText(SpeechTable, SpeechKey,
                                             [this](const std::string& text) { speech->SetText(text); });
    // The buttons swap as soon as the text is requested, so the player can close the view even if
    // the text has not arrived.
    tellMeButton->SetActive(false);
    iAmInButton->SetActive(true);
}

void RuzoveWelcomeMessageEventView::OnPressedIamInButton()
{
    // Cleared before the view is passed on, so the welcome is already off when the next
    // notification is chosen.
    PlayerProfile::SetShowRuzoveWelcomeMessage(false);
    PassOn(*this);
}

void RuzoveBossLeaguesOpenedMessageView::SetView(const BossScriptableObject& guide,
                                                 const SpechScriptableObject& speechSet)
{
    ruzoveImage->SetSprite(guide.bossSprite);
    ruzoveNameText->SetText(guide.bossName);
    ruzoveInfoText->SetText(guide.bossInfoData.personality);
    // Only the first line of the set is shown; an empty set leaves the label's own text.
    if (!speechSet.spechDatas.empty())
        speech->SetText(speechSet.spechDatas.front().speech);
}

void RuzoveBossLeaguesOpenedMessageView::OnPressedClose()
{
    // Raised first, while the view still exists, because PassOn gives the view up.
    OnClosed.SafeInvoke();
    PassOn(*this);
}

void RuzoveTutorialWelcomeMessageBox::OnWake()
{
    const auto guide = GameData::GetRuzoveBossData();
    charSprite->SetSprite(guide->bossSprite);
    nameTExT->SetText(guide->bossName);
    infoText->SetText(guide->bossInfoData.personality);
    header->SetText(Header);
    // The speech may be missing or empty, and the label then keeps its text; the guide's data
    // above is read without such a check and must exist.
    if (const auto speech = GameData::GetRuzoveGamePlayTutorialSpeech(); speech && !speech->spechDatas.empty())
        aboutTexT->SetText(speech->spechDatas.front().speech);
}
