// Where a script keeps the lists of its nodes (each call's arguments, each block's statements): in large
// blocks of pointers, each list contiguous, so that a list costs no allocation of its own.
#pragma once

#include "gsc/NodeList.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace gsc {

template <typename Node> class ListStore {
public:
    // How far the store was filled at one moment; giving it back to release() frees every list kept since.
    struct Mark {
        std::size_t block = 0;
        std::size_t used = 0;
    };

    // A copy of `pending` from `from` on, which then ends at `from`: the lists being read nest, each
    // one's nodes above those of the lists around it.
    NodeList<Node> keep(std::vector<const Node*>& pending, std::size_t from)
    {
        const std::size_t size = pending.size() - from;
        if (size == 0)
            return {};
        if (blocks_.empty() || used_ + size > blocks_[block_].size) [[unlikely]]
            makeRoom(size);
        const Node** list = blocks_[block_].nodes.get() + used_;
        std::copy_n(pending.data() + from, size, list);
        used_ += size;
        pending.resize(from);
        return {list, size};
    }

    Mark mark() const { return {block_, used_}; }

    // The lists kept since `mark` are kept again by the next calls: none of them may be used after this.
    void release(Mark mark)
    {
        block_ = mark.block;
        used_ = mark.used;
    }

private:
    struct Block {
        std::unique_ptr<const Node*[]> nodes;
        std::size_t size = 0;
    };

    // On to a block with room for `size` more pointers: the next one taken before, or a new one.
    [[gnu::noinline]] void makeRoom(std::size_t size)
    {
        while (blocks_.empty() || used_ + size > blocks_[block_].size) {
            if (!blocks_.empty() && block_ + 1 < blocks_.size() && size <= blocks_[block_ + 1].size) {
                ++block_;
            } else {
                // A list longer than a block gets one of its own; later lists go on past it.
                const std::size_t largest = blocks_.empty() ? kFirstBlockSize : blocks_.back().size * 2;
                const std::size_t blockSize = std::max(size, std::min(largest, kLargestBlockSize));
                blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(blocks_.empty() ? 0 : block_ + 1),
                               {std::make_unique<const Node*[]>(blockSize), blockSize});
                block_ = blocks_.size() == 1 ? 0 : block_ + 1;
            }
            used_ = 0;
        }
    }

    static constexpr std::size_t kFirstBlockSize = 64;
    static constexpr std::size_t kLargestBlockSize = 1 << 16;
    std::vector<Block> blocks_;
    std::size_t block_ = 0;
    std::size_t used_ = 0;
};

} // namespace gsc
