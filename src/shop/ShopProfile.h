#pragma once

#include "engine/base/Event.h"
#include "menu/notifications/MessageEvent.h"
#include "shop/AppPurchaseController.h"

/// Offers the starter pack.
struct ShopCheapoppoutinityMessage : MessageEvent {
    explicit ShopCheapoppoutinityMessage(Pack offered) : pack(std::move(offered)) {}

    Pack pack;

    MESSAGE_KIND
};

struct AppRateMessageEvent : MessageEvent {
    MESSAGE_KIND
};

/// Decides when the shop speaks up in the menu. Each call ends in one of its two callbacks, which may be empty.
class ShopProfile {
public:
    /// The local key of the flag that the starter pack was bought.
    static constexpr char IsStarterPackGive[] = "starter_pack_given";

    /// The starter pack has been offered in this run.
    inline static bool messageGived = false;

    /// Stores 0 first when it has never been set.
    static bool StartPackGive();
    static void SetStartPackGive(bool value);
    /// After a race not won: offers the starter pack unless it is waiting already or its car has cards.
    static void ShowStartPack();

    /// A card of the starter pack's car is taken to mean that the pack was bought.
    static bool OwnsStarterCar();
    static void SendStartPackNotify(const Action& succes = {}, const Action& failed = {});
    static void SendRateUsPopup(const Action& successfull = {}, const Action& failed = {});
};
