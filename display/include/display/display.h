// The display library: one window with a back buffer, shapes, text, events, clock and audio.
#pragma once

#include "display/audio.h"
#include "display/colors.h"
#include "display/conversions.h"
#include "display/debug.h"
#include "display/events.h"
#include "display/font.h"
#include "display/shapes.h"
#include "display/state.h"
#include "display/surface.h"
#include "display/timer.h"
#include "display/window.h"
