// A locale named by the environment, as a mapper's session names it, for the life of one scope.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedLocale {
public:
    // The name is one of the locales the build makes for the tests, or one every system has ("C", "C.UTF-8").
    explicit ScopedLocale(const char* name) : oldAll(get("LC_ALL")), oldPath(get("LOCPATH"))
    {
        ::setenv("LOCPATH", TAVRIK_TEST_LOCALES, 1);
        ::setenv("LC_ALL", name, 1);
    }
    ~ScopedLocale()
    {
        put("LC_ALL", oldAll);
        put("LOCPATH", oldPath);
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    static std::optional<std::string> get(const char* name)
    {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void put(const char* name, const std::optional<std::string>& value)
    {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }

    const std::optional<std::string> oldAll;
    const std::optional<std::string> oldPath;
};
