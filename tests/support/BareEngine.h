/*
 * Builds a platform::Engine on its own from headless, recording and manually driven services, all
 * held as members of one struct. Members are initialised in the order they are declared, so that
 * order matters: files, log, dispatcher and record stand above the services built from them, and
 * engine comes last. Destruction runs the other way, so the engine goes before the services it was
 * given.
 */
#pragma once
#include <filesystem>

#include "platform/Culture.h"
#include "platform/Device.h"
#include "platform/DiskFiles.h"
#include "engine/Engine.h"
#include "platform/Log.h"
#include "base/Random.h"
#include "engine/Resources.h"
#include "platform/WallClock.h"
#include "backends/headless/HeadlessAdverts.h"
#include "backends/headless/HeadlessServices.h"

// An engine with an empty scene and headless services, for tests of the engine layer itself.
struct BareEngine {
    platform::RecordingLog log;
    platform::Random random{1};
    platform::NamedResources resources;
    platform::ManualClock clock;
    platform::DiskFiles files{(std::filesystem::temp_directory_path() / "quillory-bare-engine").string()};
    platform::Culture culture;
    platform::RecordingDevice device;
    platform::Dispatcher dispatcher;
    platform::headless::EventRecord record;
    platform::headless::HeadlessAdverts adverts{dispatcher, record};
    platform::headless::HeadlessNotifications notifications{files, log, record};
    platform::headless::HeadlessSocialNetwork social{dispatcher, record};
    // Calls files.dataDirectory() while the struct is being built, so files has to be declared
    // above.
    platform::headless::HeadlessAnalytics analytics{record, files.dataDirectory() + "/analytics.jsonl"};
    platform::headless::HeadlessHaptics haptics{record};
    platform::Engine engine{{log, random, resources, clock, files, culture, device, adverts, notifications, social,
                             analytics, haptics, dispatcher}};
};
