// Solid things with ragged outlines, which need no sorting: foliage, debris.
#pragma queue 2450
#pragma cull Off
#define CUTOUT
#include "Include/Tinted"
