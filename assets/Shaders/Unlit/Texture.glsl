// A solid surface that shows a picture.
#include "Include/Tinted"
