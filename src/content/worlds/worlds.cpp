#include "content/worlds/worlds.h"

#include "engine/core/locator.h"

namespace bv {
namespace {

LevelMaterials FreshLook() {
    return {MakeMaterial({.rim = kBlack, .gloss = 0, .receivesShadows = true}),
            MakeMaterial({.rim = kBlack, .gloss = 0}),
            MakeMaterial({.color = Rgb(0xe44cf7), .emission = Rgb(0x181018), .gloss = 0.9f})};
}

LevelMaterials& Look() {
    return TryUse<LevelMaterials>() ? Use<LevelMaterials>() : Provide<LevelMaterials>(FreshLook());
}

}  // namespace

const LevelMaterials& LevelLook() {
    return Look();
}

void AddWorlds(Scene& /*scene*/, Object& /*gameManager*/) {
    Look() = FreshLook();
}

}  // namespace bv
