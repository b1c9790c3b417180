// The six windows of the application.
#pragma once

namespace shell {

enum class WindowId { Dialog, MapGsc, Arena, Cod2Efx, Tavrik, Options };

constexpr int kWindowCount = 6;

} // namespace shell
