// What a script file may be before it is read: no map script is larger than this.
#pragma once

namespace gsc {

// Larger files are refused unread.
inline constexpr unsigned long long kMaxScriptFileSize = 16ull << 20;

} // namespace gsc
