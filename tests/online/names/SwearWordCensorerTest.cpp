/*
 * Checks a filter that puts one star for each character of a swear word and returns the rest of a
 * name as it came. The table runs before the language is switched, because its last row passes a
 * Turkish word that is masked, in capitals, once Turkish is set.
 */
#include "online/names/SwearWordCensorer.h"

#include "core/profile/PlayerProfile.h"
#include "online/leaderboards/LeaderBoardController.h"
#include "support/Harness.h"

TEST(NameCensor, MasksDisguisedWordsAndNothingElse)
{
    // The ü takes two bytes in UTF-8 yet gives one star: jüerk becomes five. Trailing spaces and
    // digits go with the word, so "jerk 12" gives seven, while a long enough stretch of filler
    // inside the word lets it through.
    const std::pair<const char*, const char*> cases[] = {{"", ""},
                                                         {"Speed", "S***d"},
                                                         {"JERK", "****"},
                                                         {"j e r k", "*******"},
                                                         {"jerk 12", "*******"},
                                                         {"jjjjerk", "*******"},
                                                         {"AjüerkB", "A*****B"},
                                                         {"jerkXjerk", "****X****"},
                                                         {"jeeeeeeeeeeerk", "jeeeeeeeeeeerk"},
                                                         {"j-----------erk", "j-----------erk"},
                                                         {"Player", "Player"},
                                                         {"ID123456", "ID123456"},
                                                         {"şerefsiz", "şerefsiz"}};
    for (const auto& [name, shown] : cases)
        EXPECT_EQ(SwearWordCensorer::Censor(name), shown);

    PlayerProfile::SetLanguage("Turkish");
    EXPECT_EQ(SwearWordCensorer::Censor("ŞEREFSİZ"), "********");
    // Turkish is still set here, so the rivals' names are held to the stricter of the two
    // settings.
    for (const auto& rival : LeaderBoardController::tenThousundOpponents())
        EXPECT_EQ(SwearWordCensorer::Censor(rival->racerName), rival->racerName);
}
