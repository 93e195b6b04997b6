// Registration of the layout element's size overrides.
#include "platform/ui/LayoutElement.h"

namespace Engine {

// Registers the ignore switch and six sizes under their member names; sizes default to -1, and
// since LayoutSizesOf applies only values of zero or more, an untouched one overrides nothing.
void LayoutElement::Register(ComponentRegistry& registry) {
    registry.Register<LayoutElement>([](auto& t) {
        t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
            .Field("minWidth", &LayoutElement::minWidth)
            .Field("minHeight", &LayoutElement::minHeight)
            .Field("preferredWidth", &LayoutElement::preferredWidth)
            .Field("preferredHeight", &LayoutElement::preferredHeight)
            .Field("flexibleWidth", &LayoutElement::flexibleWidth)
            .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    });
}

}  // namespace Engine
