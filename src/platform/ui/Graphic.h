// Base of every UI element that draws: a colour, whether it is a target of pointer hit tests,
// and a transition tint that selectables and toggles fade (it multiplies the colour without
// changing it, so game code and transitions never fight over `color`). A subclass either
// overrides Draw or fills quads in PopulateMesh, shown with MainSprite's picture.
#pragma once

#include "platform/core/Asset.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/render/Vertex.h"
#include "platform/ui/UiDrawContext.h"

#include <vector>

namespace Engine {

class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    // The graphic's rectangle from the last layout pass, own space (origin at the pivot).
    Rect LaidOutRect() const;

    // Appends this frame's triangles through `context`. The default shows PopulateMesh's quads.
    virtual void Draw(UiDrawContext& context);
    // Writes the quads to draw into `quads`: four vertices each (top-left, top-right,
    // bottom-right, bottom-left), positions in own space, UVs on MainSprite's picture.
    virtual void PopulateMesh(std::vector<Vertex>& /*quads*/) {}
    // The picture PopulateMesh's quads are textured with; empty draws them in colour only.
    virtual SpriteRef MainSprite() const { return {}; }
    // True when `localPoint` (own space) hits the graphic; the default tests the rectangle.
    virtual bool Raycast(Vec2 localPoint) const;

    // Fades the tint's colour (and alpha when `useAlpha`) to `target` over `duration` seconds,
    // of real time when `ignoreTimeScale`; 0 changes it now. A new fade replaces a running one.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    // Fades only the tint's alpha to `alpha` the same way.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // The transition tint as it stands this frame (white when no transition touched it).
    Color Tint() const { return _tint; }
    // Moves a running fade on by one frame (the UI system calls it every frame, in seconds).
    void AdvanceFade(float scaledSeconds, float unscaledSeconds);

    // `base` multiplied by the tint and the canvas-group alpha: the colour a vertex is drawn in.
    Color DrawColor(Color base, const UiDrawContext& context) const;

protected:
    // Registers the fields every graphic has; subclasses call it from their Register.
    template <typename T>
    static void DescribeGraphic(ComponentTypeBuilder<T>& t) {
        t.Field("color", static_cast<Color T::*>(&T::color))
            .Field("raycastTarget", static_cast<bool T::*>(&T::raycastTarget));
    }

private:
    struct Fade {
        Color from;
        Color to;
        float duration = 0.0f;
        float elapsed = 0.0f;
        bool ignoreTimeScale = true;
        bool rgb = true;
        bool alpha = true;
        bool running = false;
    };
    void StartFade(Color target, float duration, bool ignoreTimeScale, bool rgb, bool alpha);
    void ApplyFade(float t);

    Color _tint;
    Fade _fade;
    std::vector<Vertex> _quads;  // PopulateMesh output, reused every frame
};

}  // namespace Engine
