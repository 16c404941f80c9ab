#pragma once
// A model is named after the folder that holds it ("models/rivet/tris.md2" ->
// "rivet"), skipping a folder "medium" (".../rivet/medium/tris.md2" ->
// "rivet").
#include <optional>
#include <string>

// Nothing when the path names no such folder.
std::optional<std::string> MD2ModelName(const std::string& path);

// The name of a model chosen as one file among others in its folder: the
// file's name without folder and extension ("models/a/head01.md2" -> "head01").
std::string MD2FileName(const std::string& path);
