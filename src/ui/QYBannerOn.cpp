#include "ui/QYBannerOn.h"

#include "platform/Engine.h"
#include "platform/Smoothing.h"
#include "scene/Fields.h"
#include "scene/Operations.h"

void QYBannerOn::init() { rt->anchoredPosition.x = -1500; }

void QYBannerOn::update() {
    rt->anchoredPosition.x = platform::smoothDamp(rt->anchoredPosition.x, 0, xpt, speed, engine().time.deltaTime());
}

void QYBannerOn::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, rt, speed, xpt);
}

void QYBannerOn::registerOperations(scene::Operations& ops) { ops.add<QYBannerOn>("QYBannerOn", "init", &QYBannerOn::init); }
