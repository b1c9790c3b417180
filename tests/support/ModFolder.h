// A small mod of the tests' own in a folder of its own: the map's _fx script, a helper in mixed letter
// case that an editor began with a byte-order mark, a script that does not read and the mod's own
// _utility in place of the stock one.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace examples {

class ModFolder {
public:
    explicit ModFolder(const std::string& name)
        : root_(
            std::filesystem::absolute(std::filesystem::temp_directory_path()
                                      / ("tavrik-mod-" + name + "-"
                                         + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
                .lexically_normal())
    {
        std::filesystem::remove_all(root_);
        write("maps/mp/mp_test_fx.gsc", "main()\n{\n\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/tinybon.efx\");\n}\n");
        write("maps/mp/_Helper.GSC", "\xEF\xBB\xBFhelper(a, b)\n{\n}\n\nsetup()\n{\n\tlevel._effect[\"dust\"] = "
                                     "loadfx(\"fx/dust/dust.efx\");\n}\n");
        write("maps/mp/_broken.gsc", "first()\n{\n}\n\nsecond(\n{\n");
        write("maps/mp/_utility.gsc", "ownhelper()\n{\n}\n");
    }
    ~ModFolder() { std::filesystem::remove_all(root_); }
    ModFolder(const ModFolder&) = delete;
    ModFolder& operator=(const ModFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // The root as messages name it.
    std::string rootText() const
    {
        const std::u8string text = root_.u8string();
        return std::string(text.begin(), text.end());
    }

    std::filesystem::path write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    std::filesystem::path root_;
};

} // namespace examples
