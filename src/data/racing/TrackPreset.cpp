/*
 * Defines the field list of the track record, here because the header only declares the sprite and
 * regime types.
 */
#include "data/racing/TrackPreset.h"

#include "data/racing/RegimeSettings.h"
#include "engine/render/Sprite.h"

// A field added to TrackPreset must be added here too, or the record will not cover it.
DEFINE_RECORD(TrackPreset, m_TrackName, m_TrackIcon, m_TrackLigSprite, m_SceneName, m_GameController, m_LapsCount,
              m_AIsCount, m_RegimeSettings, m_MoneyForFirstPlace, Type, UnlockLevelOfTrack, pollCount, minumumLapCount,
              TrackSceneName, fastGround, driftMode, isEarthParticle, isNight, isWinter, trackUnlockLevel,
              TopDownCameraAngle, ManualDriveLimits, leagueIdToBelong, lapLength, raceLight)
