// A process locale that writes a decimal comma, for the tests that show
// that no number text and no reading of a number depends on the locale.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace orrivane {

// German writes one and a half as "1,5".
constexpr const char* kDecimalCommaLocale = "de_DE.UTF-8";

// A folder of this process's own for a built locale.
inline std::filesystem::path BuiltLocaleFolder() {
    return std::filesystem::temp_directory_path() / ("orrivane-locale-" + std::to_string(getpid()));
}

// Compiles the decimal-comma locale with localedef into folder, for systems
// that lack it (the locale sources of the Debian package "locales" are
// enough; no root rights are needed).  True when it was built; with LOCPATH
// set to folder, it can then be set.
inline bool BuildDecimalCommaLocale(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / kDecimalCommaLocale).string() + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Builds the decimal-comma locale and makes it the process's locale.  The
// folder is removed again: the locale stays loaded.
inline bool SetBuiltDecimalCommaLocale() {
    const std::filesystem::path folder = BuiltLocaleFolder();
    const bool built = BuildDecimalCommaLocale(folder);
    setenv("LOCPATH", folder.c_str(), 1);
    const bool set = built && std::setlocale(LC_ALL, kDecimalCommaLocale) != nullptr;
    unsetenv("LOCPATH");
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return set;
}

// Makes the decimal-comma locale the whole process's locale (LC_ALL), as
// the window toolkit does at start from a German environment.  True when
// the locale is in force and writes its decimal comma.
inline bool UseDecimalCommaLocale() {
    if (std::setlocale(LC_ALL, kDecimalCommaLocale) == nullptr && !SetBuiltDecimalCommaLocale()) return false;
    return std::localeconv()->decimal_point == std::string(",");
}

// Puts the process back to the "C" locale when it goes out of scope.
struct CLocaleAtEnd {
    CLocaleAtEnd() = default;
    CLocaleAtEnd(const CLocaleAtEnd&) = delete;
    CLocaleAtEnd& operator=(const CLocaleAtEnd&) = delete;
    ~CLocaleAtEnd() { std::setlocale(LC_ALL, "C"); }
};

}  // namespace orrivane
