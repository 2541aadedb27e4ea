#pragma once
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace scene {

// A bad argument to an operation: named in the log, and the operation does nothing.
class BadArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The arguments of one call, as texts from a button's action or a script line.
class Args {
public:
    explicit Args(std::vector<std::string> words) : words_(std::move(words)) {}
    size_t size() const { return words_.size(); }
    int integer(size_t i) const;
    float number(size_t i) const;
    bool flag(size_t i) const;
    const std::string& text(size_t i) const;

private:
    const std::string& at(size_t i) const;
    std::vector<std::string> words_;
};

// Operations that scene buttons and the driver call by name, "Class.operation".
class Operations {
public:
    using Call = std::function<void(platform::Component& target, const Args& args)>;
    struct Entry {
        std::string className;
        // Finds whether a component is of the class.
        std::function<bool(const platform::Component&)> isInstance;
        Call call;
    };

    template <class T>
    void add(const std::string& className, const std::string& op, std::function<void(T&, const Args&)> f) {
        entries_[className + "." + op] = {
            className, [](const platform::Component& c) { return dynamic_cast<const T*>(&c) != nullptr; },
            [f](platform::Component& c, const Args& a) { f(static_cast<T&>(c), a); }};
    }
    // Convenience for operations without arguments.
    template <class T>
    void add(const std::string& className, const std::string& op, void (T::*method)()) {
        add<T>(className, op, [method](T& t, const Args&) { (t.*method)(); });
    }

    const Entry* find(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Entry> entries_;
};

}  // namespace scene
