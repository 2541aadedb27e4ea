/*
 * Puts one picture into play by copying its edges and target count into GAME and showing one of
 * its object sets.
 */
#include "core/ImageSetup.h"

#include "core/GAME.h"
#include "reflect/Fields.h"

void ImageSetup::initImageParams(int problem) {
    // The index must fit both lists, as each object set has its own total.
    if (!game->checkIndex("initImageParams", problem, std::min(problems.size(), totalsToFind.size()))) return;
    // With any other number of markers GAME keeps its present edges.
    if (edges.size() == 4) {
        game->leftEdge = edges[0];
        game->rightEdge = edges[1];
        game->topEdge = edges[2];
        game->bottomEdge = edges[3];
    }
    game->totalToFind = totalsToFind[size_t(problem)];
    if (game->findText) game->findText->text = "x" + std::to_string(game->totalToFind);
    for (auto* set : problems) setShown(set, false);
    setShown(problems[size_t(problem)], true);
}

void ImageSetup::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, edges, problems, totalsToFind);
}
