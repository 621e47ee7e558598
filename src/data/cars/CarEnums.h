#pragma once

enum class CarRarity { Common, Rare, Epic, Legend };
enum class CarType { Street, Offroad, Drift, Race };
