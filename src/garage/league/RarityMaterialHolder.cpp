#include "garage/league/RarityMaterialHolder.h"

#include "engine/render/Material.h"

REFLECT(RarityMaterialHolder, FIELDS(carBGMaterials))
