// The screenshot event's reset with the rest of the class-wide state.
#include "services/ScreenshotMaker.h"

#include "platform/base/ResetHooks.h"

namespace UITemplate {
namespace {
const bool registered = Engine::ResetHooks::Add("screenshot maker", ScreenshotMaker::Reset);
}  // namespace
}  // namespace UITemplate
