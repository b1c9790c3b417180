#include "app/MemoryReuse.h"

// Any C library header tells whether the library is glibc.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace app {

void MemoryReuse::keepFreedBuffers()
{
#if defined(__GLIBC__)
    // Buffers up to 32 MiB, the most the allocator allows, come from its heap; up to 256 MiB freed
    // there stays for reuse. Left as they were, a freed 16 MiB buffer would go back to the system.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
}

} // namespace app
