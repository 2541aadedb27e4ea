#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace scene {

class Fields;
class Operations;

// Every behaviour the scene data may name, with how to make it and how to see its fields.
struct BehaviourType {
    std::string name;
    std::function<std::unique_ptr<platform::Behaviour>()> create;
    std::function<void(platform::Component&, Fields&)> describe;
    std::function<bool(const platform::Component&)> isInstance;
    std::function<void(Operations&)> registerOperations;
};

const std::vector<BehaviourType>& behaviourTypes();
const BehaviourType* findBehaviourType(const std::string& name);
// The type entry of a live behaviour, or nullptr for components that are not behaviours.
const BehaviourType* typeOf(const platform::Component& component);
// The operations of every behaviour type, by "Class.operation".
const Operations& operations();

}  // namespace scene
