#pragma once

enum class ChestType { Bronze, Silver, Gold, Platinum, RaceChest, KeyChest, TutorialChest, WelcomeChest };
