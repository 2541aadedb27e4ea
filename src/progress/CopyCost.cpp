#include "progress/CopyCost.h"

#include "scene/Fields.h"

void CopyCost::update() { cost->text = costToCopy->text; }

void CopyCost::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, costToCopy, cost);
}
