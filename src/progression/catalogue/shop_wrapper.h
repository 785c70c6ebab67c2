#pragma once

#include <string>

#include "engine/core/math.h"

namespace bv {

/// The catalogue's keys in the preferences: what is owned, what is worn, and how far each group's price has risen.
class ShopWrapper {
public:
    static void SetPurchaseStatus(const std::string& groupId, int id, int value);
    static bool GetPurchaseStatus(const std::string& groupId, int id);
    static void SetActiveStatus(const std::string& typeId, int id, int value);
    static bool GetActiveStatus(const std::string& typeId, int id);

    static void SetGroupStartCost(const std::string& groupId, int value);
    static void SetGroupMaxCost(const std::string& groupId, int value);
    static int GetCostMax(const std::string& groupId);
    static void SetGroupCostStep(const std::string& groupId, int value);
    /// The number of unlocks made in the group; 1 if none is stored.
    static int GetGroupCostCurrentStep(const std::string& groupId);
    /// The same, but 0 if none is stored.
    static int GetCostStep(const std::string& groupId);

    static void SetShelfPosition(const Vec2& pos, int shelfId);
    static Vec2 GetShelfPosition(int shelfId);

    static bool FirstTimeShopOpened();
    static void SetFirstTimeShopOpened();

    /// Counts one more video watched for crystals.
    static void SetGetDiamondsButtonClicksNumber();
    static int GetGetDiamondsButtonClicksNumber();
};

}  // namespace bv
