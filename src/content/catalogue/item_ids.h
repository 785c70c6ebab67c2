#pragma once

// Types, groups and ids are written into players' saves, so they never change.
namespace bv::items {

/// A run of items with consecutive ids, in the order of their models.
struct Range {
    const char* type;
    const char* group;
    int firstId;
};

inline constexpr Range kHats{"hat", "store-hat", 100};               // to 108
inline constexpr Range kHeads{"head", "store-head", 200};            // to 208
inline constexpr Range kBodies{"body", "store-body", 300};           // to 308
inline constexpr Range kSkins{"skin", "store-exclusive-skin", 410};  // to 424

inline constexpr const char* kBladeType = "blade-default";
// One group for each offer of the blade store. Blade 1 is the one that the player starts with.
inline constexpr Range kCommonBlades{kBladeType, "blade-common", 1};  // to 5
inline constexpr Range kRareBlades{kBladeType, "blade-rare", 6};      // to 9
inline constexpr Range kEpicBlades{kBladeType, "blade-epic", 10};     // to 13
inline constexpr Range kVipBlades{kBladeType, "blade-vip", 500};      // to 514

/// What a mission pays in place of an item: -301 is the grand prize, -300 the small one.
inline constexpr Range kCrystalPrizes{"crystals", "prize-crystals", -301};

}  // namespace bv::items
