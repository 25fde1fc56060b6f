#include "tirvo/rules/game.h"
