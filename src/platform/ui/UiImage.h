// A picture in a UI rectangle: stretched over it (Simple), nine-sliced so corners keep their
// natural size (Sliced), or partly shown by a fill (Filled: horizontal, vertical or radial,
// from `fillOrigin`, `fillAmount` 0..1). Without a sprite it draws a solid rectangle in its
// colour. preserveAspect shrinks Simple and Filled pictures to their natural proportions.
#pragma once

#include "platform/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class ImageFillMethod { Horizontal, Vertical, Radial360 };

template <>
struct EnumNames<ImageType> {
    static const std::vector<std::pair<ImageType, const char*>>& Get();
};
template <>
struct EnumNames<ImageFillMethod> {
    static const std::vector<std::pair<ImageFillMethod, const char*>>& Get();
};

// The class is UiImage because Engine::Image is the render module's in-memory picture; scene
// files and the registry call it "Image".
class UiImage : public Graphic {
public:
    static constexpr std::string_view TYPE_NAME = "Image";
    std::string_view TypeName() const override { return TYPE_NAME; }

    SpriteRef sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    ImageFillMethod fillMethod = ImageFillMethod::Radial360;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    // Canvas units per natural picture unit are 1 / this: 2 halves the size of sliced borders.
    float pixelsPerUnitMultiplier = 1.0f;

    void Draw(UiDrawContext& context) override;

    static void Register(ComponentRegistry& registry);

private:
    Rect AspectFitted(Rect rect) const;
    void DrawSliced(UiDrawContext& context, Rect rect);
    void DrawWhole(UiDrawContext& context, Rect rect);
};

}  // namespace Engine
