#pragma once
// Which models a body is drawn with: its tags from the tag file beside it, a
// head on tag_head (the first head*.md2 of its folder), and a Quake 2
// player's weapon.md2 beside a tris.md2 with the same frames.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/MD2Tags.h"

class COGLPakFile;

// The tags beside the model (a path, or an entry of pak); nothing without a
// tag file, and nothing, with the message "The tag file NAME is damaged.",
// for one that breaks the layout.
std::optional<CMD2Tags> ReadMD2TagsBeside(const std::string& model, COGLPakFile* pak);

// The other .md2 models of the model's folder (or of its folder inside pak),
// by name without regard to case.
std::vector<std::string> SiblingModels(const std::string& model, COGLPakFile* pak);

// The .md2 entries of the archive outside the model's folder, by path
// without regard to case (weapons of a game often lie in a folder of their own).
std::vector<std::string> OtherArchiveModels(const std::string& model, COGLPakFile& pak);

struct CMD2AttachmentPlan {
  std::string tag;    // empty: drawn with the body's own placement, as a player's weapon is
  std::string model;  // a path, or an entry of the body's archive
};

// What opening the body attaches by itself: the head when its tags include
// tag_head and heads is set, and a player's weapon of the same frame count.
std::vector<CMD2AttachmentPlan> PlanMD2Attachments(const std::string& model, COGLPakFile* pak,
                                                   const CMD2Tags* tags, std::int32_t frameCount,
                                                   bool heads);

// True when the file name starts with prefix (case ignored).
bool FileNameStartsWith(const std::string& path, const std::string& prefix);
