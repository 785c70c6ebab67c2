/*
 * Hangs the hero's wardrobe under a model, with one child for each piece of clothing. An exclusive
 * skin replaces the whole outfit, so one of two parents starts active and the other inactive, and
 * CustomGameState is given both. Pieces are matched to catalogue items by position, so a list of
 * pieces must keep the order of its item ids.
 */
#include "content/models/hero.h"

#include "content/catalogue/item_ids.h"
#include "content/models/wardrobe/pieces.h"
#include "engine/render/renderer.h"
#include "progression/catalogue/shop_wrapper.h"
#include "progression/character_shop/hero_skin.h"

namespace bv {
namespace {

/// Gives its renderer a mesh only once the piece is worn: a level needs three of some forty.
class PieceLoader final : public Component {
public:
    // Keeps a pointer, so the piece must outlive the component; a temporary will not do.
    explicit PieceLoader(const Piece& piece) : _piece(&piece) {}

private:
    void OnWake() override { Owner().Get<MeshRenderer>()->mesh = _piece->Shape(); }

    const Piece* _piece;
};

/// -1 if none of them is worn.
int WornIndex(const items::Range& range, std::span<const Piece> pieces) {
    for (int i = 0; i < std::ssize(pieces); ++i) {
        if (ShopWrapper::GetActiveStatus(range.type, range.firstId + i)) return i;
    }
    return -1;
}

/// Only the one that is worn is active; failing that, the first.
PlayerSkinController::Pieces AddPieces(Object& skin, const items::Range& range, std::span<const Piece> pieces) {
    const int worn = std::max(WornIndex(range, pieces), 0);
    PlayerSkinController::Pieces objects;
    for (const Piece& piece : pieces) {
        // The count so far is this piece's index, so the comparison must come before the piece is
        // appended.
        Object& object = skin.AddChild(piece.name).SetActive(std::ssize(objects) == worn);
        object.Add<MeshRenderer>();
        object.Add<PieceLoader>(piece);
        objects.emplace_back(object);
    }
    return objects;
}

}  // namespace

void AddHeroLook(Object& model) {
    const char* name = ScriptableObjectReceiver::SkinControllerName;
    Object& look = model.AddChild(name).SetTag(name);
    const bool exclusive = WornIndex(items::kSkins, ExclusiveSkins()) >= 0;

    Object& dressed = look.AddChild("DefaultSkin").SetActive(!exclusive);
    auto& clothes = dressed.Add<PlayerSkinController>();
    clothes.hats = AddPieces(dressed, items::kHats, Hats());
    clothes.heads = AddPieces(dressed, items::kHeads, Heads());
    clothes.bodies = AddPieces(dressed, items::kBodies, Bodies());

    // With no exclusive skin worn, AddPieces still marks the first one active, but this inactive
    // parent keeps it out of sight.
    Object& character = look.AddChild("ExclusiveSkin").SetActive(exclusive);
    character.Add<PlayerSkinController>().exclusiveSkins = AddPieces(character, items::kSkins, ExclusiveSkins());

    auto& state = look.Add<CustomGameState>();
    state.defaultPlayerSkin = dressed;
    state.exclusivePlayerSkin = character;
}

}  // namespace bv
