// A composing window's draft: its fields as edited, as last composed and as last saved, and the file open.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace files {

// `Texts` is the window's list of field texts, compared whole.
template <class Texts> class Draft {
public:
    // The fields as the window starts: they hold nothing a mapper would lose.
    void started(Texts fields)
    {
        fields_ = fields;
        saved_ = std::move(fields);
    }

    // The fields as they stand after an edit.
    void edited(Texts fields) { fields_ = std::move(fields); }

    // Check Work or Show Arena took the fields as they stand.
    void composed() { composed_ = fields_; }

    // A file filled the fields and they were composed: the file holds them.
    void opened(std::string fileName)
    {
        composed();
        saved_ = fields_;
        fileName_ = std::move(fileName);
    }

    // A save wrote `written` to the file named, which is the file open from then on.
    void saved(Texts written, std::string fileName)
    {
        saved_ = std::move(written);
        fileName_ = std::move(fileName);
    }

    // Anything composed yet, in this window's life.
    bool anyComposed() const { return composed_.has_value(); }
    const std::optional<Texts>& lastComposed() const { return composed_; }
    // The fields differ from those last composed, so the text shown is not theirs.
    bool stale() const { return composed_ && fields_ != *composed_; }
    // The fields hold changes that no save or open put in a file.
    bool unsaved() const { return fields_ != saved_; }

    // The line that tells which file is open and whether the fields hold unsaved changes.
    std::string fileLine() const
    {
        const std::string name = fileName_.empty() ? std::string("No file open") : fileName_;
        if (unsaved())
            return name + " \u2014 unsaved changes";
        return fileName_.empty() ? name : name + " \u2014 saved";
    }

private:
    Texts fields_{};
    std::optional<Texts> composed_;
    Texts saved_{};
    std::string fileName_;
};

} // namespace files
