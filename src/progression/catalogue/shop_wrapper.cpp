/*
 * Builds preference keys from a group, slot or shelf and reads or writes one number under each. It
 * keeps no state of its own, so callers see the latest stored value. Changing the text of a key
 * would cut players off from what they have saved.
 */
#include "progression/catalogue/shop_wrapper.h"

#include "platform/storage/preferences.h"

namespace bv {
namespace {

constexpr std::string_view kFirstTime = "FirstTimeShopOpened";
constexpr std::string_view kDiamondsButton = "GetDiamondsButton";

// Group "hats" with id 12 gives "hats12Bought". Nothing separates name and number, so a name
// should not end in a digit: "hats1" with id 2 gives the same key.
std::string BoughtKey(const std::string& groupId, int id) {
    return groupId + std::to_string(id) + "Bought";
}

std::string ActiveKey(const std::string& typeId, int id) {
    return typeId + std::to_string(id) + "Active";
}

}  // namespace

void ShopWrapper::SetPurchaseStatus(const std::string& groupId, int id, int value) {
    Prefs().SetInt(BoughtKey(groupId, id), value);
}

bool ShopWrapper::GetPurchaseStatus(const std::string& groupId, int id) {
    // Just 1 counts as owned; other numbers do not.
    return Prefs().GetInt(BoughtKey(groupId, id)) == 1;
}

void ShopWrapper::SetActiveStatus(const std::string& typeId, int id, int value) {
    Prefs().SetInt(ActiveKey(typeId, id), value);
}

bool ShopWrapper::GetActiveStatus(const std::string& typeId, int id) {
    return Prefs().GetInt(ActiveKey(typeId, id)) == 1;
}

void ShopWrapper::SetGroupStartCost(const std::string& groupId, int value) {
    Prefs().SetInt(groupId + "StartCost", value);
}

void ShopWrapper::SetGroupMaxCost(const std::string& groupId, int value) {
    Prefs().SetInt(groupId + "MaxCost", value);
}

int ShopWrapper::GetCostMax(const std::string& groupId) {
    return Prefs().GetInt(groupId + "MaxCost");
}

void ShopWrapper::SetGroupCostStep(const std::string& groupId, int value) {
    Prefs().SetInt(groupId + "CostStep", value);
}

// Shares its key with `GetCostStep`, so the two differ only until a count is stored.
int ShopWrapper::GetGroupCostCurrentStep(const std::string& groupId) {
    return Prefs().GetInt(groupId + "CostStep", 1);
}

int ShopWrapper::GetCostStep(const std::string& groupId) {
    return Prefs().GetInt(groupId + "CostStep");
}

void ShopWrapper::SetShelfPosition(const Vec2& pos, int shelfId) {
    Prefs().SetFloat(std::to_string(shelfId) + "x", pos.x);
    Prefs().SetFloat(std::to_string(shelfId) + "y", pos.y);
}

Vec2 ShopWrapper::GetShelfPosition(int shelfId) {
    return {Prefs().GetFloat(std::to_string(shelfId) + "x"), Prefs().GetFloat(std::to_string(shelfId) + "y")};
}

bool ShopWrapper::FirstTimeShopOpened() {
    // A missing entry reads as 1, so a new player counts as a first visit until 0 is stored.
    return Prefs().GetInt(kFirstTime, 1) == 1;
}

void ShopWrapper::SetFirstTimeShopOpened() {
    Prefs().SetInt(kFirstTime, 0);
}

// Adds one to the stored count, which stops at the largest int and does not wrap.
void ShopWrapper::SetGetDiamondsButtonClicksNumber() {
    Prefs().SetInt(kDiamondsButton, SaturatingAdd(GetGetDiamondsButtonClicksNumber(), 1));
}

int ShopWrapper::GetGetDiamondsButtonClicksNumber() {
    return Prefs().GetInt(kDiamondsButton);
}

}  // namespace bv
