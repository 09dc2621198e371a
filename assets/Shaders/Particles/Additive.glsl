// Things that shine: flashes, sparks, beams.
#pragma queue 3000
#pragma blend Premultiplied
#pragma cull Off
#pragma depth_write Off
#define ADDITIVE
#include "Include/Tinted"
