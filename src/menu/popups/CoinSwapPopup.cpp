#include "menu/popups/CoinSwapPopup.h"

REFLECT(CoinSwapPopup)
