#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/Atlas.h"
#include "content/Composition.h"
#include "content/Image.h"

// The built atlas with its pages, every picture's composition and assets/pictures.json, loaded once
// for all the content tests.
struct BuiltContent {
    content::Atlas atlas;
    std::vector<content::Image> pages;
    std::vector<content::Composition> pictures;
    nlohmann::json records;  // assets/pictures.json "pictures"
    std::string error;

    static const BuiltContent& get();
};
