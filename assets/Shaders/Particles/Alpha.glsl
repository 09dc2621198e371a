// Things that hide what is behind them: smoke, spray, foam.
#pragma queue 3000
#pragma blend Alpha
#pragma cull Off
#pragma depth_write Off
#include "Include/Tinted"
