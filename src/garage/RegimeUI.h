#pragma once

#include "menu/home/RegimeUI.h"
