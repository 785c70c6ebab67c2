#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/prefab.h"

namespace bv {

/// One cosmetic item.
///
/// Every model of the catalogue is centred on its object, fits a ball of diameter 1, and is posed to be seen from
/// -z. So the offset and the rotation are zero and the scale is 1, and a screen sizes all items alike.
struct Product {
    int _id = 0;           // unique across the catalogue
    std::string _typeId;   // the slot it is worn in: "hat", "head", "body", "skin" or "blade-default"
    std::string _groupId;  // the shelf it is priced with
    Prefab _3dObject;
    Vec3 _3dObjectPosition, _3dObjectRotation, _3dObjectScale;
    /// Puts the item on the hero.
    Event<> SelectedEvent;

    int Id() const { return _id; }
    const std::string& TypeId() const { return _typeId; }
    const std::string& GroupId() const { return _groupId; }
    const Prefab& Object3D() const { return _3dObject; }
    const Vec3& Object3DPosition() const { return _3dObjectPosition; }
    const Vec3& Object3DRotation() const { return _3dObjectRotation; }
    const Vec3& Object3DScale() const { return _3dObjectScale; }
};

using ProductRef = std::shared_ptr<Product>;

}  // namespace bv
