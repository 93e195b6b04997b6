// The few lines the running game writes when nothing is wrong, at moments no test chooses: the
// advertising facade reports each rewarded video that finished loading in the background. The
// log checks let them pass; a test that is about them reads them through a LogCapture.
#pragma once

#include <string_view>

namespace TestSupport {

// True when `line` is one of the routine lines.
inline bool IsRoutineLogLine(std::string_view line) { return line == "NonSkippable Video loaded"; }

}  // namespace TestSupport
