#pragma once

#include "data/SplitRecord.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Template.h"

class AudioClip;
struct DriftRegimeSettings;
struct RegimeSettings;
struct TrackPreset;

struct GameSettings {
    int m_MainMenuSceneIndex = 0;
    /// The address that goes with a shared text; it may be empty.
    std::string m_AppLink;
    std::string m_PrivacyPolicyLink;
    std::string m_TermsOfUseLink;
    /// A page that the connectivity probe asks for.
    std::string m_ConnectivityProbeLink;
    std::shared_ptr<RegimeSettings> m_DefaultRegimeSettings;
    std::shared_ptr<RegimeSettings> m_RaceRegimeSettings;
    std::shared_ptr<::DriftRegimeSettings> m_DriftRegimeSettings;
    std::vector<std::shared_ptr<TrackPreset>> m_Tracks;

    /// The leaderboard's rivals, or a built-in list while those are too few.
    std::vector<std::string> BotNames() const;
    std::string MainMenuSceneName() const;
    const std::shared_ptr<RegimeSettings>& DefaultRegimeSettings() const { return m_DefaultRegimeSettings; }
    const std::shared_ptr<RegimeSettings>& RaceRegimeSettings() const { return m_RaceRegimeSettings; }
    const std::shared_ptr<::DriftRegimeSettings>& DriftRegimeSettings() const { return m_DriftRegimeSettings; }
    const std::vector<std::shared_ptr<TrackPreset>>& Tracks();
    void AddAvailableTrack(std::shared_ptr<TrackPreset> track);

    DECLARE_RECORD(GameSettings)
};

struct GraphicsSettings {
    int m_TargetFPSStandalone = 60;
    int m_TargetFPSMobile = 30;

    int TargetFPS() const;
    RECORD(GraphicsSettings, m_TargetFPSStandalone, m_TargetFPSMobile)
};

struct LayerSettings {
    LayerMask m_RoadMask;
    /// Loose ground, which slows a car down.
    LayerMask m_BrakingGroundMask;

    LayerMask RoadMask() const { return m_RoadMask; }
    LayerMask BrakingGroundMask() const { return m_BrakingGroundMask; }
    RECORD(LayerSettings, m_RoadMask, m_BrakingGroundMask)
};

struct SoundSettings {
    std::shared_ptr<AudioClip> m_AsphaltSlip;
    std::shared_ptr<AudioClip> m_GroundSlip;
    /// Volume per unit of impact speed.
    float m_CollisionSoundMultiplier = 40;
    /// Each layer's crash sound is the clip at the same index.
    std::vector<int> m_Layers;
    std::vector<std::shared_ptr<AudioClip>> m_AudioClips;

    const std::shared_ptr<AudioClip>& AsphaltSlip() const { return m_AsphaltSlip; }
    const std::shared_ptr<AudioClip>& GroundSlip() const { return m_GroundSlip; }
    float CollisionSoundMultiplier() const { return m_CollisionSoundMultiplier; }
    /// Null for a layer without a clip.
    std::shared_ptr<AudioClip> GetAudioClipCollision(int layer) const;

    DECLARE_RECORD(SoundSettings)
};

/// Templates that are made on demand when no scene has placed one.
struct ResourcesSettings {
    Prefab<> m_SoundControllerInUI;
    Prefab<> m_LoadingScreenUI;
    Prefab<> m_MessageBox;
    RECORD(ResourcesSettings, m_SoundControllerInUI, m_LoadingScreenUI, m_MessageBox)
};

/// The resource "Settings", reached through B.
struct Settings : Asset {
    ::GameSettings m_GameSettings;
    ::GraphicsSettings m_GraphicsSettings;
    ::LayerSettings m_LayerSettings;
    ::SoundSettings m_SoundSettings;
    ::ResourcesSettings m_ResourcesSettings;

    ::GameSettings& GameSettings() { return m_GameSettings; }
    const ::GraphicsSettings& GraphicsSettings() const { return m_GraphicsSettings; }
    const ::LayerSettings& LayerSettings() const { return m_LayerSettings; }
    const ::SoundSettings& SoundSettings() const { return m_SoundSettings; }
    const ::ResourcesSettings& ResourcesSettings() const { return m_ResourcesSettings; }

    DECLARE_RECORD(Settings)
};
