// Where a script keeps nodes of one kind: in large blocks, so that making one is cheap and none moves.
// A node is made by its fields' own initializers, and made again the same way: no field can keep what
// it held before.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace gsc {

template <typename Node> class NodeStore {
public:
    // How far the store was filled at one moment; giving it back to release() frees every node made since.
    struct Mark {
        std::size_t block = 0;
        // The next node to make then; null before the first block.
        Node* next = nullptr;
    };

    NodeStore() = default;
    NodeStore(const NodeStore&) = delete;
    NodeStore& operator=(const NodeStore&) = delete;
    // Moved, the blocks stay where they are, so the nodes that point at one another stay valid.
    NodeStore(NodeStore&& other) noexcept { *this = std::move(other); }
    NodeStore& operator=(NodeStore&& other) noexcept
    {
        std::swap(blocks_, other.blocks_);
        std::swap(block_, other.block_);
        std::swap(next_, other.next_);
        std::swap(end_, other.end_);
        std::swap(made_, other.made_);
        return *this;
    }
    ~NodeStore()
    {
        for (Block& b : blocks_)
            std::destroy_n(b.nodes, b.made);
        for (Block& b : blocks_)
            std::allocator<Node>().deallocate(b.nodes, b.size);
    }

    Node& make()
    {
        if (next_ == end_) [[unlikely]]
            nextBlock();
        Node* node = next_++;
        // Default-made, not value-made: value-making zeroes the whole node first, by a string instruction
        // whose start-up costs more than the rest, for every node of a tree; made whole from a blank one,
        // its fields are written twice. A node never made is made in place: its block's memory is
        // touched first here, not when the block is taken.
        if (node < made_) {
            std::destroy_at(node);
            ::new (static_cast<void*>(node)) Node;
        } else {
            ::new (static_cast<void*>(node)) Node;
            made_ = next_;
            ++blocks_[block_].made;
        }
        return *node;
    }

    // Both taken for every statement of a file read without its tree: the block is entered again only
    // when the statement's nodes went past the block it began in.
    Mark mark() const { return {block_, next_}; }

    // The nodes made since `mark` are made again by the next calls: none of them may be used after this.
    void release(Mark mark)
    {
        if (mark.block == block_ && mark.next) {
            next_ = mark.next;
            return;
        }
        if (blocks_.empty())
            return;
        enter(mark.block);
        if (mark.next)
            next_ = mark.next;
    }

private:
    struct Block {
        Node* nodes = nullptr;
        std::size_t size = 0;
        // The nodes made in it so far, from its start.
        std::size_t made = 0;
    };

    void enter(std::size_t block)
    {
        block_ = block;
        const Block& b = blocks_[block_];
        next_ = b.nodes;
        end_ = b.nodes + b.size;
        made_ = b.nodes + b.made;
    }

    // On to the next block taken before, or a new one: small at first, so that a short script costs
    // little, larger as the script goes on. Out of line, so that make() saves no registers for it.
    [[gnu::noinline]] void nextBlock()
    {
        if (blocks_.empty() || block_ + 1 == blocks_.size()) {
            const std::size_t size = blocks_.empty() ? kFirstBlockSize
                                                     : std::min(blocks_.back().size * 2, kLargestBlockSize);
            blocks_.reserve(blocks_.size() + 1);
            blocks_.push_back({std::allocator<Node>().allocate(size), size, 0});
            enter(blocks_.size() - 1);
            return;
        }
        enter(block_ + 1);
    }

    static constexpr std::size_t kFirstBlockSize = 32;
    static constexpr std::size_t kLargestBlockSize = 4096;
    std::vector<Block> blocks_;
    std::size_t block_ = 0;
    // The next node to make, the end of its block, and the end of the nodes made in it: null before
    // the first block.
    Node* next_ = nullptr;
    Node* end_ = nullptr;
    Node* made_ = nullptr;
};

} // namespace gsc
