// Where a script keeps nodes of one kind: in large blocks, so that making one is cheap and none moves.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace gsc {

template <typename Node> class NodeStore {
public:
    Node& make()
    {
        if (used_ == blockSize_) {
            // Small at first, so that a short script costs little; larger as the script goes on.
            blockSize_ = blocks_.empty() ? kFirstBlockSize : std::min(blockSize_ * 2, kLargestBlockSize);
            blocks_.push_back(std::make_unique<Node[]>(blockSize_));
            used_ = 0;
        }
        return blocks_.back()[used_++];
    }

private:
    static constexpr std::size_t kFirstBlockSize = 32;
    static constexpr std::size_t kLargestBlockSize = 4096;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    std::size_t blockSize_ = 0;
    std::size_t used_ = 0;
};

} // namespace gsc
