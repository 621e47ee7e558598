#pragma once

#include "engine/base/Text.h"

/// Names on cards and banners are written with the dotless i.
inline std::string Dotless(std::string_view text)
{
    return Text::Replace(text, "i", "ı");
}
