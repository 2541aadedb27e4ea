#pragma once
#include <set>
#include <string>

namespace platform {

// Sprite resources loaded by name and released again. The game holds at most a few at a time.
class Resources {
public:
    virtual ~Resources() = default;
    // True when the resource exists and is now held.
    virtual bool load(const std::string& name) = 0;
    virtual void release(const std::string& name) = 0;
    virtual const std::set<std::string>& held() const = 0;
};

// Resources known by a list of names; loading only marks them held.
class NamedResources : public Resources {
public:
    std::set<std::string> available;
    bool load(const std::string& name) override;
    void release(const std::string& name) override { held_.erase(name); }
    const std::set<std::string>& held() const override { return held_; }
    int loads = 0;

private:
    std::set<std::string> held_;
};

}  // namespace platform
