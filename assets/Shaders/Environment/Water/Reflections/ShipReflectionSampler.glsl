// A ship as the sea mirrors it: without what lies below the waterline.
#define ABOVE_WATER_ONLY
#include "Ship/Body"
