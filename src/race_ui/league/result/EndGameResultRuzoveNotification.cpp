/*
 * Shows the guide's speech bubble and can slide it to another point. SetRuzoveNotification has to
 * come first, since it creates the bubble that GoSubPoint moves.
 */
#include "race_ui/league/result/EndGameResultRuzoveNotification.h"

#include "data/GameData.h"
#include "data/content/BossScriptableObject.h"
#include "engine/tween/Tween.h"
#include "tutorial/SpechLabel.h"

REFLECT(EndGameResultRuzoveNotification, FIELDS(speechLabelPrefab, subPoint), HANDLERS(AnimateSpeech, GoSubPoint))

namespace {

constexpr float MoveTime = 0.5f;

} // namespace

void EndGameResultRuzoveNotification::SetRuzoveNotification(const std::string& text)
{
    currentSpeechLabel = Instantiate(speechLabelPrefab, GetObject());
    const auto guide = GameData::GetRuzoveBossData();
    // Without guide data the bubble still appears, with a null sprite for the face.
    currentSpeechLabel->SetSpechLabel(guide ? guide->headSprite : nullptr, text);
    currentSpeechLabel->SetActive(true);
}

void EndGameResultRuzoveNotification::GoSubPoint()
{
    // Nothing moves until a bubble exists.
    if (currentSpeechLabel)
        Tween::Move(currentSpeechLabel->GetObject(), subPoint->Position(), MoveTime);
}
