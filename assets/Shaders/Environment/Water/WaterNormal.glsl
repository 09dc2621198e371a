#include "Include/Sea"
