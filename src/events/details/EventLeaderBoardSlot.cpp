#include "events/details/EventLeaderBoardSlot.h"

#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/EventRacerData.h"
#include "online/names/SwearWordCensorer.h"

REFLECT(EventLeaderBoardSlot, FIELDS(nameText, orderTExt, scoreText, flagImage, rankingImage, _bgImage, _slotBG,
                                     _slotBGDark, _slotPlayer, _ranking1, _ranking2, _ranking3, _ranking4))

void EventLeaderBoardSlot::SetLeaderBoardSlot(const EventRacerData& eventRacerData)
{
    flagImage->SetSprite(GameData::GetFlagSprite(eventRacerData.playerFlag));
    // The rivals wear the names of real players, masked here as on every other board.
    nameText->SetText(SwearWordCensorer::Censor(eventRacerData.playerName));
    scoreText->SetText(std::to_string(eventRacerData.score));
}

void EventLeaderBoardSlot::SetOrderLabel(int v)
{
    order = v;
    const std::shared_ptr<Sprite> medals[]{_ranking1, _ranking2, _ranking3};
    if (v >= 1 && v <= 3) {
        rankingImage->SetActive(true);
        rankingImage->SetSprite(medals[v - 1]);
    } else {
        rankingImage->SetActive(false);
        rankingImage->SetSprite(_ranking4);
    }
    orderTExt->SetText(std::to_string(v));
}

void EventLeaderBoardSlot::SetBackground(bool isPlayer, int index)
{
    _bgImage->SetSprite(isPlayer ? _slotPlayer : index % 2 == 1 ? _slotBGDark : _slotBG);
}
