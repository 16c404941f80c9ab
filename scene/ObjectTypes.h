#pragma once
// The primitive objects by type number, as the object type dialog offers them.
#include <memory>

class COGLObject;

// 0 plane, 1 floor, 2 box, 3 sphere, 4 right wall, 5 left wall, 6 ceiling,
// 7 text, 8 rod, 9 cylinder, 10 cone, 11 disk, 12 back wall; null otherwise.
// Needs a current GL context (the shapes build their lists).
std::unique_ptr<COGLObject> CreateObjectOfType(int type);
