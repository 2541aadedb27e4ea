/*
 * Copies the text of costToCopy into cost on each update.
 */
#include "progress/CopyCost.h"

#include "reflect/Fields.h"

void CopyCost::update() { cost->text = costToCopy->text; }

void CopyCost::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, costToCopy, cost);
}
