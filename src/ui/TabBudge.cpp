/*
 * Sets the tab's x every frame; a null mcTab counts as hidden and gives 0.
 */
#include "ui/TabBudge.h"

#include "engine/Ui.h"
#include "reflect/Fields.h"

void TabBudge::update() {
    if (auto* r = gameObject().get<platform::RectTransform>()) r->anchoredPosition.x = mcTab && mcTab->activeSelf() ? -174.f : 0.f;
}

void TabBudge::describe(scene::Fields& f) { QUILLORY_FIELDS(f, mcTab); }
