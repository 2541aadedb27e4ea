#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Analytics.h"
#include "platform/RotatingFile.h"

namespace platform {

// Analytics for builds without an analytics SDK: once started, every event is appended as one JSON
// line to a file; events handed over before the start are dropped, never stored. The file keeps the
// newest events: past kLimitBytes it becomes `path`.1 (replacing the one before) and starts afresh.
class FileAnalytics : public Analytics {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr size_t kLimitBytes = 1 << 20;

    explicit FileAnalytics(std::string path, size_t limitBytes = kLimitBytes) : file_(std::move(path), limitBytes, 1) {}

    void initialize(const Keys& keys) override;
    bool started() const override { return started_; }
    void progression(ProgressionStatus status, const std::string& name, int score) override;
    void design(const std::string& name) override;
    void design(const std::string& name, float value) override;
    void resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                  const std::string& itemId) override;
    void customDimension01(const std::string& value) override;

protected:
    // Every event handed over, started or not.
    virtual void deliver(const nlohmann::json& event);

private:
    RotatingFile file_;
    bool started_ = false;
};

}  // namespace platform
