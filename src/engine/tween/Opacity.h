#pragma once

class Object;

// The alpha of an object's canvas group, or else of its graphic. An object with neither is given a group.
float OpacityOf(Object& object);
void SetOpacity(Object& object, float alpha);
