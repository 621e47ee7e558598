#pragma once

#include <string>
#include <string_view>

/// Masks offensive words in a player's name with asterisks, keeping its length. It sees through capitals, repeated
/// letters and anything put between them, and knows no word boundaries: "Speed" becomes "S***d".
class SwearWordCensorer {
public:
    static std::string Censor(std::string_view text);
};
