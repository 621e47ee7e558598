#pragma once

#include "engine/scene/Object.h"

struct RTPair;
struct RTPairVip;

/// The picture of a trophy-road gift: the first kind that the reward holds, in the order coins, diamonds, chest, car
/// cards, booster cards, random booster cards, random car cards, instant boosters, made from the kind's template under
/// "ProgressSeperator/" (its "vip" twin for a VIP reward). The road shows one on each side of a point, and the trophy
/// bar shows the next point's.
namespace ProgressRewardView {

/// Empty when the reward holds nothing.
Ref<Object> CreateFree(const RTPair& reward, Ref<Object> parent);
Ref<Object> CreateVip(const RTPairVip& reward, Ref<Object> parent);
/// The template path of a kind, such as "ProgressSeperator/vipCoinReward".
std::string TemplatePath(std::string_view kind, bool vip);

} // namespace ProgressRewardView
