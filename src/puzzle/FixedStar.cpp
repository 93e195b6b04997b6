/*
 * Zeroes the world rotation, not the local one, cancelling the parent's turn.
 */
#include "puzzle/FixedStar.h"

void FixedStar::LateUpdate() { GetTransform().SetEulerAngles({0, 0, 0}); }

void FixedStar::Register(Engine::ComponentRegistry& registry) { registry.Register<FixedStar>(); }
