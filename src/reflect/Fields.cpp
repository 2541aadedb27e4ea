/*
 * Supports the field tables with number formatting, object lookup for references and name
 * handling. Registration splits a written list through takeName, and find later searches the
 * registered fields in order, so the first of two equal names wins.
 */
#include "reflect/Fields.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <version>

namespace scene {

double readable(float value) {
    char buffer[32];
#if __cpp_lib_to_chars >= 201611L
    // One byte stays free for the terminator, which to_chars does not write and strtod needs.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer - 1, value);
    if (ec != std::errc()) return double(value);
    *end = 0;
#else
    // Without floating-point to_chars (the browser build): the fewest digits that read back the same.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
#endif
    return std::strtod(buffer, nullptr);
}

platform::GameObject* References::object(const std::string& name) const {
    if (name.rfind("./", 0) != 0) return scene_.find(name);
    platform::GameObject* at = &owner_;
    size_t start = 2;
    // "./a/b" asks the owner for child "a", then that object for child "b"; a missing child ends
    // the walk with null.
    while (at && start <= name.size()) {
        const size_t slash = name.find('/', start);
        const std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        at = at->child(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

std::string_view Fields::takeName(std::string_view& names) {
    const size_t comma = names.find(',');
    std::string_view name = names.substr(0, comma);
    // From "a, b" this leaves " b"; after the last name it leaves an empty view.
    names = comma == std::string_view::npos ? std::string_view() : names.substr(comma + 1);
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

const Fields::Field* Fields::find(const std::string& name) const {
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace scene
