/*
 * Counts held pointers; only the first press and the last release run callbacks.
 */
#include "dragrace/pedalPiques.h"

void pedalPiques::onPointerDown(const PointerEvent&) {
    if (dedos_++ == 0 && alPresionar) alPresionar();
}

void pedalPiques::onPointerUp(const PointerEvent&) {
    if (dedos_ == 0) return;
    if (--dedos_ == 0 && alSoltar) alSoltar();
}
