#pragma once

#include "leagues/LeaguesProfile.h"

/// The groups of the whole-save upload, one sender to a step. Each reads the local store as it is when it runs and
/// writes through the save layer, so what it sends is also what the store keeps.
class LocalDatas {
public:
    static void SendLeaguesProfile(const LeaguesProfile::States& states);
    static void SendTutorialDatas();
    static void SendCarDatas();
    static void SendBoosterDatas();
    static void SendLootDatas();
    static void SendProfileDatas();
    static void SendRegimeDatas();
    static void SendBoosterTimings();
    static void SendRaceStates();
    static void SendStarLoots();
    static void SendMemoryDatas();
    static void SendMissionDatas();
    static void SendShopDatas();
    static void SendProgressClaimedDatas();
    static void SendLuckyWheelDatas();
    static void SendCompletedLeaguesValues();

    /// Sends a key as the store holds it, texts tagged, or nothing when it is absent.
    static void SendIfPresent(const std::string& key);
    /// Sends a packed record to the backend alone, raw, or nothing when it is absent.
    static void SendPackedIfPresent(const std::string& key);
};
