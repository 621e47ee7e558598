/*
 * Moves its object ahead of its siblings once, on waking.
 */
#include "vehicles/physics/CarAudioListener.h"

REFLECT(CarAudioListener)

void CarAudioListener::OnWake()
{
    GetObject()->SetAsFirstSibling();
}
