#pragma once

namespace bv {

class Object;

/// Fills the object "VipLevelScreen" with its four variants. Each has five plain labels: the title, the prize, the
/// promise, "claim" and "no thanks".
void BuildVipLevelScreen(Object& screen);

}  // namespace bv
