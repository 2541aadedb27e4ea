/*
 * init() puts the banner at its left starting point and update() eases it towards zero every
 * frame.
 */
#include "ui/QYBannerOn.h"

#include "engine/Engine.h"
#include "base/Smoothing.h"
#include "reflect/Fields.h"
#include "reflect/Operations.h"

void QYBannerOn::init() { rt->anchoredPosition.x = -1500; }

void QYBannerOn::update() {
    // xpt carries the velocity from frame to frame, which keeps the motion smooth.
    rt->anchoredPosition.x = platform::smoothDamp(rt->anchoredPosition.x, 0, xpt, speed, engine().time.deltaTime());
}

void QYBannerOn::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, rt, speed, xpt);
}

void QYBannerOn::registerOperations(scene::Operations& ops) { ops.add<QYBannerOn>("QYBannerOn", "init", &QYBannerOn::init); }
