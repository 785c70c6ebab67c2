/*
 * Derives the projection and screen positions from the camera's owner and the current screen size,
 * computed anew on each call, so that a resize or a move shows at once.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/locator.h"
#include "engine/render/screen.h"
#include "engine/scene/find.h"

namespace bv {

Ref<Camera> Camera::Main() {
    const Ref<Object> object = FindByTag("MainCamera");
    return object ? object->Get<Camera>() : nullptr;
}

float Camera::FieldOfView() const {
    // A screen narrower than 1:2 sees more above and below, rather than less to the sides.
    const Vec2 size = Use<Screen>().Size();
    // A focal length of 24 gives 2 * atan(0.5), about 53 degrees; at 400 by 1000 the factor 1.25
    // widens it to 64.
    return glm::degrees(2 * std::atan(12 / focalLength * std::max(size.y / size.x / 2, 1.f)));
}

Mat4 Camera::ViewProjection() const {
    const Vec2 size = Use<Screen>().Size();
    const Quat inverse = glm::conjugate(Owner().Rotation());
    return glm::perspectiveLH_NO(glm::radians(FieldOfView()), size.x / size.y, nearPlane, farPlane) *
           Compose(inverse * -Owner().Position(), inverse, Vec3(1));
}

Vec3 Camera::ToViewport(const Vec3& worldPoint) const {
    const Vec4 clip = ViewProjection() * Vec4(worldPoint, 1);
    // Behind the camera z is negative and x and y are mirrored, so check z first.
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, clip.w};
}

float Camera::HorizonHeight() const {
    const Vec3 forward = Owner().Forward();
    // A level camera gives 0.5; looking down raises the horizon.
    return 0.5f - forward.y / std::max(std::hypot(forward.x, forward.z), 0.01f) /
                      (2 * std::tan(glm::radians(FieldOfView() / 2)));
}

}  // namespace bv
