// Snow and petals, which fade before they are close enough to fill the view.
#define NEAR_FADE 5.0
#include "Particles/Alpha"
