// A painted dome behind everything else. Its triangles are stored in the order in which they overlap.
#pragma queue 1000
#pragma depth_test Off
#pragma depth_write Off
#include "Unlit/VertexColor"
