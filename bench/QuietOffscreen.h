// Keeps the offscreen platform's notices out of a bench's table.
#pragma once

namespace bench {

// The offscreen platform cannot raise a window and says so each time one is shown again: hundreds of
// lines between a bench's rows. Those notices are dropped; every other message is printed as before.
void quietOffscreenNotices();

} // namespace bench
