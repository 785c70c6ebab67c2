/*
 * Turns a level's tab-separated string into parallel lists of ids, block prefabs and key marks.
 * Both block searches start from empty lists, fill in the ids and then look up a prefab by the
 * parts of its name. ToLevelComposition fetches the finished composition from a level's object.
 */
#include "gameplay/level/level_composition.h"

#include "engine/core/locator.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/resources.h"

namespace bv {
namespace {

std::string Upper(std::string text) {
    for (char& letter : text)
        letter = letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    return text;
}

/// The last in the folder whose name's parts match.
template <class Matches>
Prefab LastMatch(const std::vector<Prefab>& blocks, Matches matches) {
    const auto found = std::find_if(blocks.rbegin(), blocks.rend(),
                                    [&](const Prefab& block) { return matches(Split(block.name, '-')); });
    // An empty prefab still takes its place in the list, so that blocks and ids keep the same
    // indexes.
    return found == blocks.rend() ? Prefab() : *found;
}

}  // namespace

void LevelComposition::Clear() {
    _blocksId.clear();
    _blocks.clear();
    _existKey.clear();
}

void LevelComposition::FindBlocksId() {
    for (std::string id : Split(_blocksSt, '\t')) {
        // The listed id keeps a space where the mark was: "12*" becomes "12 ".
        std::ranges::replace(id, '*', ' ');
        _blocksId.push_back(std::move(id));
    }
}

void LevelComposition::FindBlocks() {
    Clear();
    FindBlocksId();
    const std::vector<Prefab> all = Use<Resources>().All<Prefab>(kBlockFolder);
    for (std::string id : Split(_blocksSt, '\t')) {
        // Strips the mark and records it in one go: "12*" leaves the id "12" and true.
        _existKey.push_back(std::erase(id, '*') > 0);
        // Picks part 2 of "x-y-id" and part 1 of "x-id". A name without a dash matches nothing.
        _blocks.push_back(LastMatch(all, [&](const std::vector<std::string>& parts) {
            return parts.size() >= 2 && Upper(parts[std::min<std::size_t>(parts.size() - 1, 2)]) == Upper(id);
        }));
    }
}

// Leaves _existKey empty, which MapBuilder reads as no block being marked.
void LevelComposition::FindBlocksForRivavevEdav() {
    Clear();
    FindBlocksId();
    const std::vector<Prefab> all = Use<Resources>().All<Prefab>(kBlockFolder);
    for (const std::string& id : Split(_blocksSt, '\t')) {
        _blocks.push_back(LastMatch(
            all, [&](const std::vector<std::string>& parts) { return parts.size() == 3 && parts[2] == id; }));
    }
}

CompositionRef ToLevelComposition(const Object& asset) {
    const Ref<LevelCompositionHolder> holder = asset.Get<LevelCompositionHolder>();
    if (!holder) Throw<std::logic_error>("GameObject does not have the LevelCompositionHolder attached.");
    return holder->levelComposition;
}

}  // namespace bv
