#pragma once
// What `--info` learns of one file or archive entry, kept apart from how it
// is written: as "key: value" lines or as one JSON document.
#include <ostream>
#include <string>
#include <variant>
#include <vector>

struct CModelFacts {
  struct Animation {
    std::string name;
    long first = 0;
    long count = 0;
    float fps = 0.0f;  // 0: the model gives no rate
  };
  struct Skin {
    std::string name;   // as the model file states it
    std::string label;  // as the skin lists show it
    bool found = false;
    std::string file;  // the file or entry it resolved to; empty for none
  };
  std::string name;
  long frames = 0;
  long glcommands = 0;
  long triangles = 0;
  struct Attachment {
    std::string tag;    // empty: drawn with the body's own placement
    std::string model;  // the file or entry attached
  };
  std::vector<Animation> animations;
  std::vector<Skin> skins;
  std::vector<std::string> tags;  // of the tag file beside the model
  std::vector<Attachment> attachments;
};

struct CArchiveFacts {
  struct Folder {
    std::string folder;
    std::string entry;
  };
  struct Skipped {
    std::string name;
    std::string reason;
  };
  long entries = 0;
  std::vector<Folder> folders;
  std::vector<std::string> models;  // every model entry, in directory order
  // Entries of the archive's directory that no reader sees, and why.
  std::vector<Skipped> skipped;
};

struct CPictureFacts {
  int width = 0;
  int height = 0;
};

struct CFileFacts {
  std::string file;
  std::string entry;  // the archive entry read; empty for a file of its own
  // Nothing when the file could not be read.
  std::variant<std::monostate, CModelFacts, CArchiveFacts, CPictureFacts> facts;
  std::string error;  // why the file could not be read

  bool Loaded() const { return facts.index() != 0; }
};

// One block of lines, from "file: PATH" to "status: ok|failed"; a failed
// block says why in "error: MESSAGE".
void WriteInfoText(const CFileFacts& file, std::ostream& out);
// An array with one object per file, the keys of the text form; animations,
// skins and folders as arrays.
std::string InfoJson(const std::vector<CFileFacts>& files);
