/*
 * Answers two questions for loaders: which object a reference path names among the roots, and
 * whether an asset file exists.
 */
#include "platform/core/LoadContext.h"

#include "platform/base/ResourcePath.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"

namespace Engine {

GameObject* LoadContext::ResolvePath(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (GameObject* root : roots) {
        if (root->Name() != first) continue;
        if (slash == std::string::npos) return root;
        // Roots may share a name: when the rest of the path is not below this one, the search goes
        // on to the next.
        if (GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool LoadContext::AssetExists(const std::string& assetPath) {
    if (!IsSafeResourcePath(assetPath)) return false;
    // With an error code, a file system failure gives false instead of throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(Resources::ContentRoot() / assetPath, ignored);
}

}  // namespace Engine
