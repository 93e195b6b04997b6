/*
 * Builds an object's path by walking up its parents and putting each name in front.
 */
#include "platform/anim/ObjectPath.h"

#include "platform/core/GameObject.h"

namespace Engine {

std::string ObjectPath(const GameObject& object) {
    std::string path = object.Name();
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

}  // namespace Engine
