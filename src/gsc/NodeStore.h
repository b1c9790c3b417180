// Where a script keeps nodes of one kind: in large blocks, so that making one is cheap and none moves.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace gsc {

template <typename Node>
class NodeStore {
public:
    Node& make()
    {
        if (used_ == kBlockSize || blocks_.empty()) {
            blocks_.push_back(std::make_unique<Node[]>(kBlockSize));
            used_ = 0;
        }
        return blocks_.back()[used_++];
    }

private:
    static constexpr std::size_t kBlockSize = 1024;
    std::vector<std::unique_ptr<Node[]>> blocks_;
    std::size_t used_ = 0;
};

} // namespace gsc
