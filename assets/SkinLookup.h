#pragma once
// Where a model's skin name leads: the files (for a model read from a file)
// or archive entries (for one read from an archive) to try, in order; the
// first that exists is the skin's picture.
#include <string>
#include <vector>

class COGLPakFile;
struct PakEntry;

// skinName as the model file states it; modelFolder is the folder of the
// model file or entry, with its trailing separator (empty for none).
//  - First the place used for every skin: the file of the skin's file name
//    beside the model file, or the archive entry of the skin's full name.
//  - A name without extension is then tried with ".pcx", ".png", ".tga" and
//    ".jpg", in that order.
//  - A name starting with "." names a file beside the model (".body" ->
//    body.png in modelFolder), in a file folder and in an archive alike.
//  - A name with an extension is then tried with each of those four in its
//    place (".body.005" -> body.pcx ... body.jpg; "skin.pcx" -> skin.png ...).
std::vector<std::string> SkinCandidates(const std::string& skinName, const std::string& modelFolder,
                                        bool inArchive);

// The first candidate that is a file; empty when none is.
std::string FindSkinFile(const std::string& skinName, const std::string& modelFolder);
// The first candidate the archive holds, for the model of entry name
// modelEntry; null when none is there.
PakEntry* FindSkinEntry(COGLPakFile& pak, const std::string& skinName,
                        const std::string& modelEntry);

// What the skin lists show for the skin numbered index (from 0) of skinName:
// the name without folder and extension, and without the leading dot of a
// name such as ".body01a"; "skin N" when that leaves nothing.
std::string SkinDisplayName(const std::string& skinName, std::size_t index);

// The folder part of a path or entry name, with its trailing separator.
std::string FolderOf(const std::string& path);
// The file name of a path or entry name, without its folder.
std::string BaseName(const std::string& path);
