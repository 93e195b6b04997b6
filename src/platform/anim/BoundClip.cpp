/*
 * Resolves a clip's curves to property setters once, in the constructor, so that Sample only
 * evaluates and sets. The clip's version is taken at binding time, and after an edit the stored
 * curve indices may no longer fit. Callers therefore check IsCurrent and build a new BoundClip
 * when it is false. The clip is held shared and outlives its bindings.
 */
#include "platform/anim/BoundClip.h"

#include "platform/anim/ObjectPath.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

#include <cassert>

namespace Engine {

BoundClip::BoundClip(std::shared_ptr<const AnimationClip> clip, GameObject& root)
    : _clip(std::move(clip)), _version(_clip->Version()) {
    const std::vector<CurveBinding>& curves = _clip->Curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const CurveBinding& curve = curves[i];
        GameObject* target = curve.path.empty() ? &root : root.FindChild(curve.path);
        if (!target) {
            Log::Write(_clip->name + ": no object \"" + curve.path + "\" below " + ObjectPath(root) + " for " +
                       curve.type + " \"" + curve.property + "\"");
            continue;
        }
        std::string whyNot;
        std::optional<PropertyBinding> binding =
            AnimatableProperties::Instance().Bind(*target, curve.type, curve.property, whyNot);
        if (!binding) {
            Log::Write(_clip->name + ": " + whyNot + " (object " + ObjectPath(*target) + ")");
            continue;
        }
        // The curve's index is kept because skipped curves leave gaps: if curve 1 of 3 fails, the
        // targets refer to curves 0 and 2.
        _targets.push_back({i, std::move(*binding)});
    }
}

void BoundClip::Sample(float time) const {
    assert(IsCurrent() && "sample a clip bound after its last edit");
    const std::vector<CurveBinding>& curves = _clip->Curves();
    for (const Target& target : _targets) target.binding.set(curves[target.curve].curve.Evaluate(time));
}

}  // namespace Engine
