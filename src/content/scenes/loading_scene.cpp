#include "content/scenes/scenes.h"
#include "content/scenes/services.h"

namespace bv {

void BuildLoadingScene(Scene& scene) {
    AddServices(scene);
}

}  // namespace bv
