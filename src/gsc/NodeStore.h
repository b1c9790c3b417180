// Where a script keeps nodes of one kind: in large blocks, so that making one is cheap and none moves.
// A node has clear(), which makes it as new.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace gsc {

template <typename Node> class NodeStore {
public:
    // How far the store was filled at one moment; giving it back to release() frees every node made since.
    struct Mark {
        std::size_t block = 0;
        std::size_t used = 0;
        std::size_t made = 0;
    };

    Node& make()
    {
        if (blocks_.empty() || used_ == blocks_[block_].size) {
            if (!blocks_.empty() && block_ + 1 < blocks_.size()) {
                ++block_;
            } else {
                // Small at first, so that a short script costs little; larger as the script goes on.
                const std::size_t size = blocks_.empty() ? kFirstBlockSize
                                                         : std::min(blocks_.back().size * 2, kLargestBlockSize);
                blocks_.push_back({std::make_unique<Node[]>(size), size});
                block_ = blocks_.size() - 1;
            }
            used_ = 0;
        }
        Node& node = blocks_[block_].nodes[used_++];
        // A node made before and released holds what it held then; clearing it keeps its list's room.
        if (made_++ < highest_)
            node.clear();
        highest_ = std::max(highest_, made_);
        return node;
    }

    Mark mark() const { return {block_, used_, made_}; }

    // The nodes made since `mark` are made again by the next calls: none of them may be used after this.
    void release(Mark mark)
    {
        block_ = mark.block;
        used_ = mark.used;
        made_ = mark.made;
    }

private:
    struct Block {
        std::unique_ptr<Node[]> nodes;
        std::size_t size = 0;
    };

    static constexpr std::size_t kFirstBlockSize = 32;
    static constexpr std::size_t kLargestBlockSize = 4096;
    std::vector<Block> blocks_;
    std::size_t block_ = 0;
    std::size_t used_ = 0;
    std::size_t made_ = 0;
    std::size_t highest_ = 0;
};

} // namespace gsc
