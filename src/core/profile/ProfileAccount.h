#pragma once

#include "core/save/C.h"
#include "core/save/StoredValue.h"
#include "engine/base/Event.h"

/// PlayerProfile: who the player is, and how the account and its purchases stand.
class ProfileAccount {
public:
    inline static Event<> OnNickNameChanged;
    inline static Event<> OnFlagChange;
    /// For a new nickname or flag.
    inline static Event<> OnRibbonValuesChanged;
    inline static Event<> OnNoAdsStateChanged;

    /// With the id that makes it unique in front, if it has one.
    static std::string NickName();
    /// An empty name is ignored.
    static void SetNickName(const std::string& value);
    static std::string NickNameWithId() { return NickName(); }
    /// Puts a new id of ten characters before the name.
    static void SetNickNameWithId(const std::string& name);
    /// The nickname without its id.
    static std::string RealName();
    /// Not saved: empty until a screen sets it.
    static const std::string& CencoredRealName() { return _cencoredRealName; }
    static void SetCencoredRealName(const std::string& value);

    /// A country code.
    static std::string FlagName();
    static void SetFlagName(const std::string& value);
    /// A language's English name.
    static std::string Language() { return StoredText{language}.Get(); }
    static void SetLanguage(const std::string& value) { StoredText{language}.Set(value); }
    static std::string SelectedFirstCarId() { return StoredText{firstCar}.Get(); }
    static void SetSelectedFirstCarId(const std::string& value) { StoredText{firstCar}.Set(value); }

    static bool NOADS() { return noAds.Get(); }
    static void SetNOADS(bool value);
    static bool IsAnyConsumbalePurchased() { return consumablePurchased.Get(); }
    static void SetIsAnyConsumbalePurchased(bool value) { consumablePurchased.Set(value); }
    // Date-time texts; the present moment until one is stored.
    static std::string GetVipCycle();
    static void SetVipCycle(const std::string& value);
    static std::string GetLastVipDate();
    static void SetLastVipDate(const std::string& value);

    /// The offline mode: while it is set, nothing is sent to the backend.
    static bool IsOverrideDatas() { return overrideDatas.Get(); }
    static void SetIsOverrideDatas(bool value) { overrideDatas.Set(value); }
    static bool IsNameSuccesfullChangedOnPlayfab() { return nameOnBackend.Get(); }
    static void SetIsNameSuccesfullChangedOnPlayfab(bool value) { nameOnBackend.Set(value); }
    static bool IsDenyGoogleId() { return denyGoogleId.Get(); }
    static void DenyGoogleId(bool deny) { denyGoogleId.Set(deny); }
    static bool IsDenyAppleId() { return denyAppleId.Get(); }
    static void DenyAppleId(const std::string& /*key*/, bool deny) { denyAppleId.Set(deny); }

    static std::string GetLastRespondedNotificationId();
    static void SetLastRespondedNotificationId(const std::string& value);
    static int AppOpenedWithPushNotificationCount();
    static void SetAppOpenedWithPushNotificationCount(int value);

    /// Empties the local store, settings included. The backend keeps its records.
    static void ResetPlayerProfile();

private:
    using enum StoredFlag::Form;
    using enum Storage;

    /// The key, whatever the language is.
    static constexpr char language[] = "English";
    static constexpr char firstCar[] = "SelectedFirstCarId";
    static constexpr StoredFlag noAds{C::NoAdsConstant, NotZero, Mirrored};
    static constexpr StoredFlag consumablePurchased{C::AnyConsumablePurchased, IsOne, Mirrored};
    static constexpr StoredFlag overrideDatas{C::IsOverrideDatas, IsOne};
    static constexpr StoredFlag nameOnBackend{"IsNameSuccesfullyChangedAtPlayfab", IsOne};
    static constexpr StoredFlag denyGoogleId{C::DenyGoogleIdEnter, IsOne, Local, true};
    static constexpr StoredFlag denyAppleId{C::DenyAppleIdEnter, IsOne, Local, true};

    inline static std::string _cencoredRealName;
};
