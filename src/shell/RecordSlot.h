// A window's record: made with empty fields the first time it is needed, then kept until the application ends.
#pragma once

#include <optional>

namespace shell {

template <class Record> class RecordSlot {
public:
    // The record, created empty if there is none yet.
    Record& take()
    {
        if (!record_)
            record_.emplace();
        return *record_;
    }

    // The record, or nullptr while nothing has needed it.
    const Record* find() const { return record_ ? &*record_ : nullptr; }

private:
    std::optional<Record> record_;
};

} // namespace shell
