#pragma once
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/ScriptDriver.h"

// A script played by the driver on a fresh game: its exit code, printed lines and error text.
struct ScriptRun {
    int code;
    std::vector<nlohmann::json> lines;
    std::string errors;
};

inline ScriptRun runScript(const std::string& script, runtime::HeadlessGame::Options options = {}) {
    runtime::ScriptDriver driver(std::move(options));
    std::istringstream in(script);
    std::ostringstream out, err;
    ScriptRun r{driver.run(in, out, err), {}, err.str()};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) r.lines.push_back(nlohmann::json::parse(line));
    return r;
}
