// The windows of the application: the design's six and the level's effects.
#pragma once

namespace shell {

enum class WindowId { Dialog, MapGsc, Arena, Cod2Efx, Tavrik, Options, Fx };

constexpr int kWindowCount = 7;

} // namespace shell
