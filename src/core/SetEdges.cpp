/*
 * Passes a list of exactly four objects to the game as its edges; any other count changes nothing.
 */
#include "core/SetEdges.h"

#include "core/GAME.h"
#include "reflect/Fields.h"

void SetEdges::start() {
    if (edges.size() != 4) return;
    game->leftEdge = edges[0];
    game->rightEdge = edges[1];
    game->topEdge = edges[2];
    game->bottomEdge = edges[3];
}

void SetEdges::describe(scene::Fields& f) {
    QUILLORY_FIELDS(f, game, edges);
}
