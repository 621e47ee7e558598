#pragma once

#include <string>
#include <vector>

enum class CarRarity;

/// Picks opponents' cars from the selected regime by rarity, where RaceSettings goes by speed.
class RaceSettingExtensionMethods {
public:
    /// Around the rarity of the player's car; a `hardnessValue` other than 0 reaches one rarity higher.
    static std::vector<std::string> GetSameTypeCars(const std::string& currentCarId, int opponentCarCount,
                                                    int hardnessValue, bool same);
    /// Distinct cars, among them the player's only with `sameTypePlayer`. Throws when the regime has too few.
    static std::vector<std::string> GetExternalCarIds(const std::vector<CarRarity>& carsRarity,
                                                      const std::string& playerCarIds, int opponetCarCount,
                                                      bool sameTypePlayer);
};
