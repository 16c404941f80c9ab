#pragma once
// An animated Quake 2 model read from an MD2 file or a pak archive entry: its
// skins, key frames and GL command list (or, for a model without a usable
// one, its triangle list). Frames are grouped into named animations; the
// current one plays by interpolating between two frames.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/MD2File.h"
#include "assets/MD2Format.h"
#include "assets/MD2SharedNormals.h"
#include "assets/MD2Tags.h"
#include "assets/ModelCompanion.h"
#include "assets/OGLTexture2D.h"
#include "scene/OGLMD2Animation.h"
#include "scene/OGLObject.h"

class COGLPakFile;
struct PakEntry;
struct CMD2Attachment;

class COGLMD2 : public COGLObject {
 public:
  COGLMD2();
  ~COGLMD2() override;
  // The frame, command and corner pointers lead into this model's own file.
  COGLMD2(const COGLMD2&) = delete;
  COGLMD2& operator=(const COGLMD2&) = delete;

  // The outcome of both loads is in loaded.
  void LoadFromFile(const std::string& path);
  void LoadFromPak(COGLPakFile* pak, PakEntry* entry);
  // Reads the model from its bytes, taking them over or sharing them. Its
  // skins are looked for in folder when one is set first, else nowhere.
  bool ReadFromMemory(std::vector<std::uint8_t> bytes);
  bool ReadFromMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes);
  // The name of the folder holding the model, skipping a folder "medium".
  void SetNameFromPath(const std::string& path);
  // The frame's name without its trailing digits ("stand01" -> "stand").
  std::string GetFrameName(int frame) const;
  // The game's animation list beside the model when it names any, else the
  // frames grouped by name.
  void BuildAnimations();
  // A file that belongs to the model, beside it in its folder or archive
  // under its name with extension (".anm", ".tag").
  CCompanionRead ReadCompanion(const std::string& extension, std::size_t maxBytes) const;
  void SetAnimation(COGLMD2Animation* animation);
  void ResetAnimation();
  void FreeData();

  // The box of the vertices the current pose draws, in the coordinates the
  // object's transform applies to (the ground offset included); false when the
  // pose draws nothing.
  bool GetPoseBounds(float min[3], float max[3]) const;
  // The same over every frame of the current animation, so that a framed
  // model stays in the picture while it plays.
  bool GetBounds(float min[3], float max[3]) const override;

  void Render(std::uint32_t flags) override;
  void RenderForPick() override;
  void RenderSelection() override;
  void Animate() override;

  // Reads the tags beside the model, then attaches what it is drawn with: a
  // player's weapon of the same frames, and, when heads is set, the first
  // head of its folder on tag_head. An attachment is never assembled itself.
  void Assemble(bool heads);
  // Takes the child over and draws it on the tag (-1: with the body's own
  // placement). Null, with the child dropped, when it cannot be attached.
  COGLMD2* Attach(std::unique_ptr<COGLMD2> child, int tag);
  void Detach(const COGLMD2* child);
  // A model beside this one, in its folder or archive, loaded to be attached;
  // null when it does not load.
  std::unique_ptr<COGLMD2> LoadSibling(const std::string& model) const;
  // A Quake 2 player's body (tris.md2), which may carry a weapon.
  bool IsPlayer() const;
  // A body that parts can be attached to: one with tags, or a player.
  bool CanCarryParts() const { return parent == nullptr && (tags.has_value() || IsPlayer()); }
  // The file or archive entry the model was read from; empty for bytes.
  const std::string& Source() const { return CompanionBase(); }

  // At most this many skin names are read; the rest are ignored.
  static constexpr std::int32_t kMaxSkinNames = 32;
  // One per picture the skin names led to, in file order; shared with other
  // models whose skins are the same picture.
  std::vector<std::shared_ptr<COGLTexture2D>> skins;
  // The skin names of the file, and whether each one's picture loaded.
  std::vector<std::string> skinNames;
  std::vector<bool> skinsFound;
  // The file or archive entry each skin name led to; empty where none exists.
  std::vector<std::string> skinFiles;
  std::string folder;  // with its trailing separator; empty for an archive entry
  std::int32_t skinCount = 0;
  // The checked bytes of the model; the pointers below lead into it.
  CMD2File file;
  // A command list that fails the checks is not kept.
  std::int32_t glCommandCount = 0;
  const std::int32_t* glCommands = nullptr;
  // The triangle list, three corners per triangle, kept only when the model is
  // drawn from it: when it has no strips or fans, or they fail the checks.
  std::int32_t triangleCount = 0;
  const MD2Corner* triangleCorners = nullptr;
  std::int32_t vertexCount = 0;
  std::int32_t frameCount = 0;
  const std::uint8_t* frames = nullptr;
  std::int32_t frameSize = 0;
  CMD2SharedNormals computedNormals;  // for normal indices past the table
  bool loaded = false;
  float boundsMin[3] = {0.0f, 0.0f, 0.0f};
  float boundsMax[3] = {0.0f, 0.0f, 0.0f};
  std::vector<std::unique_ptr<COGLMD2Animation>> animations;
  COGLMD2Animation* currentAnimation = nullptr;
  float speed = 0.125f;
  float framePosition = 0.0f;
  std::int32_t currentFrame = 0;
  std::int32_t nextFrame = 0;
  float fraction = 0.0f;
  bool loop = true;
  // In the line modes the triangles' edges are sent as lines from arrays, the
  // same pixels as the polygon mode draws from the strips and fans, faster;
  // false sends the strips and fans there too.
  bool edgesFromArrays = true;
  COGLPakFile* pakFile = nullptr;  // not owned; must outlive the model
  std::string entryName;           // the model's archive entry; skins may lie beside it
  std::string modelFile;           // the model's file; empty for an entry or bytes
  float groundOffset = 0.0f;
  // The tags of the tag file beside the model; nothing without one.
  std::optional<CMD2Tags> tags;
  // Models drawn on this one, owned by it, in the order attached.
  std::vector<std::unique_ptr<CMD2Attachment>> attachments;
  COGLMD2* parent = nullptr;  // the body an attachment is drawn on

 private:
  // Shows the refusal of a read, or takes the read model over. Without a
  // place (a model from memory with no folder given) skins are looked for
  // nowhere.
  bool Adopt(CMD2File& read, bool readOk, bool skinsHavePlace = true);
  // The path or entry name files beside the model are named after.
  const std::string& CompanionBase() const;
  // Frame index clamped into the frames, so drawing never reads outside them.
  std::int64_t ClampedFrame(std::int64_t index) const;
  void ApplyModelTransform() const;
  // The current pose: its strips and fans (or triangles) in immediate mode, or
  // the edges of its triangles as lines from arrays.
  void DrawFrame(bool asEdges);
  // True when triangles drawn now would come out as their edges.
  static bool DrawsTrianglesAsLines();
  // The frame with the model's material and skin.
  void DrawSkinned(std::uint32_t flags);
  // The attachments at this model's current pose, inside its transform.
  void RenderAttachments(std::uint32_t flags, bool forPick);
  // An attachment's pose: the body's frames when it has as many, else its
  // first frame.
  void PoseInStep(std::int64_t frameA, std::int64_t frameB, float at, std::int32_t bodyFrames);
  std::unique_ptr<COGLMD2Animation> stepPose;
  // Which vertices the model's lists draw.
  std::vector<bool> DrawnVertices() const;
  // Grows the box by the shown attachments over the body's frames first to
  // last, where they are drawn (the body's ground offset included).
  void IncludeAttachments(std::int64_t first, std::int64_t last, float min[3], float max[3],
                          bool& any) const;
};

struct CMD2Attachment {
  std::unique_ptr<COGLMD2> model;
  int tag = -1;  // an index into the body's tags; -1: the body's own placement
  bool shown = true;
};
