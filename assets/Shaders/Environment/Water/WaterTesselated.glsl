#define MIRROR
#include "Include/Sea"
