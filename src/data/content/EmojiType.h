/*
 * Numbers the emojis from 1, so 0 is none of them.
 */
#pragma once

enum class EmojiType { Laugh = 1, Sunglass, Cry, Annoyed, Blinking };
