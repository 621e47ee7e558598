/*
 * Lists the lights a stage can settle on; Night must stay last, because SettleLight draws from 0
 * up to it.
 */
#pragma once

enum class LightCondition { Sunrise, Daylight, Sunset, Night };
