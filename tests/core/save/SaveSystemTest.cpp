/*
 * Checks which writes reach local storage, the cloud records or both, and how keys that still wait
 * for the cloud are remembered. A cloud record carries its value as text behind a type name, while
 * local storage keeps the plain value. Login state and the override flag decide whether a write is
 * mirrored, so the tests set them before the writes they concern.
 */
#include "core/save/SaveSystem.h"
#include "core/ProfileFixture.h"
#include "core/profile/PlayerProfile.h"
#include "core/save/NonSavedCloudKeys.h"

#include <climits>

using namespace testing;
using enum PersistentDataType;

TEST(SaveSystem, MirrorsWritesAndDeletions)
{
    LogIn();
    SaveSystem::SetInt("int", 5, true);
    SaveSystem::SetFloat("float", 1.5f, true);
    // With both flags true the text is kept locally and gets the type name in the cloud. With both
    // false, as in the next call, it goes to the cloud alone and unchanged.
    SaveSystem::SetString("text", "a_b", true, true);
    SaveSystem::SetString("packed", "(x)", false, false);
    for (const char* key : {"gone", "goneHere"})
        SaveSystem::SetInt(key, 1, true);
    // DeleteKey clears both sides, while RemoveJustLocal leaves the cloud record in place.
    SaveSystem::DeleteKey("gone");
    SaveSystem::RemoveJustLocal("goneHere");

    EXPECT_EQ(LocalValues(), (StoredValues{{"int", 5}, {"float", 1.5f}, {"text", "a_b"}}));
    EXPECT_THAT(CloudRecords(), UnorderedElementsAre(Pair("int", "System.Int32_5"), Pair("float", "System.Single_1.5"),
                                                     Pair("text", "System.String_a_b"), Pair("packed", "(x)"),
                                                     Pair("goneHere", "System.Int32_1")));
}

TEST(SaveSystem, StaysLocalWhileLoggedOutOrOverriding)
{
    // Written before the login, and the login does not send it afterwards.
    SaveSystem::SetInt("early", 2, true);
    LogIn();
    PlayerProfile::SetIsOverrideDatas(true);
    SaveSystem::SetInt("offline", 1, true);

    EXPECT_THAT(CloudRecords(), IsEmpty());
    EXPECT_TRUE(SaveSystem::GetBool("offline"));
    // The stored value is 2: a number other than 0 does not make a bool true here, whereas the 1
    // above does.
    EXPECT_FALSE(SaveSystem::GetBool("early"));
}

TEST(NonSavedCloudKeys, FoldsDuplicatesAndRewritesSurvivors)
{
    NonSavedCloudKeys::AddNonSavedData("coin", IntegerDataType);
    // The second entry for a key is folded into the first, whose type stays.
    NonSavedCloudKeys::AddNonSavedData("coin", StringDataType);
    // The key contains the separator itself. The type is written first, so splitting at the first
    // "~" gives the key back whole.
    NonSavedCloudKeys::AddNonSavedData("a~b", StringDataType);
    NonSavedCloudKeys::AddNonSavedData("last", None);
    EXPECT_THAT(NonSavedCloudKeys::GetAllNonSavedKeys().size(), 3u);
    EXPECT_EQ(NonSavedCloudKeys::GetAllNonSavedKeys()["coin"], IntegerDataType);

    // Removing the first entry moves the others down, so the numbered keys stay without gaps from
    // 0.
    NonSavedCloudKeys::RemoveKeyFromNonSaveKeys("coin");
    EXPECT_THAT(LocalValues(), IsSupersetOf(StoredValues{{"non_save_data_count", 2},
                                                         {"0non_saved_data", "System.String~a~b"},
                                                         {"1non_saved_data", "~last"}}));

    // Clearing must not count up to the stored number, yet it has to remove the entries that are
    // there.
    Store({{"non_save_data_count", INT_MAX}});
    NonSavedCloudKeys::RemoveAllNonSavedKeys();
    EXPECT_EQ(LocalValues(), (StoredValues{{"non_save_data_count", 0}}));
}
