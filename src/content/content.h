#pragma once

namespace bv {

/// Gives the engine every scene and named resource, and asks for the first scene.
void InstallContent();

}  // namespace bv
