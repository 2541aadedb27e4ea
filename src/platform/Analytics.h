#pragma once
#include <string>

namespace platform {

enum class ProgressionStatus { Start, Complete, Fail };
enum class ResourceFlow { Source, Sink };

// The analytics SDK: progression, design and resource events and custom dimension 01. Events
// handed to a service that was not started go nowhere.
class Analytics {
public:
    struct Keys {
        std::string gameKey;
        std::string secretKey;
    };

    virtual ~Analytics() = default;
    virtual void initialize(const Keys& keys) = 0;
    virtual bool started() const = 0;
    virtual void progression(ProgressionStatus status, const std::string& name, int score) = 0;
    virtual void design(const std::string& name) = 0;
    virtual void design(const std::string& name, float value) = 0;
    virtual void resource(ResourceFlow flow, const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId) = 0;
    virtual void customDimension01(const std::string& value) = 0;
};

}  // namespace platform
