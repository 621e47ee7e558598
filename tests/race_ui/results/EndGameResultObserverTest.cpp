/*
 * Checks the remark given for a finishing place, which also depends on the boosters the player
 * holds and those reported as used. The observer keeps its state in statics, so the steps build on
 * one another until Reset.
 */
#include "race_ui/results/EndGameResultObserver.h"

#include "abilities/Arena.h"

namespace {

void ExpectComment(int place, const char* beginning)
{
    EndGameResultObserver::endGameSortOrder = place;
    const std::string comment = EndGameResultObserver::GetResultText();
    EXPECT_TRUE(comment.starts_with(beginning)) << place << ": " << comment;
}

} // namespace

TEST(EndGameResultObserver, TheCommentFollowsThePlaceAndTheBoostersUsed)
{
    Arena arena;
    const Fighter player = arena.Add(2, 0);
    ExpectComment(1, "That's a great win");
    ExpectComment(3, "Oh that was really close");
    ExpectComment(6, "Why don't you use your boosters");

    EndGameResultObserver::BoosterUsed(player.Give(BoosterId::Sleep));
    ExpectComment(4, "You need to use the boosters");
    // A turbo not yet reported as used brings its own remark at place 5; once reported, the
    // general one returns.
    const Ref<Booster> turbo = player.Give(BoosterId::Turbo);
    ExpectComment(5, "Don't underestimate the turbo");
    ExpectComment(6, "To be the last");
    EndGameResultObserver::BoosterUsed(turbo);
    ExpectComment(5, "You need to use the boosters");

    EndGameResultObserver::Reset();
    ExpectComment(4, "Why don't you use your boosters");
}
