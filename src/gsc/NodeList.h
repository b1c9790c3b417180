// The nodes one node holds in order (a call's arguments, a block's statements): a view into the script's store.
#pragma once

#include <cstddef>
#include <iterator>

namespace gsc {

template <typename Node> class NodeList {
public:
    using const_iterator = const Node* const*;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    NodeList() = default;
    NodeList(const Node* const* nodes, std::size_t size) : nodes_(nodes), size_(size) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Node* operator[](std::size_t i) const { return nodes_[i]; }
    const Node* front() const { return nodes_[0]; }
    const Node* back() const { return nodes_[size_ - 1]; }
    const_iterator begin() const { return nodes_; }
    const_iterator end() const { return nodes_ + size_; }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

private:
    const Node* const* nodes_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace gsc
