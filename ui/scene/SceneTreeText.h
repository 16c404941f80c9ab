#pragma once
// The text a tree shows for an object or light name: at most its first 50
// characters, never cutting a UTF-8 sequence in two.
#include <string>

std::string SceneTreeText(const std::string& name);
