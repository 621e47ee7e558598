/*
 * Implements the settings lookups that involve a choice: where bot names come from, which frame
 * rate suits the platform, and which clip belongs to a layer. It also keeps null entries out of
 * the track list. The records are defined here because the header only forward-declares several of
 * the types they point to.
 */
#include "data/settings/Settings.h"

#include "data/racing/RegimeSettings.h"
#include "data/racing/TrackPreset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Text.h"
#include "engine/scene/Scenes.h"
#include "online/leaderboards/LeaderBoardController.h"

DEFINE_RECORD(GameSettings, m_MainMenuSceneIndex, m_AppLink, m_PrivacyPolicyLink, m_TermsOfUseLink,
              m_ConnectivityProbeLink, m_DefaultRegimeSettings, m_RaceRegimeSettings, m_DriftRegimeSettings, m_Tracks)
DEFINE_RECORD(SoundSettings, m_AsphaltSlip, m_GroundSlip, m_CollisionSoundMultiplier, m_Layers, m_AudioClips)
DEFINE_RECORD(Settings, m_GameSettings, m_GraphicsSettings, m_LayerSettings, m_SoundSettings, m_ResourcesSettings)

std::vector<std::string> GameSettings::BotNames() const
{
    // Ten rivals or fewer bring in the words of the built-in file; from eleven on, the rivals'
    // names are used.
    constexpr size_t SmallestUsefulPool = 11;
    const auto& rivals = LeaderBoardController::tenThousundOpponents();
    if (rivals.size() < SmallestUsefulPool)
        return Text::Words(Resources::Read("Balance/BotNames.txt").value());

    std::vector<std::string> names;
    for (const auto& rival : rivals)
        names.push_back(rival->racerName);
    return names;
}

std::string GameSettings::MainMenuSceneName() const
{
    return Scenes::NameOf(m_MainMenuSceneIndex);
}

const std::vector<std::shared_ptr<TrackPreset>>& GameSettings::Tracks()
{
    // Nulls are erased from the member itself, which is why this getter is not const. Callers hold
    // a reference to that same list, so AddAvailableTrack can invalidate their iterators.
    std::erase(m_Tracks, nullptr);
    return m_Tracks;
}

void GameSettings::AddAvailableTrack(std::shared_ptr<TrackPreset> track)
{
    // A null track is added and erased again at once, so it has no effect. A track that is already
    // listed is added a second time.
    m_Tracks.push_back(std::move(track));
    std::erase(m_Tracks, nullptr);
}

int GraphicsSettings::TargetFPS() const
{
#ifdef __ANDROID__
    return m_TargetFPSMobile;
#else
    return m_TargetFPSStandalone;
#endif
}

std::shared_ptr<AudioClip> SoundSettings::GetAudioClipCollision(int layer) const
{
    // For an unknown layer the index equals m_Layers.size() and the first check fails. The second
    // check covers a shorter clip list: with three layers and two clips, the third layer gives
    // null.
    const size_t index = std::ranges::find(m_Layers, layer) - m_Layers.begin();
    return index < m_Layers.size() && index < m_AudioClips.size() ? m_AudioClips[index] : nullptr;
}
