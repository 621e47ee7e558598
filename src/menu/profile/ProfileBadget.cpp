#include "menu/profile/ProfileBadget.h"

REFLECT(ProfileBadget)
