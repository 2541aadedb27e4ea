#include "progress/CopyCost.h"

#include "reflect/Fields.h"

void CopyCost::update() { cost->text = costToCopy->text; }

void CopyCost::describe(scene::Fields& f) {
    f.add("costToCopy", costToCopy);
    f.add("cost", cost);
}
