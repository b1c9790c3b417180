// How the program's memory is kept between actions on megabyte texts.
#pragma once

namespace app {

class MemoryReuse {
public:
    // A huge field passes through several buffers of its size in one action. The allocator keeps the
    // memory they free for the next ones, rather than giving it back to the system, which would hand
    // it out again page by page: on a virtual machine that costs more than the work itself.
    static void keepFreedBuffers();
};

} // namespace app
