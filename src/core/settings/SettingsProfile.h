#pragma once

#include "engine/base/Event.h"

/// The player's settings. They belong to the device and never reach the backend.
class SettingsProfile {
public:
    // Raised after every write, with the value just set.
    inline static Event<bool> OnIsKMHChanged;
    inline static Event<bool> OnGameMusicStateChanged;
    inline static Event<bool> OnGameSoundStateChanged;
    inline static Event<bool> Is30FPSChanged;
    inline static Event<bool> OnChangedTopDown;
    inline static Event<bool> OnChangedNicknameVisible;
    inline static Event<bool> OnChangedHaptic;
    inline static Event<bool> OnChangedMirrorVisible;
    inline static Event<bool> OnChangedShake;
    inline static Event<bool> OnControlChanged;

    static bool IsKMH();
    static void SetIsKMH(bool value);
    static bool IsGameMusicOpen();
    static void SetIsGameMusicOpen(bool value);
    static bool IsGameSoundOpen();
    static void SetIsGameSoundOpen(bool value);
    static bool Is30Fps();
    static void SetIs30Fps(bool value);

    static bool IsTopDown() { return IsOn("is_TopDown"); }
    static void SetIsTopDown(bool value) { Change("is_TopDown", value, OnChangedTopDown); }
    static bool IsNicknameVisible() { return IsOn("is_NicknameVisible"); }
    static void SetIsNicknameVisible(bool value) { Change("is_NicknameVisible", value, OnChangedNicknameVisible); }
    static bool IsHaptic() { return IsOn("is_Haptic"); }
    static void SetIsHaptic(bool value) { Change("is_Haptic", value, OnChangedHaptic); }
    static bool IsMirrorVisible() { return IsOn("is_MirrorVisible"); }
    static void SetIsMirrorVisible(bool value) { Change("is_MirrorVisible", value, OnChangedMirrorVisible); }
    static bool IsShake() { return IsOn("is_Shake"); }
    static void SetIsShake(bool value) { Change("is_Shake", value, OnChangedShake); }

    /// Always false, which is meant: only those who hear OnControlChanged follow the choice.
    static bool IsSwipeControl() { return false; }
    static void SetIsSwipeControl(bool value) { Change("is_Swipe", value, OnControlChanged); }

private:
    /// True until it has been switched off.
    static bool IsOn(const char* key);
    static void Change(const char* key, bool value, const Event<bool>& changed);
};
