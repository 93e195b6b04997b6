// The path of names from an object's root down to it ("Canvas/Panel/Title"), for log lines
// that must say which object a problem belongs to.
#pragma once

#include <string>

namespace Engine {

class GameObject;

std::string ObjectPath(const GameObject& object);

}  // namespace Engine
