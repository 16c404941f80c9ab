#include "scene/OGLMD2.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "assets/MD2Animations.h"
#include "assets/MD2ModelName.h"
#include "assets/OGLPakFile.h"
#include "assets/SkinLookup.h"
#include "assets/SkinTextures.h"
#include "core/DebugLog.h"
#include "core/GLDiagnostics.h"
#include "core/Hub.h"
#include "platform/GL.h"
#include "platform/LoadFailure.h"
#include "platform/MessageBox.h"
#include "scene/MD2EdgeArrays.h"

namespace {

// A frame to draw from, with the normals computed for it where it has any.
class CDrawnFrame {
 public:
  // Borrows both pointers, so the frame data and the computed normals must outlive the object.
  // Null for the second selects the format's table of normals.
  CDrawnFrame(const std::uint8_t* frame, const std::array<float, 3>* computed)
      : vertices(frame), computed(computed) {}
  void Position(std::int32_t k, float out[3]) const { vertices.Position(k, out); }
  const float* Normal(std::int32_t k) const {
    return computed != nullptr ? computed[k].data() : kMD2Normals[vertices.NormalIndex(k)];
  }

 private:
  CMD2Frame vertices;
  const std::array<float, 3>* computed;
};

// Texels of a skin under half opacity are not drawn (leaves, grass, glows).
// Lit, the fragment's opacity is the material's times the texel's; a skin
// that replaces the lit colour gives the texel's own.
class CCutoutScope {
 public:
  CCutoutScope(const COGLTexture2D& skin, unsigned int textureMode, float materialAlpha)
      : on(skin.HasAlpha()) {
    if (!on) return;
    const bool replaces = textureMode == GL_DECAL;
    // Decal would lay the texel over the lit colour by its opacity instead.
    if (replaces) glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GEQUAL, replaces ? 0.5f : 0.5f * std::clamp(materialAlpha, 0.0f, 1.0f));
  }
  ~CCutoutScope() {
    if (!on) return;
    glAlphaFunc(GL_ALWAYS, 0.0f);
    glDisable(GL_ALPHA_TEST);
  }
  CCutoutScope(const CCutoutScope&) = delete;
  CCutoutScope& operator=(const CCutoutScope&) = delete;

 private:
  bool on;
};

// Calls vertex for every corner the model draws, in order, and triangle with
// the numbers of each triangle's three corners (counted in that order) in the
// winding its strip or fan gives it. Both lists were checked at load: counts
// stay inside the words and every index names a vertex of the frames.
template <typename Vertex, typename Triangle>
void ForEachTriangle(const COGLMD2& model, Vertex vertex, Triangle triangle) {
  std::uint32_t next = 0;
  if (model.triangleCorners != nullptr) {
    for (std::int64_t i = 0; i < model.triangleCount; ++i, next += 3) {
      for (int k = 0; k < 3; ++k) vertex(model.triangleCorners[3 * i + k]);
      triangle(next, next + 1, next + 2);
    }
    return;
  }
  std::int64_t p = 0;
  while (p < model.glCommandCount) {
    const std::int32_t count = model.glCommands[p++];
    if (count == 0) break;
    const std::int64_t vertices = count > 0 ? count : -std::int64_t{count};
    const std::uint32_t first = next;
    for (std::int64_t i = 0; i < vertices; ++i, p += 3, ++next) {
      MD2Corner corner;
      std::memcpy(&corner, &model.glCommands[p], sizeof corner);
      vertex(corner);
    }
    for (std::uint32_t k = 0; k + 2 < static_cast<std::uint32_t>(vertices); ++k) {
      if (count < 0)
        triangle(first, first + k + 1, first + k + 2);
      else if (k % 2 == 0)
        triangle(first + k, first + k + 1, first + k + 2);
      else  // every second triangle of a strip turns the other way
        triangle(first + k + 1, first + k, first + k + 2);
    }
  }
}

bool IsStandingAnimation(const std::string& name) {
  constexpr std::string_view kStand = "stand";
  if (name.size() < kStand.size()) return false;
  for (std::size_t i = 0; i < kStand.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(name[i])) != kStand[i]) return false;
  return true;
}

// Copies of a model in the scene keep one copy of its bytes between them.
CMD2File SharingReader() {
  CMD2File reader;
  reader.shareBytes = true;
  return reader;
}

}  // namespace

COGLMD2::COGLMD2() {
  name = "md2";
  ResetAnimation();
  // DrawFrame maps the model's up axis, +z, to -y; half a turn about x stands the model upright.
  // The loops after it bring the angle back into 0 to 360.
  rotation[0] += 180.0f;
  while (rotation[0] >= 360.0f) rotation[0] -= 360.0f;
  while (rotation[0] < 0.0f) rotation[0] += 360.0f;
  scale[0] = scale[1] = scale[2] = 0.05f;
  diffuse[0] = diffuse[1] = diffuse[2] = diffuse[3] = 1.0f;
}

COGLMD2::~COGLMD2() { FreeData(); }

void COGLMD2::LoadFromFile(const std::string& path) {
  CMD2File read = SharingReader();
  const bool readOk = read.ReadFromPath(path);
  if (read.SourceFailed()) {
    ReportLoadFailure(read.Failure());
    return;
  }
  folder = FolderOf(path);
  modelFile = path;
  loaded = Adopt(read, readOk);
  SetNameFromPath(path);
}

void COGLMD2::LoadFromPak(COGLPakFile* pak, PakEntry* entry) {
  if (pak == nullptr || entry == nullptr) return;
  pakFile = pak;
  entryName = pak->EntryName(*entry);
  CMD2File read = SharingReader();
  const bool readOk = read.ReadFromPak(*pak, *entry);
  if (read.SourceFailed()) {
    ReportLoadFailure(read.Failure());
    return;
  }
  loaded = Adopt(read, readOk);
  SetNameFromPath(entryName);
}

bool COGLMD2::ReadFromMemory(std::vector<std::uint8_t> bytes) {
  CMD2File read = SharingReader();
  const bool readOk = read.ReadFromMemory(std::move(bytes));
  return Adopt(read, readOk, !folder.empty());
}

bool COGLMD2::ReadFromMemory(std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
  CMD2File read = SharingReader();
  const bool readOk = read.ReadFromMemory(std::move(bytes));
  return Adopt(read, readOk, !folder.empty());
}

bool COGLMD2::Adopt(CMD2File& read, bool readOk, bool skinsHavePlace) {
  if (!readOk) {
    ReportLoadFailure(read.Failure());
    return false;
  }
  FreeData();
  file = std::move(read);
  skinCount = file.SkinCount();
  // The game's own loader keeps no more skin names than this.
  const std::int32_t keptSkins = std::min<std::int32_t>(skinCount, kMaxSkinNames);
  if (keptSkins < skinCount)
    WriteDebugLog("COGLMD2: the model names " + std::to_string(skinCount) +
                  " skins; only the first " + std::to_string(keptSkins) + " are kept\n");
  Hub().BeginProgress(keptSkins + 3, "Loading...");
  Hub().StepProgress();
  CSkinTextures lookup =
      pakFile != nullptr ? CSkinTextures(*pakFile, entryName) : CSkinTextures(folder);
  {
    // A model may name many skins that all fail alike.
    const CRepeatedMessageFilter oneBoxPerMessage;
    for (std::int32_t i = 0; i < keptSkins; ++i) {
      skinNames.push_back(file.SkinName(i));
      if (skinsHavePlace) {
        CSkinTextures::CSkin skin =
            lookup.Load(skinNames.back(), SkinDisplayName(skinNames.back(), skins.size()));
        skinsFound.push_back(skin.found);
        skinFiles.push_back(std::move(skin.file));
        // Names that lead to one picture list it once.
        if (skin.texture && std::find(skins.begin(), skins.end(), skin.texture) == skins.end())
          skins.push_back(std::move(skin.texture));
      } else {
        skinsFound.push_back(false);
        skinFiles.emplace_back();
      }
      Hub().StepProgress();
    }
  }
  if (const int left = lookup.OverBudgetCount(); left > 0)
    AfxMessageBox(left == 1
                      ? std::string("1 skin was not loaded: the model's skins would take more "
                                    "than 256 MB of memory.")
                      : std::to_string(left) +
                            " skins were not loaded: the model's skins would take more "
                            "than 256 MB of memory.");
  Hub().StepProgress();
  if (skins.empty())
    AfxMessageBox("Could not load textures for this model");
  else
    texture = skins.front().get();

  glCommandCount = file.CommandCount();
  glCommands = file.Commands();
  triangleCount = file.TriangleCount();
  triangleCorners = file.TriangleCorners();
  Hub().StepProgress();
  frameCount = file.FrameCount();
  frameSize = file.FrameSize();
  vertexCount = file.VertexCount();
  frames = file.FrameBytes(0);
  // Copies of the model may share the record and outlive this one.
  computedNormals.Prepare(
      frameCount, vertexCount,
      [drawn = std::make_shared<const CMD2File>(file)] { return drawn->DrawnTriangles(); },
      file.Bytes());
  Hub().StepProgress();

  BuildAnimations();
  std::memcpy(&groundOffset, frames + 20, sizeof groundOffset);
  Hub().EndProgress();
  return true;
}

void COGLMD2::SetNameFromPath(const std::string& path) {
  // The present name stays when the path yields none.
  if (std::optional<std::string> folderName = MD2ModelName(path)) name = std::move(*folderName);
}

std::string COGLMD2::GetFrameName(int frame) const {
  return std::string(file.AnimationName(frame));
}

void COGLMD2::BuildAnimations() {
  const std::string& path = CompanionBase();
  const CMD2AnmList list =
      path.empty() ? CMD2AnmList() : ReadMD2AnmBeside(path, pakFile, file.FrameCount());
  for (CMD2FrameRun& run : MD2Animations(file, list)) {
    auto record = std::make_unique<COGLMD2Animation>(std::move(run.name), run.first);
    record->frameCount = run.count;
    record->fps = run.fps;
    animations.push_back(std::move(record));
  }
  // Without a list the whole model when it has more than one animation. A
  // list starts the model standing: its first "stand" animation, else its
  // first (lists often open with the deaths).
  if (animations.empty()) return;
  currentAnimation = list.records.empty() ? animations.back().get() : animations.front().get();
  if (list.records.empty()) return;
  for (const auto& animation : animations)
    if (IsStandingAnimation(animation->name)) {
      currentAnimation = animation.get();
      break;
    }
}

CCompanionRead COGLMD2::ReadCompanion(const std::string& extension, std::size_t maxBytes) const {
  if (CompanionBase().empty()) return {};
  return ReadModelCompanion(CompanionBase(), pakFile, extension, maxBytes);
}

const std::string& COGLMD2::CompanionBase() const {
  return pakFile != nullptr ? entryName : modelFile;
}

// The pointer is stored without ownership. It must be null or one of this model's animations, and
// it ends with them in FreeData.
void COGLMD2::SetAnimation(COGLMD2Animation* animation) {
  currentAnimation = animation;
  ResetAnimation();
}

void COGLMD2::ResetAnimation() {
  framePosition = 0.0f;
  currentFrame = 0;
  nextFrame = 0;
  fraction = 0.0f;
}

// Advances one step and derives the two frames and the blend between them. With 3 frames and speed
// 0.5, position 1.5 gives frames 1 and 2 at 0.5. Position 2 gives frame 2 twice and is pushed on
// to 3, so the next step passes the end and either wraps to 0 or stops at the first frame.
void COGLMD2::Animate() {
  if (currentAnimation == nullptr) return;
  const std::int32_t count = currentAnimation->frameCount;
  framePosition += speed;
  // A position outside the animation (or not a number) counts as its end.
  currentFrame = framePosition >= 0.0f && framePosition < static_cast<float>(count)
                     ? static_cast<std::int32_t>(framePosition)
                     : count;
  if (currentFrame >= count) {
    if (loop) {
      currentFrame = 0;
      framePosition = 0.0f;
    } else {
      animating = false;
      Hub().UpdateAnimationButtons();
      ResetAnimation();
    }
  }
  nextFrame = currentFrame + 1;
  if (nextFrame >= count) {
    // The last frame shows for one step; the next step wraps or stops.
    nextFrame = currentFrame;
    framePosition += 1.0f;
  }
  fraction = framePosition - static_cast<float>(currentFrame);
}

void COGLMD2::FreeData() {
  frames = nullptr;
  frameCount = 0;
  glCommands = nullptr;
  glCommandCount = 0;
  triangleCorners = nullptr;
  triangleCount = 0;
  vertexCount = 0;
  computedNormals.Clear();
  file.Clear();
  for (const auto& skin : skins)
    if (texture == skin.get()) texture = nullptr;
  skins.clear();
  skinNames.clear();
  skinsFound.clear();
  skinFiles.clear();
  animations.clear();
  currentAnimation = nullptr;
  attachments.clear();
  tags.reset();
}

// Needs at least one frame, as a clamp with its upper bound below zero is undefined; the callers
// test the frames pointer first. The index is 64-bit so that adding a first frame and an offset
// cannot overflow.
std::int64_t COGLMD2::ClampedFrame(std::int64_t index) const {
  return std::clamp<std::int64_t>(index, 0, frameCount - 1);
}

void COGLMD2::ApplyModelTransform() const {
  ApplyTransform();
  glTranslatef(0.0f, groundOffset, 0.0f);
}

void COGLMD2::DrawFrame(bool asEdges) {
  std::fill(std::begin(boundsMin), std::end(boundsMin), 0.0f);
  std::fill(std::begin(boundsMax), std::end(boundsMax), 0.0f);
  if (currentAnimation == nullptr || frames == nullptr) return;
  const std::int64_t indexA =
      ClampedFrame(std::int64_t{currentAnimation->firstFrame} + currentFrame);
  const std::int64_t indexB = ClampedFrame(std::int64_t{currentAnimation->firstFrame} + nextFrame);
  const std::uint8_t* frameA = frames + indexA * frameSize;
  const CDrawnFrame a(frameA, computedNormals.ForFrame(indexA, frameA));
  const CDrawnFrame b(frames + indexB * frameSize, nullptr);
  const float f = fraction;
  // The drawn position and normal of a corner, taken into the bounds.
  const auto decode = [&](const MD2Corner& corner, float drawn[3], float normal[3]) {
    float pa[3], pb[3];
    a.Position(corner.vertex, pa);
    b.Position(corner.vertex, pb);
    float point[3];
    for (int axis = 0; axis < 3; ++axis) point[axis] = pa[axis] + (pb[axis] - pa[axis]) * f;
    // The model's axes turned into OpenGL's.
    drawn[0] = point[1];
    drawn[1] = -point[2];
    drawn[2] = -point[0];
    const float* n = a.Normal(corner.vertex);
    normal[0] = n[1];
    normal[1] = -n[2];
    normal[2] = -n[0];
    for (int axis = 0; axis < 3; ++axis) {
      boundsMin[axis] = std::min(boundsMin[axis], drawn[axis]);
      boundsMax[axis] = std::max(boundsMax[axis], drawn[axis]);
    }
  };
  if (asEdges) {
    CMD2EdgeArrays& edges = SharedEdgeArrays();
    // Each corner takes three words of the command list, and a strip or fan
    // has fewer triangles than corners.
    const std::size_t corners = triangleCorners != nullptr
                                    ? 3 * static_cast<std::size_t>(triangleCount)
                                    : static_cast<std::size_t>(glCommandCount) / 3;
    edges.Begin(corners, corners);
    ForEachTriangle(
        *this,
        [&](const MD2Corner& corner) {
          float drawn[3], normal[3];
          decode(corner, drawn, normal);
          edges.AddVertex(drawn, normal, corner.s, -corner.t);
        },
        [&](std::uint32_t i0, std::uint32_t i1, std::uint32_t i2) {
          edges.AddTriangle(i0, i1, i2);
        });
    edges.Draw();
    return;
  }
  const auto drawVertex = [&](const MD2Corner& corner) {
    float drawn[3], normal[3];
    decode(corner, drawn, normal);
    glNormal3f(normal[0], normal[1], normal[2]);
    glTexCoord2f(corner.s, -corner.t);
    glVertex3f(drawn[0], drawn[1], drawn[2]);
  };
  // Both lists were checked at load: counts stay inside the words and every
  // index names a vertex of the frames.
  if (triangleCorners != nullptr) {
    glBegin(GL_TRIANGLES);
    for (std::int64_t i = 0; i < std::int64_t{3} * triangleCount; ++i)
      drawVertex(triangleCorners[i]);
    glEnd();
    return;
  }
  std::int64_t p = 0;
  while (p < glCommandCount) {
    const std::int32_t count = glCommands[p++];
    if (count == 0) break;
    const std::int64_t vertices = count > 0 ? count : -std::int64_t{count};
    glBegin(count > 0 ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN);
    for (std::int64_t i = 0; i < vertices; ++i, p += 3) {
      MD2Corner corner;
      std::memcpy(&corner, &glCommands[p], sizeof corner);
      drawVertex(corner);
    }
    glEnd();
  }
}

void COGLMD2::Render(std::uint32_t renderFlags) {
  if (!visible) return;
  const CTransparencyScope transparency(transparent);
  glPushMatrix();
  ApplyModelTransform();
  glFrontFace(GL_CW);
  DrawSkinned(renderFlags);
  RenderAttachments(renderFlags, false);
  glFrontFace(GL_CCW);
  glPopMatrix();
}

void COGLMD2::DrawSkinned(std::uint32_t renderFlags) {
  // Wireframe and axis bits change nothing: the viewport's polygon mode draws
  // the same triangles as lines, which are sent as lines when it does.
  const bool edges = edgesFromArrays && DrawsTrianglesAsLines();
  if (renderFlags & RENDER_MATERIAL) {
    ApplyMaterial();
    if (texture != nullptr) {
      glEnable(GL_TEXTURE_2D);
      BindTexture();
      {
        const CCutoutScope cutout(*texture, textureMode, diffuse[3]);
        DrawFrame(edges);
      }
      glDisable(GL_TEXTURE_2D);
    } else {
      DrawFrame(edges);
    }
  } else {
    DrawFrame(edges);
  }
}

bool COGLMD2::DrawsTrianglesAsLines() {
  GLint renderMode = 0;
  glGetIntegerv(GL_RENDER_MODE, &renderMode);
  GLint polygonModes[2] = {0, 0};
  glGetIntegerv(GL_POLYGON_MODE, polygonModes);
  // Culled triangles draw no edges: only unculled ones are the same lines.
  return renderMode == GL_RENDER && polygonModes[0] == GL_LINE && polygonModes[1] == GL_LINE &&
         !glIsEnabled(GL_CULL_FACE);
}

void COGLMD2::RenderForPick() {
  if (pickName & PICK_HIDDEN_BIT) return;
  glLoadName(pickName);
  glPushMatrix();
  ApplyModelTransform();
  DrawFrame(false);  // a click inside a triangle hits it
  // An attachment is picked as its body.
  RenderAttachments(0, true);
  glPopMatrix();
}

void COGLMD2::RenderSelection() {
  if (!visible) return;
  BeginSelectionStyle();
  ApplyModelTransform();
  // Uses the bounds of the last DrawFrame. They leave out the ground offset, which
  // ApplyModelTransform adds here.
  DrawBoxOutline(boundsMin, boundsMax);  // the model never draws axis markers
  EndSelectionStyle();
}

bool COGLMD2::GetPoseBounds(float min[3], float max[3]) const {
  if (currentAnimation == nullptr || frames == nullptr) return false;
  const CMD2Frame a(
      frames + ClampedFrame(std::int64_t{currentAnimation->firstFrame} + currentFrame) * frameSize);
  const CMD2Frame b(frames + ClampedFrame(std::int64_t{currentAnimation->firstFrame} + nextFrame) *
                                 frameSize);
  bool any = false;
  // The positions DrawFrame gives the corner, with the ground offset added.
  const auto include = [&](std::int32_t vertex) {
    float pa[3], pb[3];
    a.Position(vertex, pa);
    b.Position(vertex, pb);
    float point[3];
    for (int axis = 0; axis < 3; ++axis) point[axis] = pa[axis] + (pb[axis] - pa[axis]) * fraction;
    const float drawn[3] = {point[1], -point[2] + groundOffset, -point[0]};
    for (int axis = 0; axis < 3; ++axis) {
      min[axis] = any ? std::min(min[axis], drawn[axis]) : drawn[axis];
      max[axis] = any ? std::max(max[axis], drawn[axis]) : drawn[axis];
    }
    any = true;
  };
  // The same lists DrawFrame walks, checked at load.
  if (triangleCorners != nullptr) {
    for (std::int64_t i = 0; i < std::int64_t{3} * triangleCount; ++i)
      include(triangleCorners[i].vertex);
  } else {
    std::int64_t p = 0;
    while (p < glCommandCount) {
      const std::int32_t count = glCommands[p++];
      if (count == 0) break;
      const std::int64_t vertices = count > 0 ? count : -std::int64_t{count};
      for (std::int64_t i = 0; i < vertices; ++i, p += 3) include(glCommands[p + 2]);
    }
  }
  const std::int64_t pose = ClampedFrame(std::int64_t{currentAnimation->firstFrame} + currentFrame);
  IncludeAttachments(pose, pose, min, max, any);
  return any;
}

std::vector<bool> COGLMD2::DrawnVertices() const {
  std::vector<bool> drawn(static_cast<std::size_t>(std::max(vertexCount, 0)), false);
  if (triangleCorners != nullptr) {
    for (std::int64_t i = 0; i < std::int64_t{3} * triangleCount; ++i)
      drawn[triangleCorners[i].vertex] = true;
  } else {
    std::int64_t p = 0;
    while (p < glCommandCount) {
      const std::int32_t count = glCommands[p++];
      if (count == 0) break;
      const std::int64_t vertices = count > 0 ? count : -std::int64_t{count};
      for (std::int64_t i = 0; i < vertices; ++i, p += 3) drawn[glCommands[p + 2]] = true;
    }
  }
  return drawn;
}

bool COGLMD2::GetBounds(float min[3], float max[3]) const {
  if (currentAnimation == nullptr || frames == nullptr) return false;
  const std::vector<bool> drawn = DrawnVertices();
  const std::int64_t first = ClampedFrame(currentAnimation->firstFrame);
  const std::int64_t last =
      ClampedFrame(std::int64_t{currentAnimation->firstFrame} + currentAnimation->frameCount - 1);
  bool any = false;
  for (std::int64_t index = first; index <= last; ++index) {
    const CMD2Frame frame(frames + index * frameSize);
    for (std::int32_t k = 0; k < vertexCount; ++k) {
      if (!drawn[k]) continue;
      float p[3];
      frame.Position(k, p);
      // As GetPoseBounds places them.
      const float placed[3] = {p[1], -p[2] + groundOffset, -p[0]};
      for (int axis = 0; axis < 3; ++axis) {
        min[axis] = any ? std::min(min[axis], placed[axis]) : placed[axis];
        max[axis] = any ? std::max(max[axis], placed[axis]) : placed[axis];
      }
      any = true;
    }
  }
  IncludeAttachments(first, last, min, max, any);
  return any;
}
