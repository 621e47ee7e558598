/*
 * Copies the fixed force and radius into the fields at start, then applies them to every listed
 * body that still exists when the button is pressed, with this object's current position as the
 * centre.
 */
#include "devtools/ExplosionTest.h"

#include "engine/physics/Rigidbody.h"
#include "race/road/WaypointCircuit.h"

REFLECT(ExplosionTest, OPTIONAL(explosionForce, explosionRadius, rigidbodies), HANDLERS(OnPressedExplosion))
REFLECT(PathTest, OPTIONAL(waypointCircuit, pathPoints))

void ExplosionTest::OnStart()
{
    explosionForce = Force;
    explosionRadius = Radius;
    rigidbody = GetComponent<Rigidbody>();
}

void ExplosionTest::OnPressedExplosion()
{
    for (const Ref<Rigidbody>& body : rigidbodies)
        if (body)
            body->AddExplosionForce(explosionForce, GetObject()->Position(), explosionRadius);
}
